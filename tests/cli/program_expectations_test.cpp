// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/program_support.h"
#include "cli/run_program.h"
#include "report/status_texts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// What users expect of the command line at its edges, through the real
// program: what it says on standard error, what it writes, its exit status.
// The program runs in C.UTF-8 unless a case gives another locale.

namespace halvory::test {
namespace {

struct Expectation {
    const char* Name;
    Args Arguments;
    std::string Stdin;
    int ExitStatus;
    std::string Err;
    std::optional<std::string> Out; // not looked at where none
    std::vector<std::pair<std::string, std::string>> Environment = {};
    // Where a Qt that takes a locale which is not UTF-8 as C.UTF-8 (Debian
    // 13's 6.8 does, and says so on standard error; 6.4 does not) makes the
    // program say otherwise.
    std::optional<std::string> ErrInUtf8 = std::nullopt;
};

const std::string Batch = "voltage,current,frequency,covering\n";
const std::string GoodRow = "230,1,50,fine\n";
const std::string BadRow = "230,x,50,fine\n";

std::string HeaderAndRow() {
    return OutcomeHeader() + "\n" + ExampleDesignedRow() + "\n";
}

std::vector<Expectation> Expectations() {
    const std::string clash = "\", which the output writes too: rename it\n";
    return {
        {"a subnormal voltage is out of range",
         {"design", "--voltage", "1e-320", "--current", "1", "--frequency", "50", "--covering",
          "fine"},
         "",
         2,
         "halvory: --voltage \"1e-320\" is a number out of range\n",
         ""},
        {"a subnormal cell is out of range",
         {"design", "--batch", "-", "-q"},
         Batch + "230,1,4e-310,fine\n",
         1,
         "",
         OutcomeHeader() +
             "\ninvalid,,\"line 2: frequency \"\"4e-310\"\" is a number out of range\"" + NoRecord +
             "\n"},
        {"an empty output name", Example({"--covering", "fine", "-q", "--output", ""}), "", 2,
         "halvory: --output \"\" is an empty file name\n", ""},
        {"an empty batch name",
         {"design", "--batch", ""},
         "",
         2,
         "halvory: --batch \"\" is an empty file name\n",
         ""},
        {"a batch that is a folder",
         {"design", "--batch", "/"},
         "",
         2,
         "halvory: the batch \"/\" cannot be read: Is a directory\n",
         ""},
        {"what was typed, in UTF-8",
         Example(
             {"--nominal", "0.75", "--coated", "0.808", "--stamping", "\xEF\xBC\x91\xEF\xBC\x91"}),
         "", 2, "halvory: --stamping \"\xEF\xBC\x91\xEF\xBC\x91\" names no stamping of Tabel 2\n",
         ""},
        {"what was typed, in C",
         Example(
             {"--nominal", "0.75", "--coated", "0.808", "--stamping", "\xEF\xBC\x91\xEF\xBC\x91"}),
         "",
         2,
         "halvory: --stamping \"??????\" names no stamping of Tabel 2\n",
         "",
         {{"LC_ALL", "C"}},
         "halvory: --stamping \"\xEF\xBC\x91\xEF\xBC\x91\" names no stamping of Tabel 2\n"},
        {"bytes that are no UTF-8, and a control",
         Example({"--nominal", "0.75", "--coated", "0.808", "--stamping", "\xC3\x28\x1B"}), "", 2,
         "halvory: --stamping \"?(?\" names no stamping of Tabel 2\n", ""},
        {"rows not designed are counted",
         {"design", "--batch", "-"},
         Batch + GoodRow + BadRow + BadRow,
         1,
         "halvory: 2 of 3 rows not designed\n",
         std::nullopt},
        {"but not when quiet",
         {"design", "--batch", "-", "--quiet"},
         Batch + BadRow,
         1,
         "",
         std::nullopt},
        {"every row designed", {"design", "--batch", "-"}, Batch + GoodRow, 0, "", HeaderAndRow()},
        {"a carried column the output writes too",
         {"design", "--batch", "-"},
         "id,status," + Batch.substr(0, Batch.size() - 1) + "\n1,x," + GoodRow,
         2,
         "halvory: the header of the batch names the column \"status" + clash,
         ""},
        {"in another case",
         {"design", "--batch", "-"},
         "ratedvoltage," + Batch.substr(0, Batch.size() - 1) + "\nx," + GoodRow,
         2,
         "halvory: the header of the batch names the column \"ratedvoltage" + clash,
         ""},
        {"a sheet's column",
         {"design", "--batch", "-"},
         Batch.substr(0, Batch.size() - 1) + ",BUILDMESSAGE\n230,1,50,fine,x\n",
         2,
         "halvory: the header of the batch names the column \"BUILDMESSAGE" + clash,
         ""},
        {"a column the program reads stays one",
         {"design", "--batch", "-"},
         "Stamping,voltage,current,frequency,nominal,coated\n11,230,1,50,0.75,0.808\n",
         0,
         "",
         HeaderAndRow()},
        {"compare, nothing large enough, as JSON",
         {"design", "--voltage", "230", "--current", "10", "--frequency", "50", "--turns-per-volt",
          "4", "--nominal", "4", "--coated", "4.255", "--compare", "--format", "json"},
         "",
         1,
         "halvory: no stamping of Tabel 2 reaches the required window area of "
         "19623.167556299995 Sq.mm\n",
         "[]\n"},
        {"fit in capitals",
         {"design", "--batch", "-", "-q"},
         "voltage,current,frequency,covering,fit\n230,1,50,fine,YES\n230,1,50,fine,No\n",
         0,
         "",
         std::nullopt},
        {"fit neither yes nor no",
         {"design", "--batch", "-", "-q"},
         "voltage,current,frequency,covering,fit\n230,1,50,fine,yep\n",
         1,
         "",
         OutcomeHeader() + "\ninvalid,,\"line 2: fit \"\"yep\"\" must be yes or no\"" + NoRecord +
             "\n"},
    };
}

TEST(Program, MeetsWhatUsersExpectAtItsEdges) {
    for (const Expectation& c : Expectations()) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunHalvory(
            ProgramInput{.Arguments = c.Arguments, .Stdin = c.Stdin, .Environment = c.Environment});
        EXPECT_EQ(run.ExitStatus, c.ExitStatus);
        // A Qt that switched a locale that is not UTF-8 to C.UTF-8 said so in
        // lines of its own; the program's are then those it writes in UTF-8.
        if (c.ErrInUtf8 && run.Err.find("has switched to \"C.UTF-8\"") != std::string::npos) {
            EXPECT_EQ(OwnLines(run.Err), *c.ErrInUtf8);
        } else {
            EXPECT_EQ(run.Err, c.Err);
        }
        if (c.Out) {
            EXPECT_EQ(run.Out, *c.Out);
        }
    }
}

// A refused row says what its choice fell short of, in the words the single
// design tells on standard error.
TEST(Program, ARefusedBatchRowNamesTheFigureAsTheSingleDesignDoes) {
    const ProgramRun single =
        RunHalvory(Example({"--covering", "fine", "-q", "--window-area", "100"}));
    ASSERT_EQ(single.ExitStatus, 1);
    const std::string told = single.Err.substr(std::string("halvory: ").size());
    EXPECT_NE(told.find("It is below the required window area of"), std::string::npos) << told;
    const ProgramRun batch =
        RunHalvory({"design", "--batch", "-", "-q"},
                   "voltage,current,frequency,covering,window_area\n230,1,50,fine,100\n");
    EXPECT_EQ(batch.ExitStatus, 1);
    const std::vector<std::string> lines = Lines(batch.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("refused,," + told.substr(0, told.size() - 1) + ","))
        << lines[1];
}

// A PDF or an SVG is no text for a terminal: the program asks for a file, as
// compressors do, and writes nothing there.
TEST(Program, APaintedFormToATerminalAsksForAFile) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string screen = ::ptsname(terminal);
    for (const char* format : {"pdf", "svg"}) {
        SCOPED_TRACE(format);
        for (const Args& output : {Args{}, Args{"--output", "-"}}) {
            Args arguments = Example({"--covering", "fine", "-q", "--format", format});
            arguments.insert(arguments.end(), output.begin(), output.end());
            const ProgramRun run =
                RunHalvory(ProgramInput{.Arguments = arguments, .StdoutFile = screen});
            EXPECT_EQ(run.ExitStatus, 2);
            EXPECT_EQ(run.Err, "halvory: --format " + std::string(format) +
                                   " is not written to a terminal: give --output FILE, or send it "
                                   "on with a pipe\n");
        }
        // The text forms still go there.
        const ProgramRun text = RunHalvory(
            ProgramInput{.Arguments = Example({"--covering", "fine", "-q"}), .StdoutFile = screen});
        EXPECT_EQ(text.ExitStatus, 0) << text.Err;
    }
    ::close(terminal);
}

} // namespace
} // namespace halvory::test
