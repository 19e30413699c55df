// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"
#include "cli/byte_source.h"
#include "cli/exchange_number.h"
#include "cli/output_sink.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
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
    std::vector<std::string> Lines; // of the output, without its header
    bool Finished;
};

Batch RunOf(const std::string& input) {
    MemorySource source(input);
    MemoryOutput output;
    const BatchResult result = RunBatch(source, output);
    Batch batch{result.Status, result.Error, {}, output.Finished};
    std::istringstream lines(output.Bytes);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        batch.Lines.push_back(line);
    }
    return batch;
}

// The first three cells of an output row: status, stamping, message.
std::string Head(const std::string& line) {
    std::size_t end = 0;
    for (int cell = 0; cell < 3 && end != std::string::npos; ++cell) {
        end = line.find(',', cell == 0 ? 0 : end + 1);
    }
    return line.substr(0, end);
}

TEST(BatchHeader, NamesItsColumnsInAnyOrderWithTheThreeRequired) {
    struct Case {
        const char* Name;
        std::string Header;
        std::string Error;
    };
    const Case cases[] = {
        {"the three", "voltage,current,frequency", ""},
        {"any order", "frequency,covering,voltage,window_area,current", ""},
        {"all twelve",
         "voltage,current,frequency,turns_per_volt,bmax,current_density,stacking_factor,air_gaps,"
         "nominal,coated,covering,window_area",
         ""},
        {"spaces around names", " voltage , current,frequency ", ""},
        {"a byte-order mark", "\xEF\xBB\xBFvoltage,current,frequency", ""},
        {"quoted names", "\"voltage\",\"current\",\"frequency\"", ""},
        {"no current", "voltage,frequency",
         "Error: the header of the batch has no current column."},
        {"an unknown column", "voltage,current,frequency,Bmax",
         "Error: the header of the batch names an unknown column \"Bmax\"."},
        {"an option's name", "voltage,current,frequency,turns-per-volt",
         "Error: the header of the batch names an unknown column \"turns-per-volt\"."},
        {"a column twice", "voltage,current,frequency,voltage",
         "Error: the header of the batch names the column voltage twice."},
        {"a malformed header", "voltage,\"current,frequency",
         "Error: the header row of the batch is malformed: a quoted cell is not closed."},
        {"an unprintable name", "voltage,current,frequency,a\tb\x01",
         "Error: the header of the batch names an unknown column \"a?b?\"."},
    };
    for (const Case& c : cases) {
        const Batch batch = RunOf(c.Header + "\n");
        EXPECT_EQ(batch.Error, c.Error) << c.Name;
        EXPECT_EQ(batch.Status, c.Error.empty() ? Done : UsageError) << c.Name;
        EXPECT_EQ(batch.Finished, c.Error.empty()) << c.Name;
    }
}

TEST(BatchRows, EachRowGetsOneOutputRowInOrder) {
    const std::string notANumber = status::NotANumber(QStringLiteral("current")).toStdString();
    struct Case {
        const char* Name;
        std::string Row;
        std::string Head;
    };
    const Case cases[] = {
        {"by the adviser", "230,1,50,fine,,,", "designed,11,"},
        {"by hand", "230,1,50,,0.75,0.808,725.805", "designed,11,"},
        {"by hand, no such stamping", "230,1,50,,0.75,0.808,800", "designed,,"},
        {"spaces and quotes", " 230 ,\"1\", 50,fine,,,", "designed,11,"},
        {"medium covering", "230,1,50,medium,,,", "designed,3,"},
        {"a number that is none", "230,one,50,fine,,,", "invalid,," + notANumber},
        {"a missing voltage", ",1,50,fine,,,", "invalid,,Error: voltage is required."},
        {"no wire", "230,1,50,,,,",
         "invalid,,Error: covering is required unless nominal and "
         "coated are given."},
        {"too few cells", "230,1,50",
         "invalid,,Error: the row has 3 cells where the header names 7 columns."},
        {"too many cells", "230,1,50,fine,,,,",
         "invalid,,Error: the row has 8 cells where the header names 7 columns."},
        {"malformed", "230,1\"0,50,fine,,,",
         "invalid,,Error: the row is malformed: a quote inside a cell that does not start with "
         "one."},
        {"refused", "230,1,50,,0.71,0.808,",
         "refused,," + status::NominalDiameterRejected().toStdString()},
        {"refused window", "230,1,50,fine,,,700",
         "refused,," + status::WindowAreaRejected().toStdString()},
        {"failed", "230,1,0,fine,,,", "failed,,Error: Frequency is zero: no core flux."},
        {"no proposal", "230,10,50,fine,,,",
         "invalid,,Error: turns_per_volt is required above 1000 VA: there is no proposal for "
         "1150 VA."},
    };
    std::string input = "voltage,current,frequency,covering,nominal,coated,window_area\n";
    for (const Case& c : cases) {
        input += c.Row + "\n";
    }
    const Batch batch = RunOf(input);
    EXPECT_EQ(batch.Status, NotDesigned);
    EXPECT_TRUE(batch.Finished);
    ASSERT_EQ(batch.Lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Head(batch.Lines[i]), cases[i].Head) << cases[i].Name;
    }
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
    EXPECT_TRUE(batch.Lines[1].ends_with(std::string(25, ','))) << batch.Lines[1];
    std::string example;
    for (const DesignRecordField& field : DesignRecordFields) {
        example += ',';
        AppendExchangeNumber(example, test::ExampleFinished().*field.Member);
    }
    EXPECT_EQ(batch.Lines[0], "designed,11," + example);
}

TEST(BatchInput, WithoutAHeaderIsAnError) {
    for (const char* input : {"", "\n\n", "\r\n"}) {
        const Batch batch = RunOf(input);
        EXPECT_EQ(batch.Status, UsageError);
        EXPECT_EQ(batch.Error, "Error: the batch has no header row naming its columns.");
        EXPECT_FALSE(batch.Finished);
    }
}

} // namespace
} // namespace halvory::cli
