// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/exchange_number.h"
#include "report/shortest_double.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Feeds any double to the machines' number writer, and any text to their
// number reader, and checks what scripts rely on:
//  - the text of a double is, character for character, what std::to_chars
//    writes, at most 24 characters, and nothing is written past the room the
//    writer asks for; a finite one reads back to the same double, bit for
//    bit;
//  - a memo of the last text gives each double the same text, repeated or
//    not;
//  - a text that reads as a number is written back as the shortest text of
//    that number, which reads back to it again.
//
// Input: each 8 bytes a double's bits (any double, subnormals, infinities and
// NaNs among them); the whole input also as a text to read.

namespace {

using namespace halvory;

[[noreturn]] void Broken(const char* what, double value) {
    std::fprintf(stderr, "exchange number broke a promise: %s (bits %016llx)\n", what,
                 static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    std::abort();
}

std::string StandardText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void CheckWritten(double value, ExchangeNumberMemo& memo) {
    constexpr char Untouched = '\x7f';
    std::array<char, ShortestDoubleRoom + 8> buffer;
    buffer.fill(Untouched);
    const char* end = WriteShortestDouble(buffer.data(), value);
    const std::string_view written(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    if (written != StandardText(value)) {
        Broken("a double's text is what std::to_chars writes", value);
    }
    if (written.size() > MostShortestDoubleChars) {
        Broken("a double's text has at most 24 characters", value);
    }
    for (std::size_t i = ShortestDoubleRoom; i < buffer.size(); ++i) {
        if (buffer[i] != Untouched) {
            Broken("nothing is written past the room", value);
        }
    }
    if (std::isfinite(value)) {
        const std::optional<double> read = ReadExchangeNumber(written);
        if (!read || std::bit_cast<std::uint64_t>(*read) != std::bit_cast<std::uint64_t>(value)) {
            Broken("a double's text reads back to it", value);
        }
    }
    std::string appended;
    AppendExchangeNumber(appended, value);
    if (appended != written) {
        Broken("the appended text is the written one", value);
    }
    char memoText[ExchangeNumberRoom];
    const std::string_view remembered(
        memoText, static_cast<std::size_t>(memo.Write(memoText, value) - memoText));
    if (remembered != written) {
        Broken("a memo gives a double its own text", value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ExchangeNumberMemo memo;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, data + i, 8);
        const double value = std::bit_cast<double>(bits);
        CheckWritten(value, memo);
        // Again, so that the memo gives a repeated double its text too.
        CheckWritten(value, memo);
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<double> read = ReadExchangeNumber(text)) {
        const std::string written = ExchangeNumberText(*read);
        const std::optional<double> again = ReadExchangeNumber(written);
        if (!again || std::bit_cast<std::uint64_t>(*again) != std::bit_cast<std::uint64_t>(*read)) {
            Broken("a number read is written as a text that reads back to it", *read);
        }
        CheckWritten(*read, memo);
    }
    return 0;
}
