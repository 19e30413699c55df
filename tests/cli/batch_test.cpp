// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"
#include "cli/build_cells.h"
#include "cli/byte_source.h"
#include "cli/output_sink.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
#include "report/exchange_number.h"
#include "report/status_texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace halvory::cli {
namespace {

struct Batch {
    ExitStatus Status;
    std::string Error;
    std::string Header;
    std::vector<std::string> Lines; // of the output, without its header
    bool Finished;
    int Flushes;
};

Batch RunOf(const std::string& input, bool rowByRow = false) {
    MemorySource source(input);
    MemoryOutput output;
    const BatchResult result = RunBatch(source, output, rowByRow);
    Batch batch{result.Status, result.Error, {}, {}, output.Finished, output.Flushes};
    std::istringstream lines(output.Bytes);
    std::getline(lines, batch.Header);
    for (std::string line; std::getline(lines, line);) {
        batch.Lines.push_back(line);
    }
    return batch;
}

// The cells of an output row up to its message, after skip carried ones,
// read back from CSV and put together with commas.
std::string Head(const std::string& line, std::size_t skip = 0) {
    const std::string ended = line + '\n';
    MemorySource source(ended);
    CsvReader reader(source);
    CsvRecord record;
    EXPECT_EQ(reader.Next(record), CsvReader::Result::Record);
    std::string head;
    for (std::size_t i = 0; i < skip + 3 && i < record.CellCount; ++i) {
        head += (i == 0 ? "" : ",") + std::string(record.Cell(i));
    }
    return head;
}

std::string RecordHeader() {
    std::string header = "status,stamping,message";
    for (const DesignRecordField& field : DesignRecordFields) {
        header += ',' + std::string(field.Name);
    }
    return header + test::BuildHeader();
}

// The example's record and its build sheet on stamping "11".
std::string ExampleCells() {
    std::string cells;
    for (const DesignRecordField& field : DesignRecordFields) {
        cells += ',';
        AppendExchangeNumber(cells, test::ExampleFinished().*field.Member);
    }
    return cells + test::ExampleBuildCells();
}

// A row that cannot be read: no record and no sheet.
const std::string NoRecord(DesignRecordFields.size() + test::BuildColumnCount, ',');

TEST(BatchHeader, NamesItsColumnsInAnyOrderAndAnyCaseWithTheThreeRequired) {
    struct Case {
        const char* Name;
        std::string Header;
        std::string Error = {};
    };
    const Case cases[] = {
        {.Name = "the three", .Header = "voltage,current,frequency"},
        {.Name = "any order", .Header = "frequency,covering,voltage,window_area,current"},
        {.Name = "all twelve",
         .Header = "voltage,current,frequency,turns_per_volt,bmax,current_density,"
                   "stacking_factor,air_gaps,nominal,coated,covering,window_area"},
        {.Name = "any case", .Header = "Voltage,CURRENT,Frequency,Turns_Per_Volt,BMax"},
        {.Name = "spaces around names", .Header = " voltage , current,frequency "},
        {.Name = "a byte-order mark", .Header = "\xEF\xBB\xBFvoltage,current,frequency"},
        {.Name = "a byte-order mark before a quote",
         .Header = "\xEF\xBB\xBF\"voltage\",current,frequency"},
        {.Name = "quoted names", .Header = "\"voltage\",\"current\",\"frequency\""},
        {.Name = "columns of its own", .Header = "id,voltage,current,frequency,note,"},
        {.Name = "no current",
         .Header = "voltage,frequency",
         .Error = "the header of the batch has no current column"},
        {.Name = "a column twice",
         .Header = "voltage,current,frequency,Voltage",
         .Error = "the header of the batch names the column \"Voltage\" twice"},
        {.Name = "a malformed header",
         .Header = "voltage,\"current,frequency",
         .Error = "the header row of the batch is malformed: the quote that opens on line 1 is "
                  "not closed before the input ends"},
    };
    for (const Case& c : cases) {
        const Batch batch = RunOf(c.Header + "\n");
        EXPECT_EQ(batch.Error, c.Error) << c.Name;
        EXPECT_EQ(batch.Status, c.Error.empty() ? Done : UsageError) << c.Name;
        EXPECT_EQ(batch.Finished, c.Error.empty()) << c.Name;
    }
}

TEST(BatchHeader, EndsWithALineEndAsEveryRowDoes) {
    const Batch batch = RunOf("voltage,current,frequency");
    EXPECT_EQ(batch.Status, UsageError);
    EXPECT_EQ(batch.Error, "the header row of the batch is malformed: the input ends inside this "
                           "row before its line end");
}

TEST(BatchRows, EachRowGetsOneOutputRowInOrder) {
    struct Case {
        const char* Name;
        std::string Row;
        std::string Head;
    };
    const Case cases[] = {
        {.Name = "by the adviser", .Row = "230,1,50,fine,,,", .Head = "designed,11,"},
        {.Name = "by hand", .Row = "230,1,50,,0.75,0.808,725.805", .Head = "designed,11,"},
        {.Name = "by hand, no such stamping",
         .Row = "230,1,50,,0.75,0.808,800",
         .Head = "designed,,"},
        {.Name = "spaces and quotes", .Row = " 230 ,\"1\", 50,fine,,,", .Head = "designed,11,"},
        {.Name = "medium covering", .Row = "230,1,50,medium,,,", .Head = "designed,3,"},
        {.Name = "a number that is none",
         .Row = "230,one,50,fine,,,",
         .Head = "invalid,,line 7: current \"one\" is not a number"},
        {.Name = "a number out of range",
         .Row = "1e309,1,50,fine,,,",
         .Head = "invalid,,line 8: voltage \"1e309\" is a number out of range"},
        {.Name = "a missing voltage",
         .Row = ",1,50,fine,,,",
         .Head = "invalid,,line 9: voltage is required"},
        {.Name = "no wire",
         .Row = "230,1,50,,,,",
         .Head = "invalid,,line 10: covering is required unless nominal and coated are given"},
        {.Name = "too few cells",
         .Row = "230,1,50",
         .Head = "invalid,,line 11: the row has 3 cells where the header names 7 columns"},
        {.Name = "too many cells",
         .Row = "230,1,50,fine,,,,",
         .Head = "invalid,,line 12: the row has 8 cells where the header names 7 columns"},
        {.Name = "malformed",
         .Row = "230,1\"0,50,fine,,,",
         .Head = "invalid,,line 13: the row is malformed: a quote inside a cell that does not "
                 "start with one"},
        {.Name = "refused",
         .Row = "230,1,50,,0.71,0.808,",
         .Head = "refused,," + status::NominalDiameterRejected().toStdString() +
                 " It is below the calculated diameter of 0.7440313223888173 mm."},
        {.Name = "refused window",
         .Row = "230,1,50,fine,,,700",
         .Head = "refused,," + status::WindowAreaRejected().toStdString() +
                 " It is below the required window area of 707.6079521280001 Sq.mm."},
        {.Name = "failed",
         .Row = "230,1,0,fine,,,",
         .Head = "failed,,Error: Frequency is zero: no core flux."},
        {.Name = "no proposal, with a point in any locale",
         .Row = "345,10,50,fine,,,",
         .Head = "invalid,,line 17: turns_per_volt is required above 1000 VA: there is no "
                 "proposal for 1725 VA"},
        {.Name = "no proposal for a fraction",
         .Row = "230.5,10,50,fine,,,",
         .Head = "invalid,,line 18: turns_per_volt is required above 1000 VA: there is no "
                 "proposal for 1152.5 VA"},
    };
    std::string input = "voltage,current,frequency,covering,nominal,coated,window_area\n";
    for (const Case& c : cases) {
        input += c.Row + "\n";
    }
    const Batch batch = RunOf(input);
    EXPECT_EQ(batch.Status, NotDesigned);
    EXPECT_TRUE(batch.Finished);
    EXPECT_EQ(batch.Header, RecordHeader());
    ASSERT_EQ(batch.Lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Head(batch.Lines[i]), cases[i].Head) << cases[i].Name;
    }
}

TEST(BatchRows, AColumnTheProgramDoesNotUseIsCarriedBeforeTheOutcome) {
    const Batch batch = RunOf("id,Voltage,current,frequency,covering,\"a note\",\n"
                              "A-1,230,1,50,fine,\"keep, this\",\n"
                              "A-2,230,x,50,fine,,tail\n"
                              "A-3,230,1\n"
                              "A-4,230,1,50,\"fi\"ne,n,\n");
    EXPECT_EQ(batch.Header, "id,a note,," + RecordHeader());
    ASSERT_EQ(batch.Lines.size(), 4u);
    EXPECT_EQ(batch.Lines[0], "A-1,\"keep, this\",,designed,11," + ExampleCells());
    EXPECT_EQ(Head(batch.Lines[1], 3), "A-2,,tail,invalid,,line 3: current \"x\" is not a number");
    // Too few cells: what is there is carried.
    EXPECT_EQ(Head(batch.Lines[2], 3),
              "A-3,,,invalid,,line 4: the row has 3 cells where the header names 7 columns");
    // A malformed row carries nothing: its cells are not what was meant.
    EXPECT_EQ(Head(batch.Lines[3], 3),
              ",,,invalid,,line 5: the row is malformed: text after the closing quote of a cell");
}

TEST(BatchRows, EveryRowDesignedExitsZeroAndAnEmptyBatchToo) {
    EXPECT_EQ(RunOf("voltage,current,frequency,covering\n230,1,50,fine\n12,1,50,thick\n").Status,
              Done);
    const Batch empty = RunOf("voltage,current,frequency\n");
    EXPECT_EQ(empty.Status, Done);
    EXPECT_TRUE(empty.Lines.empty());
}

TEST(BatchRows, AnInvalidRowHasNoRecordAndADesignedOneTheStagesOwn) {
    const Batch batch = RunOf("voltage,current,frequency,covering\n230,1,50,fine\n230,x,50,fine\n");
    ASSERT_EQ(batch.Lines.size(), 2u);
    EXPECT_TRUE(batch.Lines[1].ends_with("is not a number\"" + NoRecord)) << batch.Lines[1];
    EXPECT_EQ(batch.Lines[0], "designed,11," + ExampleCells());
}

// A file still being written, or cut short, ends inside its last row: that
// row is not designed from the half of it that is there.
TEST(BatchRows, ALastRowWithoutItsLineEndIsInvalid) {
    const Batch batch = RunOf("voltage,current,covering,frequency\n230,1,fine,50\n230,1,fine,5");
    EXPECT_EQ(batch.Status, NotDesigned);
    ASSERT_EQ(batch.Lines.size(), 2u);
    EXPECT_EQ(batch.Lines[0], "designed,11," + ExampleCells());
    EXPECT_EQ(batch.Lines[1], "invalid,,line 3: the row is malformed: the input ends inside this "
                              "row before its line end" +
                                  NoRecord);
}

TEST(BatchRows, OneStrayQuoteCostsOneRow) {
    std::string input = "voltage,current,frequency,covering\n230,1,50,fine\n230,1,50,\"fine\n";
    for (int i = 0; i < 10000; ++i) {
        input += "230,1,50,fine\n";
    }
    const Batch batch = RunOf(input);
    ASSERT_EQ(batch.Lines.size(), 10002u);
    EXPECT_EQ(Head(batch.Lines[1]), "invalid,,line 3: the row is malformed: the quote that opens "
                                    "on line 3 is not closed on its line: its column holds no "
                                    "line break");
    for (std::size_t i = 2; i < batch.Lines.size(); ++i) {
        ASSERT_EQ(batch.Lines[i], "designed,11," + ExampleCells()) << i;
    }
}

TEST(BatchRows, RowByRowEachRowGoesOutAsItIsRead) {
    const std::string input = "voltage,current,frequency,covering\n230,1,50,fine\n230,1,50,fine\n";
    // The header, then each of the two rows.
    EXPECT_EQ(RunOf(input, true).Flushes, 3);
    EXPECT_EQ(RunOf(input, false).Flushes, 0);
}

TEST(BatchInput, WithoutAHeaderIsAnError) {
    for (const char* input : {"", "\n\n", "\r\n", "\r", "\xEF\xBB\xBF"}) {
        const Batch batch = RunOf(input);
        EXPECT_EQ(batch.Status, UsageError);
        EXPECT_EQ(batch.Error, "the batch has no header row naming its columns");
        EXPECT_FALSE(batch.Finished);
    }
}

} // namespace
} // namespace halvory::cli
