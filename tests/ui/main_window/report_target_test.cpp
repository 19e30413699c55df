// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "support/window_driver.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Where ~/Halvory.txt is no regular file but a named pipe, or a link to one
// (a designer who feeds each report to a program, say), the window's save
// writes into it as the command line's --output does, and leaves it a pipe:
// renaming a new file over it would put a regular file in its place, and,
// for a link to a device, replace the device.

namespace halvory::testing {
namespace {

class ReportTargetTest : public WindowTest {
protected:
    // A named pipe at the path, open for reading without waiting, so that
    // the save can open it for writing and what it writes stays in the pipe.
    void MakePipe(const QString& path) {
        ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0) << std::strerror(errno);
        reader_ = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader_, 0) << std::strerror(errno);
    }

    // What the pipe holds now.
    QByteArray Drained() const {
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::read(reader_, buffer, sizeof buffer)) > 0;) {
            bytes.append(buffer, got);
        }
        return bytes;
    }

    void TearDown() override {
        if (reader_ >= 0) {
            ::close(reader_);
        }
    }

    void ExpectSavedInto(const QString& pipe) {
        drive_.WalkTo(Page::Result);
        EXPECT_EQ(drive_.Status(),
                  "Completer Design is avilabel in " + home_.ReportFile() + " file");
        EXPECT_EQ(Drained(), DesignReportText(window_.Record()));
        struct stat status{};
        ASSERT_EQ(::stat(pipe.toLocal8Bit().constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced";
        // Alt+S writes it again, into the same pipe.
        drive_.PressAlt(Qt::Key_S);
        EXPECT_EQ(Drained(), DesignReportText(window_.Record()));
    }

    int reader_ = -1;
};

TEST_F(ReportTargetTest, APipeAtTheReportsPathIsWrittenIntoAndStaysAPipe) {
    MakePipe(home_.ReportFile());
    ExpectSavedInto(home_.ReportFile());
}

TEST_F(ReportTargetTest, ALinkToAPipeIsFollowedAndThePipeStays) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString pipe = elsewhere.filePath(QStringLiteral("reports"));
    MakePipe(pipe);
    ASSERT_TRUE(QFile::link(pipe, home_.ReportFile()));
    ExpectSavedInto(pipe);
    EXPECT_TRUE(QFileInfo(home_.ReportFile()).isSymLink());
}

} // namespace
} // namespace halvory::testing
