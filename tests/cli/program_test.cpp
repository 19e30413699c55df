// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/fields.h"
#include "cli/help_text.h"
#include "cli/message_names.h"
#include "cli/program_support.h"
#include "cli/run_program.h"
#include "engine/design_record_fields.h"
#include "engine/example_design.h"
#include "report/design_report.h"
#include "report/status_texts.h"
#include "support/test_support.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

// The real program, run as a script runs it, with no display at all: a GUI
// application would abort there, so every run that succeeds also shows that
// the command line never starts the window system.

namespace halvory::test {
namespace {

using cli::Command;
using cli::Field;
using cli::FieldRow;
using cli::Fields;

// Every option of a command is in its help, with the help's own words.
TEST(Program, HelpListsEveryOptionOfItsCommandOnStandardOutput) {
    const struct {
        Command Of;
        Args Arguments;
        std::string Usage;
    } cases[] = {
        {.Of = Command::Program,
         .Arguments = {"--help"},
         .Usage = "Usage: halvory [Qt window options]\n"},
        {.Of = Command::Program,
         .Arguments = {"-h"},
         .Usage = "Usage: halvory [Qt window options]\n"},
        {.Of = Command::Design,
         .Arguments = {"design", "--help"},
         .Usage = "Usage: halvory design [options]\n"},
        {.Of = Command::Design,
         .Arguments = {"design", "-h"},
         .Usage = "Usage: halvory design [options]\n"},
        {.Of = Command::Design,
         .Arguments = {"design", "--voltage", "x", "--help"},
         .Usage = "Usage: halvory design [options]\n"},
        {.Of = Command::Tables,
         .Arguments = {"tables", "--help"},
         .Usage = "Usage: halvory tables wire|stampings [options]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.back());
        const ProgramRun run = RunHalvory(c.Arguments);
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, cli::HelpText(c.Of));
        EXPECT_TRUE(run.Out.starts_with(c.Usage)) << run.Out;
        for (const FieldRow& row : Fields) {
            const bool listed =
                run.Out.find("--" + std::string(row.Option) + " ") != std::string::npos;
            // Another command's --format is this one's too.
            const bool namedHere =
                std::any_of(Fields.begin(), Fields.end(), [&](const FieldRow& other) {
                    return other.Option == row.Option && TakenBy(other, c.Of);
                });
            EXPECT_EQ(listed, namedHere) << row.Option;
        }
    }
    const ProgramRun program = RunHalvory({"--help"});
    for (const cli::CommandRow& command : cli::Commands) {
        EXPECT_NE(program.Out.find("  " + std::string(command.Name) + " "), std::string::npos)
            << command.Name;
    }
}

TEST(Program, VersionIsTheProjectsOwnWithItsCopyrightAndNoWarranty) {
    for (const Args& args : {Args{"--version"}, Args{"-v"}, Args{"design", "--version"},
                             Args{"tables", "-v"}, Args{"-platform", "offscreen", "--version"}}) {
        SCOPED_TRACE(args.front());
        const ProgramRun run = RunHalvory(args);
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_TRUE(run.Out.starts_with(std::string("Halvory ") + Version + "\n")) << run.Out;
        EXPECT_NE(run.Out.find("\nCopyright the Halvory developers.\n"), std::string::npos);
        EXPECT_NE(run.Out.find("GPL-3.0-or-later"), std::string::npos);
        EXPECT_NE(run.Out.find("NO WARRANTY"), std::string::npos);
    }
}

// A platform that does not exist would end a GUI application at once.
TEST(Program, NeverLoadsAPlatformPlugin) {
    ProgramInput input{.Arguments = {"--version"},
                       .Environment = {{"QT_QPA_PLATFORM", "no-such-platform"}}};
    EXPECT_EQ(RunHalvory(input).ExitStatus, 0);
    input.Arguments = ExampleByAdviser;
    const ProgramRun design = RunHalvory(input);
    EXPECT_EQ(design.ExitStatus, 0);
    EXPECT_EQ(design.Out, Fixture());
}

TEST(Program, TheExampleByChoicesIsTheReportTheWindowWrites) {
    QTemporaryDir home;
    const ProgramInput input{.Arguments = ExampleByChoices,
                             .Environment = {{"HOME", home.path().toStdString()}}};
    const ProgramRun run = RunHalvory(input);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, Fixture());
    EXPECT_EQ(run.Err, "");
    // The window's report file is never written.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST(Program, TheAdviserChoosesTheExamplesWireAndLaminationAndNamesThemUnlessQuiet) {
    const ProgramRun run = RunHalvory(ExampleByAdviser);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, Fixture());
    EXPECT_EQ(run.Err, AdviserChoice);
    for (const char* quiet : {"--quiet", "-q"}) {
        const ProgramRun quietly = RunHalvory(Example({"--covering", "fine", quiet}));
        EXPECT_EQ(quietly.ExitStatus, 0);
        EXPECT_EQ(quietly.Out, Fixture());
        EXPECT_EQ(quietly.Err, "");
    }
}

// The command line reads numbers with a point in any locale; the text report
// is in the user's number text, as the window writes it, and everything else
// keeps the point: JSON, CSV, and the numbers in messages.
TEST(Program, ReadsPointsAndWritesThemEverywhereButTheTextReport) {
    QTemporaryDir locales;
    const auto german = LocaleEnvironment("de_DE", locales.path().toStdString());
    if (german.empty()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed and localedef cannot make it "
                        "(Debian: package locales)";
    }
    ProgramInput input{.Arguments = ExampleByChoices, .Environment = german};
    const ProgramRun run = RunHalvory(input);
    EXPECT_EQ(run.ExitStatus, 0);
    std::string expected;
    {
        const halvory::testing::LocaleScope german(halvory::testing::German());
        expected = DesignReportText(ExampleFinished()).toStdString();
    }
    EXPECT_EQ(run.Out, expected);
    EXPECT_NE(run.Out.find("Coated diameter of conductor = 0,808 mm."), std::string::npos);
    EXPECT_EQ(run.Err, "") << "the locale is there: Qt has nothing to say about it";

    input.Arguments = Example({"--nominal", "0,75", "--coated", "0,808"});
    const ProgramRun comma = RunHalvory(input);
    EXPECT_EQ(comma.ExitStatus, 2);
    EXPECT_EQ(comma.Out, "");
    EXPECT_EQ(OwnLines(comma.Err), "halvory: --nominal \"0,75\" is not a number\n");

    input.Arguments = Example({"--covering", "fine", "--format", "json"});
    const ProgramRun json = RunHalvory(input);
    EXPECT_EQ(json.ExitStatus, 0);
    EXPECT_NE(json.Out.find("\"CoatedDiameter\": 0.808,"), std::string::npos) << json.Out;

    // 230.5 V and 15 A: 1728.75 VA, above the proposals.
    input.Arguments = {"design",      "--voltage", "230.5",      "--current", "15",
                       "--frequency", "50",        "--covering", "fine"};
    const std::string noProposal =
        "--turns-per-volt is required above 1000 VA: there is no proposal for 1728.75 VA";
    EXPECT_EQ(OwnLines(RunHalvory(input).Err), "halvory: " + noProposal + "\n");
    input.Arguments = {"design", "--batch", "-"};
    input.Stdin = "voltage,current,frequency,covering\n230.5,15,50,fine\n";
    const ProgramRun batch = RunHalvory(input);
    EXPECT_EQ(batch.ExitStatus, 1);
    const std::vector<std::string> lines = Lines(batch.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("invalid,,line 2: turns_per_volt is required above 1000 VA: "
                                     "there is no proposal for 1728.75 VA,"))
        << lines[1];
}

// Under a locale that is not installed Qt 6.8 falls back to C.UTF-8 and says
// so on standard error (Qt 6.4 says nothing): the program's own lines, and
// what it does, are those of the C.UTF-8 it runs in.
TEST(Program, ALocaleThatIsNotInstalledChangesNothingTheProgramSays) {
    const std::string missing = "xx_XX.UTF-8";
    ASSERT_FALSE(LocaleInstalled(missing));
    for (const std::string& locale : {std::string("C.UTF-8"), missing}) {
        SCOPED_TRACE(locale);
        ProgramInput input{.Arguments = ExampleByAdviser, .Environment = {{"LC_ALL", locale}}};
        const ProgramRun run = RunHalvory(input);
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.Out, Fixture());
        EXPECT_EQ(OwnLines(run.Err), AdviserChoice);

        input.Arguments = Example({"--covering", "fine", "--bmax", "one"});
        const ProgramRun refused = RunHalvory(input);
        EXPECT_EQ(refused.ExitStatus, 2);
        EXPECT_EQ(refused.Out, "");
        EXPECT_EQ(OwnLines(refused.Err), "halvory: --bmax \"one\" is not a number\n");
        if (locale == "C.UTF-8") {
            EXPECT_EQ(refused.Err, OwnLines(refused.Err)) << "nothing but the program's own";
        }
    }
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
        // Sorted as QJsonObject keeps them: capitals first.
        EXPECT_EQ(object.keys(), (QStringList{QStringLiteral("BuildMessage"),
                                              QStringLiteral("build"), QStringLiteral("message"),
                                              QStringLiteral("record"), QStringLiteral("stamping"),
                                              QStringLiteral("status"), QStringLiteral("wire")}));
        EXPECT_EQ(object.value(QStringLiteral("status")).toString(), QStringLiteral("designed"));
        EXPECT_EQ(object.value(QStringLiteral("message")).toString(), QString());
        EXPECT_EQ(
            static_cast<std::size_t>(object.value(QStringLiteral("record")).toObject().size()),
            DesignRecordFields.size());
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

// A design that is not finished is still one object, with the record as
// far as the stages went, so that a script reads every outcome the same way.
TEST(Program, JsonOfADesignNotFinishedSaysWhyAndHoldsTheRecordAsTheStagesLeftIt) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("choke.json"));
    const struct {
        const char* Name;
        Args Arguments;
        QString Status;
        QString Message;
        QString Stamping; // empty for null
        double Frequency;
        double SelectedWindowArea;
    } cases[] = {
        {.Name = "refused window area",
         .Arguments = Example({"--covering", "fine", "--window-area", "700"}),
         .Status = QStringLiteral("refused"),
         .Message = status::WindowAreaRejected(),
         .Stamping = {},
         .Frequency = 50,
         .SelectedWindowArea = 700},
        {.Name = "refused nominal",
         .Arguments = Example({"--nominal", "0.71", "--coated", "0.808"}),
         .Status = QStringLiteral("refused"),
         .Message = status::NominalDiameterRejected(),
         .Stamping = {},
         .Frequency = 50,
         .SelectedWindowArea = 0},
        {.Name = "failed stage",
         .Arguments = {"design", "--voltage", "230", "--current", "1", "--frequency", "0",
                       "--covering", "fine"},
         .Status = QStringLiteral("failed"),
         .Message = status::StageFailed(QStringLiteral("Frequency is zero: no core flux.")),
         .Stamping = {},
         .Frequency = 0,
         .SelectedWindowArea = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Args args = c.Arguments;
        args.insert(args.end(), {"--format", "json", "--quiet"});
        const ProgramRun run = RunHalvory(args);
        EXPECT_EQ(run.ExitStatus, 1);
        EXPECT_EQ(OwnLines(run.Err).substr(0, 9), "halvory: ");
        QJsonParseError error{};
        const QJsonObject object =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out;
        EXPECT_EQ(object.value(QStringLiteral("status")).toString(), c.Status);
        EXPECT_EQ(object.value(QStringLiteral("message")).toString(), c.Message);
        EXPECT_TRUE(object.value(QStringLiteral("stamping")).isNull());
        const QJsonObject record = object.value(QStringLiteral("record")).toObject();
        EXPECT_EQ(static_cast<std::size_t>(record.size()), DesignRecordFields.size());
        EXPECT_EQ(record.value(QStringLiteral("RatedFrequency")).toDouble(), c.Frequency);
        EXPECT_EQ(record.value(QStringLiteral("SelectedWindowArea")).toDouble(),
                  c.SelectedWindowArea);

        // The same object in a file.
        args.insert(args.end(), {"--output", output.toStdString()});
        EXPECT_EQ(RunHalvory(args).ExitStatus, 1);
        EXPECT_EQ(ReadFile(output), run.Out);
    }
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
        EXPECT_NE(run.Err.find("halvory: the output could not be written to " + path.toStdString() +
                               ": "),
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
        {.Name = "covering with coated",
         .Arguments = Example({"--covering", "fine", "--coated", "0.808"}),
         .Named = {"--covering", "--coated"},
         .NotNamed = {"--nominal"}},
        {.Name = "covering with nominal",
         .Arguments = Example({"--covering", "fine", "--nominal", "0.75"}),
         .Named = {"--covering", "--nominal"},
         .NotNamed = {"--coated"}},
        {.Name = "nominal without coated",
         .Arguments = Example({"--nominal", "0.75"}),
         .Named = {"--nominal", "--coated"},
         .NotNamed = {"--covering"}},
        {.Name = "coated without nominal",
         .Arguments = Example({"--coated", "0.808"}),
         .Named = {"--coated", "--nominal"},
         .NotNamed = {"--covering"}},
        {.Name = "an option with a batch",
         .Arguments = {"design", "--batch", "-", "--coated", "0.808"},
         .Named = {"--coated", "--batch"},
         .NotNamed = {"--nominal", "--covering"}},
        {.Name = "a format with a batch",
         .Arguments = {"design", "--batch", "-", "--format", "json"},
         .Named = {"--format", "--batch"},
         .NotNamed = {"--output"}},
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
        {.Cells = "fine,,0.808", .Named = {"covering", "coated"}, .NotNamed = {"nominal"}},
        {.Cells = "fine,0.75,", .Named = {"covering", "nominal"}, .NotNamed = {"coated"}},
        {.Cells = ",0.75,", .Named = {"nominal", "coated"}, .NotNamed = {"covering"}},
        {.Cells = ",,0.808", .Named = {"coated", "nominal"}, .NotNamed = {"covering"}},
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

// The tables as stored, for a script to look up what the adviser reads.
TEST(Program, TablesAreWrittenAsStoredWithTheNumbersTheAdviserReads) {
    const ProgramRun text = RunHalvory({"tables", "wire"});
    EXPECT_EQ(text.ExitStatus, 0);
    EXPECT_EQ(text.Err, "");
    EXPECT_TRUE(text.Out.starts_with("Tabel 1 Wound Copper Wire(Synthetic Enamel)\n\n"
                                     "Nominal conductor Diameter in mm  Fine Covering in mm"))
        << text.Out;
    EXPECT_EQ(Lines(text.Out).size(), 3u + 75u);

    const ProgramRun csv = RunHalvory({"tables", "wire", "--format", "csv"});
    EXPECT_EQ(csv.ExitStatus, 0);
    const std::vector<std::string> wire = Lines(csv.Out);
    ASSERT_EQ(wire.size(), 1u + 75u);
    EXPECT_EQ(wire[0], "row,Nominal conductor Diameter in mm,Fine Covering in mm,Medium Covering "
                       "in mm,Thick Covering in mm,Extra Thick Covering in mm,nominal,fine,medium,"
                       "thick,extra-thick");
    EXPECT_EQ(wire[1], "1,0.050,0.060,0.065,-,-,0.05,0.06,0.065,,");

    const ProgramRun stampings = RunHalvory({"tables", "stampings", "--format=csv"});
    const std::vector<std::string> rows = Lines(stampings.Out);
    ASSERT_EQ(rows.size(), 1u + 28u);
    EXPECT_EQ(rows[0], "row,No,A,B,C,D,E,Window Area,Remark,window_area");
    // Row 1's cells keep their leading and trailing spaces.
    EXPECT_EQ(rows[1], "1,17, 1/2 Inch,1.1/2 Inch,1.1/4 Inch,1/4 Inch,1/4 Inch,120.9675 Sq.mm ,-,"
                       "120.9675");

    const ProgramRun json = RunHalvory({"tables", "stampings", "--format", "json"});
    EXPECT_EQ(json.ExitStatus, 0);
    QJsonParseError error{};
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.Out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out;
    EXPECT_EQ(object.value(QStringLiteral("title")).toString(),
              QStringLiteral("Tabel 2 E-I Stampings"));
    const QJsonArray table = object.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(table.size(), 28);
    const QJsonObject eleventh = table[8].toObject();
    EXPECT_EQ(eleventh.value(QStringLiteral("cells")).toArray()[0].toString(),
              QStringLiteral("11"));
    EXPECT_EQ(eleventh.value(QStringLiteral("window_area")).toDouble(), 725.805);

    const ProgramRun wireJson = RunHalvory({"tables", "wire", "--format", "json"});
    const QJsonObject first = QJsonDocument::fromJson(QByteArray::fromStdString(wireJson.Out))
                                  .object()
                                  .value(QStringLiteral("rows"))
                                  .toArray()[0]
                                  .toObject();
    EXPECT_EQ(first.value(QStringLiteral("nominal")).toDouble(), 0.05);
    const QJsonObject coated = first.value(QStringLiteral("coated")).toObject();
    EXPECT_EQ(coated.value(QStringLiteral("medium")).toDouble(), 0.065);
    EXPECT_TRUE(coated.value(QStringLiteral("thick")).isNull());
}

} // namespace
} // namespace halvory::test
