// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/byte_source.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace halvory::cli {
namespace {

struct Read {
    std::vector<std::string> Cells;
    std::string Problem;

    friend bool operator==(const Read&, const Read&) = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    *out << '[';
    for (const std::string& cell : read.Cells) {
        *out << '"' << cell << "\" ";
    }
    *out << ']' << (read.Problem.empty() ? "" : " problem: ") << read.Problem;
}

// Every record of the input, read through a source that hands out a few
// bytes at a time, so that records and line ends fall across its reads.
std::vector<Read> ReadAll(std::string_view input, std::size_t step = 3) {
    class Trickle final : public ByteSource {
    public:
        Trickle(std::string_view bytes, std::size_t step) : bytes_(bytes), step_(step) {}
        std::ptrdiff_t Read(char* buffer, std::size_t size) override {
            return inner_.Read(buffer, std::min(size, step_));
        }
        std::string ErrorText() const override { return {}; }

    private:
        std::string_view bytes_;
        std::size_t step_;
        MemorySource inner_{bytes_};
    };
    Trickle source(input, step);
    CsvReader reader(source);
    CsvRecord record;
    std::vector<Read> records;
    while (reader.Next(record) == CsvReader::Result::Record) {
        Read read{{}, std::string(record.Problem)};
        for (std::size_t i = 0; i < record.CellCount; ++i) {
            read.Cells.emplace_back(record.Cell(i));
        }
        records.push_back(read);
    }
    return records;
}

struct Case {
    const char* Name;
    std::string Input;
    std::vector<Read> Records;
};

TEST(CsvReader, ReadsRecordsAsRfc4180WritesThem) {
    const Case cases[] = {
        {"plain", "a,b,c\n1,2,3\n", {{{"a", "b", "c"}, ""}, {{"1", "2", "3"}, ""}}},
        {"CR LF", "a,b\r\n1,2\r\n", {{{"a", "b"}, ""}, {{"1", "2"}, ""}}},
        {"no line end at the end", "a,b\n1,2", {{{"a", "b"}, ""}, {{"1", "2"}, ""}}},
        {"empty cells", ",,\n", {{{"", "", ""}, ""}}},
        {"empty lines are no records", "\n\r\na\n\n\r\nb\n\n", {{{"a"}, ""}, {{"b"}, ""}}},
        {"a lone CR is text", "a\rb,c\n", {{{"a\rb", "c"}, ""}}},
        {"quoted comma", "\"1,5\",2\n", {{{"1,5", "2"}, ""}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"\n", {{{"say \"hi\""}, ""}}},
        {"quoted line breaks", "\"a\nb\r\nc\",d\ne\n", {{{"a\nb\r\nc", "d"}, ""}, {{"e"}, ""}}},
        {"empty quoted cell", "\"\",x\n", {{{"", "x"}, ""}}},
        {"spaces are kept", " a , b \n", {{{" a ", " b "}, ""}}},
        {"quote inside a cell",
         "ab\"c,d\nok\n",
         {{{"ab\"c", "d"}, "a quote inside a cell that does not start with one"}, {{"ok"}, ""}}},
        {"text after a closing quote",
         "\"ab\"c,d\nok\n",
         {{{"abc", "d"}, "text after the closing quote of a cell"}, {{"ok"}, ""}}},
        {"quote never closed",
         "a,\"b\nc,d\n",
         {{{"a", "b\nc,d\n"}, "a quoted cell is not closed"}}},
        {"nothing", "", {}},
        {"only line ends", "\n\r\n\n", {}},
    };
    for (const Case& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
            EXPECT_EQ(ReadAll(c.Input, step), c.Records) << c.Name << ", step " << step;
        }
    }
}

TEST(CsvReader, KeepsNoMoreOfARecordThanItsLongestButReadsItToItsEnd) {
    const std::string huge(CsvReader::LongestRecord + 10, 'x');
    const std::vector<Read> read = ReadAll("a\n" + huge + ",y,z\n\"" + huge + "\"\nb\n", 4096);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], (Read{{"a"}, ""}));
    EXPECT_EQ(read[1].Problem, "the row is longer than 64 KiB");
    EXPECT_EQ(read[1].Cells.size(), 1u);
    EXPECT_LE(read[1].Cells[0].size(), CsvReader::LongestRecord);
    EXPECT_EQ(read[2].Problem, "the row is longer than 64 KiB");
    EXPECT_EQ(read[3], (Read{{"b"}, ""}));
    // Just as long as allowed is fine.
    const std::string longest(CsvReader::LongestRecord, 'x');
    EXPECT_EQ(ReadAll(longest + "\n", 4096), (std::vector<Read>{{{longest}, ""}}));
}

TEST(CsvReader, TellsAReadErrorApart) {
    class Broken final : public ByteSource {
    public:
        std::ptrdiff_t Read(char* buffer, std::size_t size) override {
            if (given_) {
                return -1;
            }
            given_ = true;
            const std::string_view start = "a,b\nc,";
            std::copy(start.begin(), start.begin() + std::min(size, start.size()), buffer);
            return static_cast<std::ptrdiff_t>(start.size());
        }
        std::string ErrorText() const override { return "Input/output error"; }

    private:
        bool given_ = false;
    };
    Broken source;
    CsvReader reader(source);
    CsvRecord record;
    EXPECT_EQ(reader.Next(record), CsvReader::Result::Record);
    EXPECT_EQ(reader.Next(record), CsvReader::Result::ReadError);
}

TEST(AppendCsvCell, QuotesOnlyWhatNeedsQuotes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"designed", "designed"},
        {"", ""},
        {"12 A", "12 A"},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, written] : cases) {
        std::string out;
        AppendCsvCell(out, text);
        EXPECT_EQ(out, written);
        // And reads back as it was.
        const std::vector<Read> back = ReadAll(out + "\n");
        if (!text.empty()) {
            ASSERT_EQ(back.size(), 1u);
            EXPECT_EQ(back[0], (Read{{std::string(text)}, ""}));
        }
    }
}

} // namespace
} // namespace halvory::cli
