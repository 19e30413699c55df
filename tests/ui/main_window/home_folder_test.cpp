// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "support/window_driver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

// Where the report goes when HOME does not say: in the home folder of the
// account, and nowhere, with the designer told, when the account has none.
// This binary gives the C library's getpwuid itself, so that a test can
// choose the account's home folder, or that there is no entry at all; every
// other call goes on to the real one.

namespace {

struct AccountHome {
    bool Chosen = false;               // otherwise the real entry
    std::optional<std::string> Folder; // chosen: the home folder, or no entry at all
};

AccountHome& Account() {
    static AccountHome account;
    return account;
}

} // namespace

extern "C" passwd* getpwuid(uid_t uid) {
    if (!Account().Chosen) {
        using Real = passwd* (*)(uid_t);
        static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getpwuid"));
        return real(uid);
    }
    if (!Account().Folder) {
        return nullptr;
    }
    static passwd entry{};
    static std::string name = "designer";
    entry.pw_name = name.data();
    entry.pw_uid = uid;
    entry.pw_dir = Account().Folder->data();
    return &entry;
}

namespace halvory::testing {
namespace {

// The account's home folder as a test chooses it, and HOME as it asks, while
// this object lives; both as they were afterwards.
class HomeScope {
public:
    HomeScope(std::optional<QByteArray> home, std::optional<std::string> accountHome)
        : earlier_(qgetenv("HOME")), hadHome_(qEnvironmentVariableIsSet("HOME")) {
        if (home) {
            qputenv("HOME", *home);
        } else {
            qunsetenv("HOME");
        }
        Account() = {true, std::move(accountHome)};
    }
    ~HomeScope() {
        Account() = {};
        if (hadHome_) {
            qputenv("HOME", earlier_);
        } else {
            qunsetenv("HOME");
        }
    }
    HomeScope(const HomeScope&) = delete;
    HomeScope& operator=(const HomeScope&) = delete;

private:
    const QByteArray earlier_;
    const bool hadHome_;
};

struct PathCase {
    const char* Name;
    std::optional<QByteArray> Home;
    std::optional<std::string> AccountHome;
    const char* Path; // empty: no report can be saved
};

TEST(ReportPath, FollowsHomeThenTheAccountAndIsEmptyWithoutEither) {
    const PathCase cases[] = {
        {.Name = "HOME set",
         .Home = QByteArray("/home/ann"),
         .AccountHome = "/home/other",
         .Path = "/home/ann/Halvory.txt"},
        {.Name = "HOME with a slash at its end",
         .Home = QByteArray("/home/ann/"),
         .AccountHome = std::nullopt,
         .Path = "/home/ann/Halvory.txt"},
        {.Name = "HOME the root folder",
         .Home = QByteArray("/"),
         .AccountHome = std::nullopt,
         .Path = "/Halvory.txt"},
        {.Name = "HOME empty",
         .Home = QByteArray(""),
         .AccountHome = "/home/bob",
         .Path = "/home/bob/Halvory.txt"},
        {.Name = "HOME unset",
         .Home = std::nullopt,
         .AccountHome = "/home/bob",
         .Path = "/home/bob/Halvory.txt"},
        {.Name = "HOME unset, the account's home the root folder",
         .Home = std::nullopt,
         .AccountHome = "/",
         .Path = "/Halvory.txt"},
        {.Name = "HOME unset, the account without a home",
         .Home = std::nullopt,
         .AccountHome = "",
         .Path = ""},
        {.Name = "HOME empty, no entry for the account",
         .Home = QByteArray(""),
         .AccountHome = std::nullopt,
         .Path = ""},
        {.Name = "HOME unset, no entry for the account",
         .Home = std::nullopt,
         .AccountHome = std::nullopt,
         .Path = ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const HomeScope scope(c.Home, c.AccountHome);
        EXPECT_EQ(ReportPath(), QString::fromUtf8(c.Path));
    }
}

using HomeFolderTest = WindowTest;

TEST_F(HomeFolderTest, WithoutHomeTheReportGoesToTheAccountsHomeFolder) {
    QTemporaryDir accountHome;
    ASSERT_TRUE(accountHome.isValid());
    const HomeScope scope(std::nullopt, accountHome.path().toStdString());
    drive_.WalkTo(Page::Result);
    const QString report = accountHome.filePath("Halvory.txt");
    EXPECT_EQ(drive_.Status(), "Completer Design is avilabel in " + report + " file");
    EXPECT_EQ(opener_.Opened, QStringList{report});
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), DesignReportText(window_.Record()));
}

TEST_F(HomeFolderTest, WithNoHomeFolderAtAllTheDesignerIsToldAndSaveTriesAgain) {
    const bool rootReportBefore = QFile::exists("/Halvory.txt");
    {
        const HomeScope scope(QByteArray(""), std::nullopt);
        drive_.WalkTo(Page::Result);
        const QString noHome =
            "Error: No home folder (HOME not set, the account has none): report not saved";
        EXPECT_EQ(drive_.Status(), noHome);
        EXPECT_TRUE(opener_.Opened.isEmpty());
        EXPECT_EQ(QFile::exists("/Halvory.txt"), rootReportBefore) << "written in the root folder";
        EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "0.731818181818182") << "the result stays";
        EXPECT_TRUE(drive_.Shown(ControlId::Command13));
        drive_.PressAlt(Qt::Key_S);
        EXPECT_EQ(drive_.Status(), noHome);
        EXPECT_TRUE(opener_.Opened.isEmpty());
    }
    // With a home folder again, "&save" writes the report there.
    drive_.PressAlt(Qt::Key_S);
    EXPECT_EQ(drive_.Status(), "Completer Design is avilabel in " + home_.ReportFile() + " file");
    EXPECT_EQ(opener_.Opened, QStringList{home_.ReportFile()});
}

} // namespace
} // namespace halvory::testing
