// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/shortest_double.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Numbers as machines exchange them: written with a point whatever the
// user's locale, and printed in the shortest text that reads back to the very
// same double. This is the form of the command line's option values, batch
// cells, JSON and CSV, and of the drawing's SVG coordinates; everything that people read, the
// design report above all, keeps the program's own locale-aware number text (report/number_text.h).

namespace halvory {

// The one finite number the text holds, or nothing. Spaces and tabs around it
// are ignored, a leading '+' is allowed; anything else besides the number
// (a comma, a group separator, a unit, a second number) makes it no number,
// as do infinities, NaNs and numbers beyond the range of a double.
std::optional<double> ReadExchangeNumber(std::string_view text);

// Whether the text, which ReadExchangeNumber refused, is written as a number
// but is one beyond the range of a double: too large ("1e309") or too small
// to be told from zero ("1e-400").
bool IsOutOfRange(std::string_view text);

// Appends the shortest text that reads back to the value exactly: "230",
// "0.808", "1e-07", character for character what std::to_chars writes. The
// value must be finite.
void AppendExchangeNumber(std::string& out, double value);

// The most characters that text has: "-2.2250738585072014e-308".
inline constexpr std::size_t MostExchangeNumberChars = MostShortestDoubleChars;

// The room WriteExchangeNumber needs; it may overwrite what lies past the
// end it returns.
inline constexpr std::size_t ExchangeNumberRoom = ShortestDoubleRoom;

// Writes the same text at `at`, which has ExchangeNumberRoom characters of
// room, and returns its end: for writers that fill a buffer of their own.
inline char* WriteExchangeNumber(char* at, double value) {
    return WriteShortestDouble(at, value);
}

// The text of the last number written through it, for a column whose numbers
// often repeat from row to row: a number the same as the last is copied, not
// worked out again.
class ExchangeNumberMemo {
public:
    // As WriteExchangeNumber.
    char* Write(char* at, double value) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        if (length_ != 0 && bits == bits_) {
            std::memcpy(at, text_, MostExchangeNumberChars);
            return at + length_;
        }
        char* const end = WriteExchangeNumber(at, value);
        bits_ = bits;
        length_ = static_cast<std::uint8_t>(end - at);
        std::memcpy(text_, at, MostExchangeNumberChars);
        return end;
    }

private:
    std::uint64_t bits_ = 0;
    std::uint8_t length_ = 0; // none kept yet while 0: every text has a character
    char text_[MostExchangeNumberChars] = {};
};

// The same as a string of its own, for a message.
std::string ExchangeNumberText(double value);

} // namespace halvory
