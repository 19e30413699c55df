// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/program_support.h"
#include "cli/run_program.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Where the program's output goes, and what it says when that fails: a full
// device, a disk that fills on the way, the standard streams closed, "-".

namespace halvory::test {
namespace {

const std::string FullDevice =
    "halvory: the output could not be written to standard output: No space left on device\n";

// Help, version, tables and designs alike: output that is lost is an error.
TEST(Program, OutputLostOnAFullDeviceExitsTwoAndSaysWhy) {
    for (const Args& args :
         {Args{"--version"}, Args{"--help"}, Args{"-h"}, Args{"design", "--help"},
          Args{"design", "--version"}, Args{"tables", "wire"}, ExampleByChoices,
          Args{"design", "--batch", "-"}}) {
        SCOPED_TRACE(args.back());
        const ProgramRun run =
            RunHalvory({.Arguments = args,
                        .Stdin = "voltage,current,frequency,covering\n230,1,50,fine\n",
                        .StdoutFile = "/dev/full"});
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_EQ(run.Err, FullDevice);
    }
}

// A private, small file system that fills on the way, where one can be had
// (a user and mount namespace of the test's own).
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mount_.isValid());
        if (std::system("unshare -rm true >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "no user and mount namespace to mount a small file system in";
        }
    }

    // The program runs with a 64 KiB file system mounted on Path().
    std::vector<std::string> Under() const {
        return {"unshare", "-rm", "sh", "-c",
                "mount -t tmpfs -o size=64k halvory-test '" + Path() + "' && exec \"$0\" \"$@\""};
    }
    std::string Path() const { return mount_.path().toStdString(); }

private:
    QTemporaryDir mount_;
};

// The system takes only part of a large write when the disk fills; the part
// sets no error of its own, which used to be told as "Unknown error".
TEST_F(SmallDisk, AFileThatFillsTheDiskOnTheWayIsToldAsNoSpace) {
    QTemporaryDir dir;
    const QString rows = dir.filePath(QStringLiteral("rows.csv"));
    {
        std::ofstream out(rows.toStdString(), std::ios::binary);
        out << "voltage,current,frequency,covering\n";
        for (int i = 0; i < 2000; ++i) {
            out << 100 + i % 200 << ",1,50,fine\n";
        }
    }
    const std::string output = Path() + "/designs.csv";
    const ProgramRun run =
        RunHalvory({.Arguments = {"design", "--batch", rows.toStdString(), "--output", output},
                    .Under = Under()});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(OwnLines(run.Err), "halvory: the output could not be written to " + output +
                                     ": No space left on device\n");
}

// "-" is the standard stream, for --output as for --batch: no file named "-".
TEST(Program, OutputDashIsStandardOutput) {
    QTemporaryDir dir;
    const ProgramRun design =
        RunHalvory({.Arguments = Example({"--covering", "fine", "--output", "-"}),
                    .Directory = dir.path().toStdString()});
    EXPECT_EQ(design.ExitStatus, 0);
    EXPECT_EQ(design.Out, Fixture());
    const ProgramRun batch =
        RunHalvory({.Arguments = {"design", "--batch", "-", "--output", "-"},
                    .Stdin = "voltage,current,frequency,covering\n230,1,50,fine\n",
                    .Directory = dir.path().toStdString()});
    EXPECT_EQ(batch.ExitStatus, 0);
    EXPECT_EQ(Lines(batch.Out).size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Started with a standard stream closed, the program is not misled by what
// takes the stream's number next: a closed output is told as closed.
TEST(Program, AClosedStandardStreamIsToldAsClosed) {
    const std::string closedOut =
        "halvory: the output could not be written to standard output: it is closed\n";
    for (const Args& args :
         {Args{"--version"}, Args{"--help"}, ExampleByChoices, Args{"tables", "stampings"}}) {
        SCOPED_TRACE(args.back());
        const ProgramRun run = RunHalvory({.Arguments = args, .Closed = {1}});
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_EQ(run.Err, closedOut);
    }
    const ProgramRun batch = RunHalvory({.Arguments = {"design", "--batch", "-"}, .Closed = {0}});
    EXPECT_EQ(batch.ExitStatus, 2);
    EXPECT_EQ(batch.Out, "");
    EXPECT_EQ(batch.Err, "halvory: the batch \"-\" cannot be read: standard input is closed\n");

    // With nowhere to tell anything, the adviser's line goes nowhere, not
    // into the output file.
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("design.txt"));
    const ProgramRun quiet =
        RunHalvory({.Arguments = Example({"--covering", "fine", "--output", output.toStdString()}),
                    .Closed = {0, 2}});
    EXPECT_EQ(quiet.ExitStatus, 0);
    EXPECT_EQ(ReadFile(output), Fixture());
    const ProgramRun refused = RunHalvory(
        {.Arguments = Example({"--nominal", "0.71", "--coated", "0.808"}), .Closed = {2}});
    EXPECT_EQ(refused.ExitStatus, 1);
    EXPECT_EQ(refused.Out, "");
}

// However the window looks for a display, not finding one is the same one
// line, with nothing of Qt's or its libraries' own (Wayland's client library
// writes to standard error itself).
TEST(Program, TheWindowWithoutADisplayIsOneLineInAnySession) {
    const std::string noDisplay = "halvory: the window needs a display, and none could be "
                                  "opened; 'halvory design' works without one\n";
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"XDG_SESSION_TYPE", "wayland"},
             {"XDG_SESSION_TYPE", "x11"},
             {"QT_QPA_PLATFORM", "wayland"},
             {"QT_QPA_PLATFORM", "xcb"},
             {"QT_QPA_PLATFORM", "no-such-platform"}}) {
        SCOPED_TRACE(name + "=" + value);
        const ProgramRun run = RunHalvory({.Arguments = {}, .Environment = {{name, value}}});
        EXPECT_EQ(run.ExitStatus, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, noDisplay);
    }
}

} // namespace
} // namespace halvory::test
