// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_docs.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// Writes the documents made from the field table, for the build:
//
//   halvory_write_docs manual TEMPLATE OUTPUT   the manual page, its option lists filled in
//   halvory_write_docs completion OUTPUT        the bash completion
int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    std::string text;
    std::string output;
    if (what == "manual" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        const std::string manual{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
        std::string error;
        text = halvory::cli::ManualWithOptions(manual, error);
        if (!in || !error.empty()) {
            std::fprintf(stderr, "halvory_write_docs: %s: %s\n", argv[2],
                         error.empty() ? "cannot be read" : ("no such command: " + error).c_str());
            return 1;
        }
        output = argv[3];
    } else if (what == "completion" && argc == 3) {
        text = halvory::cli::BashCompletion();
        output = argv[2];
    } else {
        std::fputs("usage: halvory_write_docs manual TEMPLATE OUTPUT | completion OUTPUT\n",
                   stderr);
        return 2;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "halvory_write_docs: %s cannot be written\n", output.c_str());
        return 1;
    }
    return 0;
}
