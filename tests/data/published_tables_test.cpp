// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/reference_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Both reference tables, cell by cell, against their texts as the tables are
// published, copied by hand into fixtures/ (each cell in double quotes, so
// that a leading or trailing space shows). A slip in one digit of one cell
// would otherwise pass every other test, since the numbers the adviser
// compares are read from these same texts.

namespace halvory {
namespace {

struct PublishedTable {
    std::string Title;
    std::string HeadingString;
    std::vector<std::vector<std::string>> Rows;
};

// The texts between successive pairs of double quotes.
std::vector<std::string> Quoted(std::string_view line) {
    std::vector<std::string> texts;
    for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
        const std::size_t close = line.find('"', open + 1);
        EXPECT_NE(close, std::string_view::npos) << "an unclosed quote in: " << line;
        if (close == std::string_view::npos) {
            break;
        }
        texts.emplace_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return texts;
}

// The one quoted text of a line that starts with the label.
std::string QuotedAfter(std::string_view line, std::string_view label) {
    const std::vector<std::string> texts = Quoted(line.substr(label.size()));
    EXPECT_EQ(texts.size(), 1u) << line;
    return texts.empty() ? std::string() : texts.front();
}

// A fixture holds "Title: ..." and "Heading string: ..." lines, then the
// table with one row a line: "| 1 | "0.050" | ... |", rows numbered from 1.
PublishedTable ReadPublished(const std::string& name) {
    const std::string path = std::string(HALVORY_TABLE_FIXTURES) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    PublishedTable table;
    for (std::string line; std::getline(in, line);) {
        const std::string_view text = line;
        if (text.starts_with("Title: ")) {
            table.Title = QuotedAfter(text, "Title: ");
        } else if (text.starts_with("Heading string: ")) {
            table.HeadingString = QuotedAfter(text, "Heading string: ");
        } else if (text.starts_with("| ") && text.size() > 2 && text[2] >= '0' && text[2] <= '9') {
            EXPECT_EQ(std::stoi(line.substr(2)), static_cast<int>(table.Rows.size()) + 1)
                << "rows out of order at: " << line;
            table.Rows.push_back(Quoted(text));
        }
    }
    return table;
}

TEST(PublishedTables, EveryCellIsThePublishedText) {
    struct Case {
        const char* Fixture;
        const ReferenceTable& Table;
        std::size_t Rows;
        std::size_t Columns;
    };
    const Case cases[] = {
        {.Fixture = "wire_table.txt", .Table = WireTable(), .Rows = 75, .Columns = 5},
        {.Fixture = "stamping_table.txt", .Table = StampingTable(), .Rows = 28, .Columns = 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const PublishedTable published = ReadPublished(c.Fixture);
        // The fixture itself is whole: a short one would check too little.
        ASSERT_EQ(published.Rows.size(), c.Rows);
        for (const std::vector<std::string>& row : published.Rows) {
            ASSERT_EQ(row.size(), c.Columns);
        }

        EXPECT_EQ(c.Table.Title(), published.Title);
        EXPECT_EQ(c.Table.HeadingString(), published.HeadingString);
        ASSERT_EQ(c.Table.RowCount(), static_cast<int>(c.Rows));
        ASSERT_EQ(c.Table.ColumnCount(), static_cast<int>(c.Columns));
        for (int row = 1; row <= c.Table.RowCount(); ++row) {
            for (int column = 0; column < c.Table.ColumnCount(); ++column) {
                EXPECT_EQ(c.Table.Cell(row, column),
                          published.Rows[static_cast<std::size_t>(row - 1)]
                                        [static_cast<std::size_t>(column)])
                    << "row " << row << ", column " << column;
            }
        }
    }
}

} // namespace
} // namespace halvory
