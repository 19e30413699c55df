// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/design_record.h"
#include "engine/example_design.h"
#include "report/design_report.h"
#include "report/report_file.h"
#include "report/report_fixture.h"
#include "report/report_opener.h"
#include "report/save_design_report.h"
#include "support/test_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace halvory::test {
namespace {

using halvory::testing::CLocale;
using halvory::testing::LocaleScope;
using halvory::testing::RecordingOpener;
using halvory::testing::TemporaryHome;

// Each test gets an empty home folder of its own, where the report goes.
class SaveDesignReportTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no report is written when the
    // temporary home could not be made.
    void SetUp() override { ASSERT_TRUE(home_.IsValid()); }

    // Asked for anew at each call, so it follows the home folder that is in force at that moment.
    QString Path() const { return ReportPath(); }

    QByteArray ReadReport() const {
        QFile file(Path());
        // ASSERT works only in functions that return void, so a failed open is noted and the empty
        // bytes then fail the caller's comparison as well.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Opening with WriteOnly empties an existing file first, so the same bytes stand there after
    // each call. The file is closed on return, before a save starts. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void PutEarlierReport(const QByteArray& bytes) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // What stands in the home folder: only the report, no temporary files.
    QStringList HomeEntries() const {
        // Hidden entries are listed too, or a leftover temporary file with a leading dot would go
        // unseen.
        return QDir(home_.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    const LocaleScope locale_{CLocale()};
    const DesignRecord record_ = ExampleFinished();
    // Records the paths it is asked to open. The fixture is built anew for each test, so the list
    // starts empty.
    RecordingOpener opener_;

private:
    const TemporaryHome home_;
};

TEST_F(SaveDesignReportTest, ReportLivesInTheHomeFolder) {
    EXPECT_EQ(Path(), QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Halvory.txt")));
}

TEST_F(SaveDesignReportTest, WritesTheReportAndThenAsksOnceToOpenIt) {
    const ReportSaveResult result = SaveDesignReport(record_, Path(), opener_);
    EXPECT_TRUE(result.Written);
    EXPECT_TRUE(result.Error.isEmpty());
    EXPECT_EQ(ReadReport().toStdString(), ExampleReportFixture().toStdString());
    // Comparing the whole list checks the path and the number of requests at once.
    EXPECT_EQ(opener_.Opened, QStringList{Path()});
    EXPECT_EQ(HomeEntries(), QStringList{QStringLiteral("Halvory.txt")});
}

TEST_F(SaveDesignReportTest, ReplacesALongerEarlierReportWholly) {
    // Longer than the new report, so a save that wrote over the old bytes without cutting the file
    // would leave their tail behind.
    PutEarlierReport(QByteArray(20000, 'x') + "\r\nold report\r\n");
    ASSERT_TRUE(SaveDesignReport(record_, Path(), opener_).Written);
    EXPECT_EQ(ReadReport().toStdString(), ExampleReportFixture().toStdString());
}

TEST_F(SaveDesignReportTest, SavingTwiceGivesTheSameFileAndTwoOpenRequests) {
    ASSERT_TRUE(SaveDesignReport(record_, Path(), opener_).Written);
    const QByteArray once = ReadReport();
    ASSERT_TRUE(SaveDesignReport(record_, Path(), opener_).Written);
    EXPECT_EQ(ReadReport(), once);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(opener_.Opened, (QStringList{Path(), Path()}));
}

TEST_F(SaveDesignReportTest, AFolderAtThePathIsReportedAndNothingIsOpened) {
    // A folder at the path makes the save fail whatever rights the user running the test has.
    ASSERT_TRUE(QDir().mkdir(Path()));
    const ReportSaveResult result = SaveDesignReport(record_, Path(), opener_);
    EXPECT_FALSE(result.Written);
    // The system's reason first, then the path.
    EXPECT_EQ(result.Error,
              QStringLiteral("Filename refers to a directory: report not saved as ") + Path());
    EXPECT_TRUE(opener_.Opened.isEmpty());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

// The real file, failing on purpose at one step as a full disk or a lost
// drive would: a failed write has already put part of the report out.
class FaultyReportFile final : public ReportFile {
public:
    enum class Step { Open, Write, Commit };
    explicit FaultyReportFile(Step failing) : failing_(failing) {}

    bool Open(const QString& path) override {
        return failing_ == Step::Open ? Fail() : file_.Open(path);
    }
    bool Write(const QByteArray& bytes) override {
        if (failing_ == Step::Write) {
            // Half of the bytes reach the real file before the failure is reported, so the test
            // shows that a started write does not touch the earlier report.
            file_.Write(bytes.left(bytes.size() / 2));
            return Fail();
        }
        return file_.Write(bytes);
    }
    // On a failure here the real file has taken all the bytes but is not committed.
    bool Commit() override { return failing_ == Step::Commit ? Fail() : file_.Commit(); }
    // Gives the made-up reason only after a forced failure; an error of the real file comes
    // through with its own text.
    QString ErrorString() const override { return failed_ ? Reason : file_.ErrorString(); }

    static inline const QString Reason = QStringLiteral("No space left on device");

private:
    // Returns false so that it can stand as the failing result in the conditional expressions
    // above.
    bool Fail() {
        failed_ = true;
        return false;
    }

    const Step failing_;
    bool failed_ = false;
    SavedReportFile file_;
};

TEST_F(SaveDesignReportTest, AFaultAtAnyStepLeavesTheEarlierReportAndOpensNothing) {
    using Step = FaultyReportFile::Step;
    // 16 bytes repeated 100 times, 1600 in all, so that a cut or partly overwritten file shows in
    // the comparison.
    const QByteArray earlier = QByteArray("earlier report\r\n").repeated(100);
    struct Fault {
        const char* Name;
        Step At;
    };
    for (const auto& [name, step] :
         {Fault{.Name = "open", .At = Step::Open}, Fault{.Name = "write", .At = Step::Write},
          Fault{.Name = "commit", .At = Step::Commit}}) {
        SCOPED_TRACE(name);
        PutEarlierReport(earlier);
        {
            // The block ends the file's life before the folder is looked at, so that whatever its
            // destructor clears away is gone by then.
            FaultyReportFile file(step);
            const ReportSaveResult result = SaveDesignReport(record_, Path(), opener_, file);
            EXPECT_FALSE(result.Written);
            EXPECT_EQ(result.Error,
                      FaultyReportFile::Reason + QStringLiteral(": report not saved as ") + Path());
        }
        EXPECT_EQ(ReadReport(), earlier);
        // The opener is shared by the three rounds and is not emptied between them, so a request
        // made in an earlier round would show here too.
        EXPECT_TRUE(opener_.Opened.isEmpty());
        EXPECT_EQ(HomeEntries(), QStringList{QStringLiteral("Halvory.txt")});
    }
}

} // namespace
} // namespace halvory::test
