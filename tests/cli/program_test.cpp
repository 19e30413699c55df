// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/message_names.h"
#include "cli/run_program.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
#include "engine/record_expectations.h"
#include "engine/worked_designs.h"
#include "report/design_report.h"
#include "report/report_fixture.h"
#include "report/status_texts.h"
#include "support/test_support.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// The real program, run as a script runs it, with no display at all: a GUI
// application would abort there, so every run that succeeds also shows that
// the command line never starts the window system.

namespace halvory::test {
namespace {

using Args = std::vector<std::string>;

const Args ExampleRating{"design", "--voltage", "230", "--current", "1", "--frequency", "50"};

Args Example(const Args& more) {
    Args args = ExampleRating;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const Args ExampleByChoices =
    Example({"--nominal", "0.75", "--coated", "0.808", "--window-area", "725.805"});
const Args ExampleByAdviser = Example({"--covering", "fine"});

const std::string AdviserChoice =
    "wire 0.750 mm, fine covering 0.808 mm; stamping 11, 725.805 Sq. mm\n";

std::string Fixture() {
    return ExampleReportFixture().toStdString();
}

std::string Line(const QString& text) {
    return text.toStdString() + '\n';
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

TEST(Program, HelpListsTheDesignCommandOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun run = RunHalvory({option});
        EXPECT_EQ(run.ExitStatus, 0) << option;
        EXPECT_TRUE(run.Out.starts_with("Usage: halvory [options]")) << run.Out;
        EXPECT_NE(run.Out.find("design"), std::string::npos);
        EXPECT_NE(run.Out.find("--version"), std::string::npos);
        EXPECT_EQ(run.Err, "");
    }
    for (const char* help : {"--help", "-h", "--help-all"}) {
        const ProgramRun design = RunHalvory({"design", help});
        EXPECT_EQ(design.ExitStatus, 0) << help;
        EXPECT_TRUE(design.Out.starts_with("Usage: halvory design [options]")) << design.Out;
        EXPECT_EQ(design.Err, "");
        for (const char* option :
             {"--voltage", "--current", "--frequency", "--turns-per-volt", "--bmax",
              "--current-density", "--stacking-factor", "--air-gaps", "--nominal", "--coated",
              "--covering", "--window-area", "--format", "--output", "--batch"}) {
            EXPECT_NE(design.Out.find(option), std::string::npos) << option;
        }
    }
}

TEST(Program, VersionIsTheProjectsOwn) {
    for (const char* option : {"--version", "-v"}) {
        const ProgramRun run = RunHalvory({option});
        EXPECT_EQ(run.ExitStatus, 0) << option;
        EXPECT_EQ(run.Out, std::string("Halvory ") + Version + "\n");
        EXPECT_EQ(run.Err, "");
    }
}

// A platform that does not exist would end a GUI application at once.
TEST(Program, NeverLoadsAPlatformPlugin) {
    ProgramInput input{{"--version"}, {}, {{"QT_QPA_PLATFORM", "no-such-platform"}}, {}, false};
    EXPECT_EQ(RunHalvory(input).ExitStatus, 0);
    input.Arguments = ExampleByAdviser;
    const ProgramRun design = RunHalvory(input);
    EXPECT_EQ(design.ExitStatus, 0);
    EXPECT_EQ(design.Out, Fixture());
}

TEST(Program, UnknownOptionOrCommandPrintsTheUsageToStandardErrorAndExitsTwo) {
    struct Case {
        Args Arguments;
        std::string Named;
        std::string Usage;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "frobnicate", "Usage: halvory [options]"},
        {{"-x"}, "'x'", "Usage: halvory [options]"},
        {{"frobnicate"}, "frobnicate", "Usage: halvory [options]"},
        {{"-platform"}, "platform", "Usage: halvory [options]"},
        {{"design", "--frobnicate"}, "frobnicate", "Usage: halvory design [options]"},
        {{"design", "--voltage"}, "--voltage", "Usage: halvory design [options]"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunHalvory(c.Arguments);
        EXPECT_EQ(run.ExitStatus, 2) << c.Named;
        EXPECT_EQ(run.Out, "") << c.Named;
        EXPECT_NE(run.Err.find(c.Named), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Usage), std::string::npos) << run.Err;
    }
}

TEST(Program, TheExampleByChoicesIsTheReportTheWindowWrites) {
    QTemporaryDir home;
    ProgramInput input{ExampleByChoices, {}, {{"HOME", home.path().toStdString()}}, {}, false};
    const ProgramRun run = RunHalvory(input);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, Fixture());
    EXPECT_EQ(run.Err, "");
    // The window's report file is never written.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST(Program, TheAdviserChoosesTheExamplesWireAndLaminationAndNamesThem) {
    const ProgramRun run = RunHalvory(ExampleByAdviser);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, Fixture());
    EXPECT_EQ(run.Err, AdviserChoice);
}

// The command line reads numbers with a point in any locale; the report is in
// the user's number text, as the window writes it.
TEST(Program, ReadsPointsButWritesTheReportInTheUsersLocale) {
    ProgramInput input{ExampleByChoices, {}, {{"LC_ALL", "de_DE.UTF-8"}}, {}, false};
    const ProgramRun run = RunHalvory(input);
    EXPECT_EQ(run.ExitStatus, 0);
    std::string expected;
    {
        const halvory::testing::LocaleScope german(halvory::testing::German());
        expected = DesignReportText(ExampleFinished()).toStdString();
    }
    EXPECT_EQ(run.Out, expected);
    EXPECT_NE(run.Out.find("Coated diameter of conductor = 0,808 mm."), std::string::npos);

    input.Arguments = Example({"--nominal", "0,75", "--coated", "0,808"});
    const ProgramRun comma = RunHalvory(input);
    EXPECT_EQ(comma.ExitStatus, 2);
    EXPECT_EQ(comma.Out, "");
    EXPECT_EQ(comma.Err, Line(status::NotANumber(QStringLiteral("--nominal"))));
}

std::string Shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The texts of the record's numbers in a design's JSON, in the record's order.
std::vector<std::string> JsonRecordTexts(const std::string& json) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    for (const DesignRecordField& field : DesignRecordFields) {
        const std::string key = "\"" + std::string(field.Name) + "\": ";
        const std::size_t found = json.find(key, at);
        EXPECT_NE(found, std::string::npos) << field.Name;
        if (found == std::string::npos) {
            return texts;
        }
        at = found + key.size();
        texts.push_back(json.substr(at, json.find_first_of(",\n", at) - at));
    }
    return texts;
}

// A record from the texts of its 25 numbers, each read whole as the double it names.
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

TEST(Program, JsonHoldsTheRecordInShortestNumbersTheStampingAndTheWire) {
    for (const Args& args : {ExampleByChoices, ExampleByAdviser}) {
        Args json = args;
        json.insert(json.end(), {"--format", "json"});
        const ProgramRun run = RunHalvory(json);
        ASSERT_EQ(run.ExitStatus, 0);
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out;
        const QJsonObject object = document.object();
        EXPECT_EQ(object.keys(), (QStringList{QStringLiteral("record"), QStringLiteral("stamping"),
                                              QStringLiteral("wire")}));
        EXPECT_EQ(object.value(QStringLiteral("record")).toObject().size(), 25);
        EXPECT_EQ(object.value(QStringLiteral("stamping")).toString(), QStringLiteral("11"));
        const QJsonObject wire = object.value(QStringLiteral("wire")).toObject();
        EXPECT_EQ(wire.value(QStringLiteral("covering")).toString(), QStringLiteral("fine"));
        EXPECT_EQ(wire.value(QStringLiteral("nominal")).toDouble(), 0.75);
        EXPECT_EQ(wire.value(QStringLiteral("coated")).toDouble(), 0.808);

        // Each field, in record order, in the shortest text of the stages' own value.
        const DesignRecord expected = ExampleFinished();
        const std::vector<std::string> texts = JsonRecordTexts(run.Out);
        ASSERT_EQ(texts.size(), DesignRecordFields.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i], Shortest(expected.*DesignRecordFields[i].Member))
                << DesignRecordFields[i].Name;
        }
    }
}

TEST(Program, JsonNamesNoStampingOrWireThatIsNotInTheTables) {
    const ProgramRun run = RunHalvory(Example(
        {"--nominal", "0.76", "--coated", "0.81", "--window-area", "800", "--format", "json"}));
    ASSERT_EQ(run.ExitStatus, 0);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_TRUE(object.value(QStringLiteral("stamping")).isNull());
    EXPECT_TRUE(object.value(QStringLiteral("wire")).isNull());
}

struct ErrorCase {
    const char* Name;
    Args Arguments;
    int ExitStatus;
    std::string Err;
};

// Every class of error: what was given cannot be read (2), or the design it
// asks for cannot be finished (1) in the words of the window's status bar.
std::vector<ErrorCase> ErrorCases() {
    return {
        {"not a number", Example({"--covering", "fine", "--bmax", "one"}), 2,
         Line(status::NotANumber(QStringLiteral("--bmax")))},
        {"not finite", Example({"--covering", "fine", "--air-gaps", "inf"}), 2,
         Line(status::NotANumber(QStringLiteral("--air-gaps")))},
        {"trailing junk", Example({"--covering", "fine", "--window-area", "725.805mm"}), 2,
         Line(status::NotANumber(QStringLiteral("--window-area")))},
        {"missing voltage",
         {"design", "--current", "1", "--frequency", "50"},
         2,
         "Error: --voltage is required.\n"},
        {"missing conductor", ExampleRating, 2,
         "Error: --covering is required unless --nominal and --coated are given.\n"},
        {"half a conductor", Example({"--nominal", "0.75"}), 2,
         "Error: --coated is required with --nominal.\n"},
        {"unknown covering", Example({"--covering", "silk"}), 2,
         "Error: --covering must be fine, medium, thick or extra-thick.\n"},
        {"unknown format", Example({"--covering", "fine", "--format", "xml"}), 2,
         "Error: --format must be text or json.\n"},
        {"no proposal above 1000 VA",
         {"design", "--voltage", "230", "--current", "10", "--frequency", "50", "--covering",
          "fine"},
         2,
         "Error: --turns-per-volt is required above 1000 VA: there is no proposal for 1150 VA.\n"},
        {"nominal refused", Example({"--nominal", "0.71", "--coated", "0.808"}), 1,
         Line(status::NominalDiameterRejected())},
        {"coated refused", Example({"--nominal", "0.75", "--coated", "0.74"}), 1,
         Line(status::CoatedDiameterRejected())},
        {"window area refused",
         Example({"--nominal", "0.75", "--coated", "0.808", "--window-area", "700"}), 1,
         Line(status::WindowAreaRejected())},
        {"stage failure",
         {"design", "--voltage", "230", "--current", "1", "--frequency", "0", "--covering", "fine"},
         1,
         Line(status::StageFailed(QStringLiteral("Frequency is zero: no core flux.")))},
        {"no wire fits",
         {"design", "--voltage", "230", "--current", "100", "--frequency", "50", "--turns-per-volt",
          "1", "--covering", "fine"},
         1,
         "Error: no wire of Tabel 1 with fine covering reaches the calculated diameter of "
         "7.44031322388817 mm.\n"},
        {"no stamping fits",
         {"design", "--voltage", "230", "--current", "10", "--frequency", "50", "--turns-per-volt",
          "4", "--nominal", "4", "--coated", "4.255"},
         1,
         "Error: no stamping of Tabel 2 reaches the required window area of 19623.1675563 "
         "Sq.mm.\n"},
    };
}

TEST(Program, EachErrorExitsWithItsStatusTellsItInOneLineAndWritesNothing) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("design.txt"));
    const QString fresh = dir.filePath(QStringLiteral("new-design.txt"));
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunHalvory(c.Arguments);
        EXPECT_EQ(run.ExitStatus, c.ExitStatus);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Err);

        // An earlier file keeps what it held; a path where nothing stood stays empty.
        WriteFile(output, "an earlier design\n");
        for (const QString& path : {output, fresh}) {
            Args toFile = c.Arguments;
            toFile.insert(toFile.end(), {"--output", path.toStdString()});
            const ProgramRun filed = RunHalvory(toFile);
            EXPECT_EQ(filed.ExitStatus, c.ExitStatus);
            EXPECT_EQ(filed.Out, "");
        }
        EXPECT_EQ(ReadFile(output), "an earlier design\n");
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("design.txt")});
}

TEST(Program, OutputReplacesAnEarlierFileWholeAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("design.txt"));
    WriteFile(output, std::string(10000, 'x'));
    Args args = ExampleByAdviser;
    args.insert(args.end(), {"--output", output.toStdString()});
    const ProgramRun run = RunHalvory(args);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, AdviserChoice);
    EXPECT_EQ(ReadFile(output), Fixture());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("design.txt")});
}

TEST(Program, OutputThatCannotBeWrittenIsAnErrorWithNothingWritten) {
    QTemporaryDir dir;
    // A folder in the way, which even root cannot write a file over.
    const QString output = dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    for (const QString& path : {output, dir.filePath(QStringLiteral("missing/design.txt"))}) {
        Args args = ExampleByAdviser;
        args.insert(args.end(), {"--output", path.toStdString()});
        const ProgramRun run = RunHalvory(args);
        EXPECT_EQ(run.ExitStatus, 2) << path.toStdString();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("Error: the output could not be written to " + path.toStdString()),
                  std::string::npos)
            << run.Err;
    }
}

// A device is written straight to: replacing it would put a file in its place.
TEST(Program, OutputToADeviceWritesToTheDevice) {
    Args args = ExampleByAdviser;
    args.insert(args.end(), {"--output", "/dev/null"});
    const ProgramRun run = RunHalvory(args);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string RecordCells(const DesignRecord& record) {
    std::string cells;
    for (const DesignRecordField& field : DesignRecordFields) {
        cells += ',' + Shortest(record.*field.Member);
    }
    return cells;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

// A message about two options that cannot go together, or of which one
// needs the other, names both, and never an option that was not given; so
// does a batch row's message, by the batch's columns.
TEST(Program, AnOptionPairsMessageNamesBothHalvesAndNoOther) {
    struct Case {
        const char* Name;
        Args Arguments;
        std::vector<std::string> Named;
        std::vector<std::string> NotNamed;
    };
    const Case cases[] = {
        {"covering with coated",
         Example({"--covering", "fine", "--coated", "0.808"}),
         {"--covering", "--coated"},
         {"--nominal"}},
        {"covering with nominal",
         Example({"--covering", "fine", "--nominal", "0.75"}),
         {"--covering", "--nominal"},
         {"--coated"}},
        {"nominal without coated",
         Example({"--nominal", "0.75"}),
         {"--nominal", "--coated"},
         {"--covering"}},
        {"coated without nominal",
         Example({"--coated", "0.808"}),
         {"--coated", "--nominal"},
         {"--covering"}},
        {"an option with a batch",
         {"design", "--batch", "-", "--coated", "0.808"},
         {"--coated", "--batch"},
         {"--nominal", "--covering"}},
        {"a format with a batch",
         {"design", "--batch", "-", "--format", "json"},
         {"--format", "--batch"},
         {"--output"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunHalvory(c.Arguments, "voltage,current,frequency\n");
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(test::NamesOnly(run.Err, c.Named, c.NotNamed));
    }

    struct Row {
        const char* Cells; // covering, nominal, coated
        std::vector<std::string> Named;
        std::vector<std::string> NotNamed;
    };
    const Row rows[] = {
        {"fine,,0.808", {"covering", "coated"}, {"nominal"}},
        {"fine,0.75,", {"covering", "nominal"}, {"coated"}},
        {",0.75,", {"nominal", "coated"}, {"covering"}},
        {",,0.808", {"coated", "nominal"}, {"covering"}},
    };
    std::string batch = "voltage,current,frequency,covering,nominal,coated\n";
    for (const Row& row : rows) {
        batch += "230,1,50," + std::string(row.Cells) + "\n";
    }
    const ProgramRun run = RunHalvory({"design", "--batch", "-"}, batch);
    EXPECT_EQ(run.ExitStatus, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 1 + std::size(rows)) << run.Out;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Cells);
        const std::vector<std::string> cells = Cells(lines[i + 1]);
        ASSERT_GE(cells.size(), 3u);
        EXPECT_EQ(cells[0], "invalid");
        EXPECT_TRUE(test::NamesOnly(cells[2], rows[i].Named, rows[i].NotNamed));
    }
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
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u) << run.Out;
    std::string header = "status,stamping,message";
    for (const DesignRecordField& field : DesignRecordFields) {
        header += ',' + std::string(field.Name);
    }
    EXPECT_EQ(lines[0], header);
    const std::string example = RecordCells(ExampleFinished());
    EXPECT_EQ(lines[1], "designed,11," + example);
    EXPECT_EQ(lines[2], "designed,11," + example);
    EXPECT_EQ(lines[3], "invalid,," + status::NotANumber(QStringLiteral("voltage")).toStdString() +
                            std::string(25, ','));
    DesignRecord refused = ExampleSized();
    refused.NominalDiameter = 0.71;
    EXPECT_EQ(lines[4],
              "refused,," + status::NominalDiameterRejected().toStdString() + RecordCells(refused));
    EXPECT_TRUE(lines[5].starts_with(
        "failed,," +
        status::StageFailed(QStringLiteral("Frequency is zero: no core flux.")).toStdString() +
        ","))
        << lines[5];
    EXPECT_EQ(lines[6], "invalid,,Error: the row has 3 cells where the header names 7 columns." +
                            std::string(25, ','));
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
    EXPECT_EQ(lines[1], "designed,11," + RecordCells(ExampleFinished()));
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
            {"--voltage", "voltage", g.Voltage, std::nullopt},
            {"--current", "current", g.Current, std::nullopt},
            {"--frequency", "frequency", g.Frequency, std::nullopt},
            {"--bmax", "bmax", g.MaxFluxDensity, proposed.MaxFluxDensity},
            {"--stacking-factor", "stacking_factor", g.StackingFactor, proposed.StackingFactor},
            {"--current-density", "current_density", g.CurrentDensity, proposed.CurrentDensity},
            {"--air-gaps", "air_gaps", g.AirGapCount, proposed.AirGapCount},
            {"--nominal", "nominal", g.NominalDiameter, std::nullopt},
            {"--coated", "coated", g.CoatedDiameter, std::nullopt},
            {"--window-area", "window_area", g.SelectedWindowArea, std::nullopt},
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
        // status, stamping and an empty message, then the record.
        const std::vector<std::string> cells = Cells(lines[i + 1]);
        ASSERT_EQ(cells.size(), 3 + DesignRecordFields.size()) << lines[i + 1];
        EXPECT_EQ(cells[0], "designed");
        ExpectSameBits(RecordOf({cells.begin() + 3, cells.end()}), WorkedDesigns[i].Record);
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
    const Case cases[] = {
        {"no frequency column", "voltage,current\n230,1\n", "-",
         "Error: the header of the batch has no frequency column.\n"},
        {"unknown column", "voltage,current,frequency,colour\n", "-",
         "Error: the header of the batch names an unknown column \"colour\".\n"},
        {"empty", "", "-", "Error: the batch has no header row naming its columns.\n"},
        {"missing file", "", dir.filePath(QStringLiteral("none.csv")).toStdString(),
         "Error: the batch " + dir.filePath(QStringLiteral("none.csv")).toStdString() +
             " cannot be read: No such file or directory\n"},
        {"a folder", "", dir.path().toStdString(),
         "Error: the batch cannot be read: Is a directory\n"},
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
    EXPECT_EQ(run.Err,
              "Error: --voltage cannot be given with --batch: the batch's columns give it.\n");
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
        ProgramInput run{{"design", "--batch", "-"}, {}, {}, input.toStdString(), true};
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
