// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/program_support.h"
#include "cli/run_program.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
#include "engine/record_expectations.h"
#include "engine/worked_designs.h"
#include "report/status_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// Batches through the real program: CSV in on a file or a pipe, CSV out.

namespace halvory::test {
namespace {

using namespace std::chrono_literals;

// A record from the texts of its numbers, each read whole as the double it names.
DesignRecord RecordOf(const std::vector<std::string>& texts) {
    DesignRecord record;
    EXPECT_EQ(texts.size(), DesignRecordFields.size());
    for (std::size_t i = 0; i < texts.size() && i < DesignRecordFields.size(); ++i) {
        const std::string& text = texts[i];
        double& value = record.*DesignRecordFields[i].Member;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size())
            << DesignRecordFields[i].Name << ": \"" << text << "\"";
    }
    return record;
}

TEST(Program, ABatchReportsEveryRowInOrderAndGoesOnAfterBadOnes) {
    const std::string batch = "frequency,covering,voltage,current,window_area,nominal,coated\r\n"
                              "50,fine,230,1,,,\r\n"
                              "50,,230,1,725.805,0.75,0.808\r\n"
                              "50,fine,two hundred,1,,,\r\n"
                              "50,,230,1,,0.71,0.808\r\n"
                              "0,fine,230,1,,,\r\n"
                              "50,fine,230\r\n";
    const ProgramRun run = RunHalvory({"design", "--batch", "-"}, batch);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, "halvory: 4 of 6 rows not designed\n");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u) << run.Out;
    EXPECT_EQ(lines[0], OutcomeHeader());
    EXPECT_EQ(lines[1], ExampleDesignedRow());
    EXPECT_EQ(lines[2], ExampleDesignedRow());
    EXPECT_EQ(lines[3],
              "invalid,,\"line 4: voltage \"\"two hundred\"\" is not a number\"" + NoRecord);
    DesignRecord refused = ExampleSized();
    refused.NominalDiameter = 0.71;
    EXPECT_EQ(lines[4], "refused,," + status::NominalDiameterRejected().toStdString() +
                            " It is below the calculated diameter of 0.7440313223888173 mm." +
                            RecordCells(refused) + Unfinished);
    EXPECT_TRUE(lines[5].starts_with(
        "failed,," +
        status::StageFailed(QStringLiteral("Frequency is zero: no core flux.")).toStdString() +
        ","))
        << lines[5];
    EXPECT_EQ(lines[6],
              "invalid,,line 7: the row has 3 cells where the header names 7 columns" + NoRecord);
}

TEST(Program, ABatchOfGoodRowsExitsZeroAndReadsAFile) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("designs.csv"));
    WriteFile(input, "voltage,current,frequency,covering\n230,1,50,fine\n12,1,50,medium\n");
    const ProgramRun run = RunHalvory({"design", "--batch", input.toStdString()});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], ExampleDesignedRow());
    EXPECT_TRUE(lines[2].starts_with("designed,")) << lines[2];
}

// What the stages worked out reaches a script unchanged: JSON and CSV hold
// the records worked out by hand, bit for bit.
TEST(Program, JsonAndCsvHoldTheHandWorkedRecordsBitForBit) {
    std::string header;
    std::string batch;
    for (const WorkedDesign& d : WorkedDesigns) {
        SCOPED_TRACE(d.Name);
        const DesignerGives& g = d.Given;
        const DesignerGives proposed;
        // An assumption is given as an option only where it is not the window's proposal.
        const struct {
            const char* Option;
            const char* Column;
            double Value;
            std::optional<double> Proposal;
        } inputs[] = {
            {.Option = "--voltage",
             .Column = "voltage",
             .Value = g.Voltage,
             .Proposal = std::nullopt},
            {.Option = "--current",
             .Column = "current",
             .Value = g.Current,
             .Proposal = std::nullopt},
            {.Option = "--frequency",
             .Column = "frequency",
             .Value = g.Frequency,
             .Proposal = std::nullopt},
            {.Option = "--bmax",
             .Column = "bmax",
             .Value = g.MaxFluxDensity,
             .Proposal = proposed.MaxFluxDensity},
            {.Option = "--stacking-factor",
             .Column = "stacking_factor",
             .Value = g.StackingFactor,
             .Proposal = proposed.StackingFactor},
            {.Option = "--current-density",
             .Column = "current_density",
             .Value = g.CurrentDensity,
             .Proposal = proposed.CurrentDensity},
            {.Option = "--air-gaps",
             .Column = "air_gaps",
             .Value = g.AirGapCount,
             .Proposal = proposed.AirGapCount},
            {.Option = "--nominal",
             .Column = "nominal",
             .Value = g.NominalDiameter,
             .Proposal = std::nullopt},
            {.Option = "--coated",
             .Column = "coated",
             .Value = g.CoatedDiameter,
             .Proposal = std::nullopt},
            {.Option = "--window-area",
             .Column = "window_area",
             .Value = g.SelectedWindowArea,
             .Proposal = std::nullopt},
        };
        Args args{"design", "--format", "json"};
        std::string columns;
        std::string row;
        for (const auto& input : inputs) {
            if (input.Value != input.Proposal) {
                args.insert(args.end(), {input.Option, Shortest(input.Value)});
            }
            columns += (columns.empty() ? "" : ",") + std::string(input.Column);
            row += (row.empty() ? "" : ",") + Shortest(input.Value);
        }
        header = columns + "\n";
        batch += row + "\n";

        const ProgramRun run = RunHalvory(args);
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;
        ExpectSameBits(RecordOf(JsonRecordTexts(run.Out)), d.Record);
    }

    const ProgramRun run = RunHalvory({"design", "--batch", "-"}, header + batch);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 1 + WorkedDesigns.size()) << run.Out;
    for (std::size_t i = 0; i < WorkedDesigns.size(); ++i) {
        SCOPED_TRACE(WorkedDesigns[i].Name);
        // status, stamping and an empty message, then the record, then the sheet.
        const std::vector<std::string> cells = Cells(lines[i + 1]);
        ASSERT_EQ(cells.size(), 3 + DesignRecordFields.size() + BuildColumnCount) << lines[i + 1];
        EXPECT_EQ(cells[0], "designed");
        const auto record = cells.begin() + 3;
        ExpectSameBits(RecordOf({record, record + DesignRecordFields.size()}),
                       WorkedDesigns[i].Record);
    }
}

TEST(Program, ABatchThatCannotBeReadExitsTwoWithNothingOnStandardOutput) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.csv"));
    WriteFile(output, "earlier\n");
    struct Case {
        const char* Name;
        std::string Stdin;
        std::string Batch;
        std::string Err;
    };
    const std::string missing = dir.filePath(QStringLiteral("none.csv")).toStdString();
    const Case cases[] = {
        {.Name = "no frequency column",
         .Stdin = "voltage,current\n230,1\n",
         .Batch = "-",
         .Err = "halvory: the header of the batch has no frequency column\n"},
        {.Name = "a column twice",
         .Stdin = "voltage,current,frequency,VOLTAGE\n",
         .Batch = "-",
         .Err = "halvory: the header of the batch names the column \"VOLTAGE\" twice\n"},
        {.Name = "empty",
         .Stdin = "",
         .Batch = "-",
         .Err = "halvory: the batch has no header row naming its columns\n"},
        {.Name = "missing file",
         .Stdin = "",
         .Batch = missing,
         .Err =
             "halvory: the batch \"" + missing + "\" cannot be read: No such file or directory\n"},
        {.Name = "a folder",
         .Stdin = "",
         .Batch = dir.path().toStdString(),
         .Err = "halvory: the batch \"" + dir.path().toStdString() +
                "\" cannot be read: Is a directory\n"},
    };
    // Outputs where nothing stood, in a folder of their own.
    QTemporaryDir outputs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunHalvory({"design", "--batch", c.Batch}, c.Stdin);
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Err);
        const ProgramRun filed =
            RunHalvory({"design", "--batch", c.Batch, "--output", output.toStdString()}, c.Stdin);
        EXPECT_EQ(filed.ExitStatus, 2);
        EXPECT_EQ(ReadFile(output), "earlier\n");

        const QString fresh = outputs.filePath(QStringLiteral("new.csv"));
        const ProgramRun freshly =
            RunHalvory({"design", "--batch", c.Batch, "--output", fresh.toStdString()}, c.Stdin);
        EXPECT_EQ(freshly.ExitStatus, 2);
        EXPECT_EQ(freshly.Err, c.Err);
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());
}

TEST(Program, ABatchTakesNoDesignOptions) {
    const ProgramRun run =
        RunHalvory({"design", "--batch", "-", "--voltage", "230"}, "voltage,current,frequency\n");
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "halvory: --voltage cannot be given with --batch: the batch's columns give "
                       "it\nTry 'halvory design --help'.\n");
}

// One quote left open used to take every row after it into one cell, and
// the batch ended two rows later saying the row was too long. In a carried
// note, which may run over lines, it is given up 64 KiB on or where the input
// ends; in a column the program reads, at its line's end.
TEST(Program, ABatchWithAQuoteLeftOpenStillGivesEveryOtherRowItsOwnOutputRow) {
    std::string batch =
        "voltage,current,frequency,covering,note\n230,1,50,fine,\n230,1,50,fine,\"x\n";
    const int good = 10000;
    for (int i = 0; i < good; ++i) {
        batch += "230,1,50,fine,\n";
    }
    for (const std::string& end :
         {std::string(), std::string("230,1,50,fine,\"x\n"), std::string("230,1,50,\"fine,x\n")}) {
        SCOPED_TRACE(end.empty() ? "open past 64 KiB" : "open at the end too: " + end);
        const ProgramRun run = RunHalvory({"design", "--batch", "-"}, batch + end);
        EXPECT_EQ(run.ExitStatus, 1);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), 3u + good + (end.empty() ? 0 : 1));
        const std::string designed = "," + ExampleDesignedRow();
        EXPECT_EQ(lines[1], designed);
        EXPECT_EQ(lines[2], ",invalid,,line 3: the row is malformed: the quote that opens on line "
                            "3 is not closed within 64 KiB" +
                                NoRecord);
        for (int i = 0; i < good; ++i) {
            ASSERT_EQ(lines[3 + static_cast<std::size_t>(i)], designed) << i;
        }
        if (!end.empty()) {
            const std::string line = std::to_string(good + 4);
            EXPECT_EQ(lines.back(),
                      ",invalid,,line " + line +
                          ": the row is malformed: the quote that opens on line " + line +
                          (end.find("fine,\"") != std::string::npos
                               ? " is not closed before the input ends"
                               : " is not closed on its line: its column holds no line break") +
                          NoRecord);
        }
    }
}

// A stray quote in a carried note used to close on a later row and take
// the rows between into the note: now it costs its own line, as does a quote
// that runs over a line end in a column the program reads; a note quoted over
// lines, as spreadsheets write one, is still carried whole.
TEST(Program, ABatchRowWithAStrayQuoteCostsItsOwnLineOnly) {
    const std::string header = "id,note,voltage,current,frequency,covering\n";
    const std::string designed = ExampleDesignedRow();
    struct Case {
        const char* Name;
        std::string Rows;
        std::vector<std::string> Out; // after the header
    };
    const std::string closesLater = "the row is malformed: the quote that opens on line 3 closes "
                                    "on a later line with text after it";
    const Case cases[] = {
        {"closed on a later line, text after it",
         "1,\"ok\",230,1,50,fine\n2,\"5 in former,230,1,50,fine\n3,\"ok\",230,1,50,fine\n"
         "4,\"ok\",230,1,50,fine\n",
         {"1,ok," + designed, ",,invalid,,line 3: " + closesLater + NoRecord, "3,ok," + designed,
          "4,ok," + designed}},
        {"over a line end in a column that is read",
         "1,a,230,1,50,\"fine\n2,b,230,1,50,fine\n3,\"c\",230,1,50,\"fine\"\n",
         {",,invalid,,line 2: the row is malformed: the quote that opens on line 2 is not closed "
          "on its line: its column holds no line break" +
              NoRecord,
          "2,b," + designed, "3,c," + designed}},
        {"a note over lines, CR LF",
         "1,\"first,\r\nsecond\",230,1,50,fine\r\n2,b,230,1,50,fine\r\n",
         {"1,\"first,\r", "second\"," + designed, "2,b," + designed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunHalvory({"design", "--batch", "-", "-q"}, header + c.Rows);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), c.Out.size() + 1) << run.Out;
        for (std::size_t i = 0; i < c.Out.size(); ++i) {
            EXPECT_EQ(lines[i + 1], c.Out[i]) << i;
        }
    }
}

// The cells of one CSV line, quotes taken off.
std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Without its sheet a batch row is the status, the message and the record:
// the columns of the fixture, and the record the full batch writes.
TEST(Program, ABatchWithoutSheetsWritesTheRecordAlone) {
    const std::string rows = "id,voltage,current,frequency,covering,window_area\n"
                             "a,230,1,50,fine,\n"
                             "b,230,1,50,fine,100\n"
                             "c,230,x,50,fine,\n";
    const ProgramRun lean = RunHalvory({"design", "--batch", "-", "--no-sheet", "-q"}, rows);
    EXPECT_EQ(lean.ExitStatus, 1);
    EXPECT_EQ(lean.Err, "");
    const std::vector<std::string> lines = Lines(lean.Out);
    ASSERT_EQ(lines.size(), 4u) << lean.Out;
    const std::vector<std::string> fixture =
        Lines(ReadFile(QStringLiteral(HALVORY_CLI_FIXTURES "/no_sheet_batch.csv")));
    ASSERT_EQ(fixture.size(), 2u);
    EXPECT_EQ(lines[0], "id," + fixture[0]);
    EXPECT_EQ(lines[1], "a," + fixture[1]);
    // The same designs as with sheets, cell for cell, only without the
    // stamping and the sheet.
    const ProgramRun full = RunHalvory({"design", "--batch", "-", "-q"}, rows);
    const std::vector<std::string> fullLines = Lines(full.Out);
    ASSERT_EQ(fullLines.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        std::vector<std::string> a = CsvCells(lines[i]);
        std::vector<std::string> b = CsvCells(fullLines[i]);
        ASSERT_EQ(a.size(), 3 + DesignRecordFields.size()) << lines[i];
        b.erase(b.begin() + 2); // the stamping
        b.resize(a.size());
        EXPECT_EQ(a, b) << i;
    }
    EXPECT_TRUE(lines[2].starts_with("b,refused,Error : Selected window area is invalid. It is "
                                     "below the required window area of "))
        << lines[2];
}

// The sheet's names are no output column without it: a carried column may
// have one; the record's names stay refused.
TEST(Program, ABatchWithoutSheetsRefusesOnlyTheNamesItWrites) {
    const std::string fits = "Fits,voltage,current,frequency,covering\nyes,230,1,50,fine\n";
    EXPECT_EQ(RunHalvory({"design", "--batch", "-", "--no-sheet"}, fits).ExitStatus, 0);
    EXPECT_EQ(RunHalvory({"design", "--batch", "-"}, fits).ExitStatus, 2);
    const ProgramRun turns =
        RunHalvory({"design", "--batch", "-", "--no-sheet"},
                   "turns,voltage,current,frequency,covering\n1,230,1,50,fine\n");
    EXPECT_EQ(turns.ExitStatus, 2);
    EXPECT_EQ(turns.Err, "halvory: the header of the batch names the column \"turns\", which the "
                         "output writes too: rename it\n");
    const ProgramRun single = RunHalvory(Example({"--covering", "fine", "--no-sheet"}));
    EXPECT_EQ(single.ExitStatus, 2);
    EXPECT_EQ(single.Err, "halvory: --no-sheet cannot be given without --batch: a single "
                          "design's --format says what it writes\nTry 'halvory design --help'.\n");
}

// What spreadsheets write as "CSV UTF-8" starts with a byte-order mark, often
// before a quoted header cell; old Macintosh files end lines with a CR alone.
TEST(Program, ABatchReadsAByteOrderMarkBeforeAQuoteAndLinesEndedByACrAlone) {
    const std::string designed = ExampleDesignedRow();
    for (const std::string& batch :
         {std::string("\xEF\xBB\xBF\"voltage\",\"current\",frequency,covering\n230,1,50,fine\n"),
          std::string("voltage,current,frequency,covering\r230,1,50,fine\r230,1,50,fine\r"),
          std::string("\xEF\xBB\xBF\"voltage\",current,frequency,covering\r\n230,1,50,fine\r\n")}) {
        const ProgramRun run = RunHalvory({"design", "--batch", "-"}, batch);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_GE(lines.size(), 2u) << run.Out;
        EXPECT_EQ(lines[0], OutcomeHeader());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], designed);
        }
    }
}

// A file still being written, a writer that died, a partial copy: the last
// row ends inside a number, and the cut number is no design.
TEST(Program, ABatchCutOffInsideItsLastRowDoesNotDesignIt) {
    const ProgramRun run =
        RunHalvory({"design", "--batch", "-"},
                   "voltage,current,covering,frequency\n230,1,fine,50\n230,1,fine,5");
    EXPECT_EQ(run.ExitStatus, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_EQ(lines[1], ExampleDesignedRow());
    EXPECT_EQ(lines[2], "invalid,,line 3: the row is malformed: the input ends inside this row "
                        "before its line end" +
                            NoRecord);
}

// A spreadsheet's own columns come back beside the outcome, so that each
// output row can be told by them; a header in capitals is read all the same.
TEST(Program, ABatchCarriesTheColumnsItDoesNotUse) {
    const ProgramRun run =
        RunHalvory({"design", "--batch", "-"}, "id,VOLTAGE,Current,frequency,covering,note,\n"
                                               "c-17,230,1,50,fine,\"first, trial\",\n"
                                               "c-18,230,one,50,fine,,x\n");
    EXPECT_EQ(run.ExitStatus, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_EQ(lines[0], "id,note,," + OutcomeHeader());
    EXPECT_EQ(lines[1], "c-17,\"first, trial\",," + ExampleDesignedRow());
    EXPECT_EQ(lines[2],
              "c-18,,x,invalid,,\"line 3: current \"\"one\"\" is not a number\"" + NoRecord);
}

// Fed a row at a time, as a pipeline or a person at a terminal does, a batch
// answers each row before the next is written.
TEST(Program, ABatchFromAPipeAnswersEachRowAsItIsRead) {
    RunningHalvory batch({"design", "--batch", "-"});
    batch.Write("voltage,current,frequency,covering\n230,1,50,fine\n");
    const std::string first = batch.ReadLines(2, 10s);
    EXPECT_EQ(first, OutcomeHeader() + "\n" + ExampleDesignedRow() + "\n");
    batch.Write("230,x,50,fine\n");
    EXPECT_EQ(Lines(batch.ReadLines(3, 10s)).size(), 3u);
    EXPECT_EQ(batch.Finish(), 1);
}

// A batch holds one row at a time: a thousand times the rows take no more
// memory. (The figures for 1,000 against 1,000,000 rows are in the
// performance notes.)
TEST(Program, ABatchStreamsInTheSameMemoryWhateverItsLength) {
    QTemporaryDir dir;
    const auto residentFor = [&](int rows) {
        const QString input = dir.filePath(QStringLiteral("rows-%1.csv").arg(rows));
        {
            std::ofstream out(input.toStdString(), std::ios::binary);
            out << "voltage,current,frequency,covering\n";
            for (int i = 0; i < rows; ++i) {
                out << 100 + i % 200 << ",1,50,fine\n";
            }
        }
        const ProgramInput run{.Arguments = {"design", "--batch", "-"},
                               .StdinFile = input.toStdString(),
                               .DiscardOut = true};
        const ProgramRun done = RunHalvory(run);
        EXPECT_EQ(done.ExitStatus, 0);
        return done.MaxResidentKiB;
    };
    const long small = residentFor(100);
    const long large = residentFor(100000);
    EXPECT_LT(large - small, 2048) << small << " KiB for 100 rows, " << large << " KiB for 100000";
}

} // namespace
} // namespace halvory::test
