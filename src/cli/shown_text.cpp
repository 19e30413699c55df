// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/shown_text.h"

#include <cstring>
#include <langinfo.h>

namespace halvory::cli {
namespace {

// The length of the UTF-8 sequence at the start of the text when it is a
// whole one of a character a terminal shows in its place on one line, or 0:
// no control, no line or paragraph separator, none of the marks that turn
// the text's direction round, no surrogate, nothing past U+10FFFF.
std::size_t ShownSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool shown = code >= least[length] && code <= 0x10FFFF && code >= 0xA0 &&
                       !(code >= 0xD800 && code <= 0xDFFF) && !(code >= 0x200B && code <= 0x200F) &&
                       !(code >= 0x2028 && code <= 0x202E) && !(code >= 0x2066 && code <= 0x2069) &&
                       code != 0xFEFF;
    return shown ? length : 0;
}

// Whether messages go to a terminal or file that reads UTF-8, as the
// locale's character set, which the application set from the environment,
// says.
bool ReadsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace

std::string Shown(std::string_view text, char quote) {
    constexpr std::size_t Longest = 40;
    const bool utf8 = ReadsUtf8();
    std::string shown(1, quote);
    std::size_t at = 0;
    std::size_t characters = 0;
    for (; at < text.size() && characters < Longest; ++characters) {
        const char c = text[at];
        if (c >= ' ' && c <= '~') {
            shown += c;
            ++at;
            continue;
        }
        const std::size_t length = utf8 ? ShownSequence(text.substr(at)) : 0;
        if (length > 0) {
            shown += text.substr(at, length);
            at += length;
        } else {
            shown += '?';
            ++at;
        }
    }
    if (at < text.size()) {
        shown += "...";
    }
    return shown + quote;
}

} // namespace halvory::cli
