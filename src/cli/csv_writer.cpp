// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/csv_writer.h"

namespace halvory::cli {

void AppendCsvCell(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

char* StartRun(std::string& out, std::size_t room) {
    const std::size_t start = out.size();
    out.resize(start + room);
    return out.data() + start;
}

void EndRun(std::string& out, const char* end) {
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace halvory::cli
