// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "robustness/window_invariants.h"
#include "support/window_driver.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Found by the monkey: Qt animates the press of a button by its access key
// and clicks a tenth of a second later. A quick hand can change the page in
// that time; the key must act at once, on the page where it was pressed, and
// never as the action of a button that is no longer shown.

namespace halvory::robustness {
namespace {

class DelayedClickTest : public WindowTest {};

TEST_F(DelayedClickTest, SaveKeyFollowedAtOnceByNewWritesNoReportOfTheEmptyDesign) {
    drive_.WalkTo(Page::Result);
    const std::optional<QByteArray> finished = FileBytes(home_.ReportFile());
    ASSERT_EQ(finished, DesignReportText(window_.Record()));

    QTest::keyClick(&window_, Qt::Key_S, Qt::AltModifier);
    drive_.Click(ControlId::Command13);
    QTest::qWait(300);

    QString why;
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    EXPECT_TRUE(ShowsItsPage(window_, true, why)) << why.toStdString();
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Enter Parameters in Field"));
    EXPECT_EQ(window_.Record(), DesignRecord{});
    EXPECT_EQ(FileBytes(home_.ReportFile()), finished);
}

TEST_F(DelayedClickTest, ClearKeyClearsAtOnceAndNeverAfterTheNextPage) {
    const auto typeRating = [this] {
        drive_.TypeInto(ControlId::Text1, QStringLiteral("230"));
        drive_.TypeInto(ControlId::Text2, QStringLiteral("1"));
        drive_.TypeInto(ControlId::Text3, QStringLiteral("50"));
    };
    typeRating();
    QTest::keyClick(&window_, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(drive_.Box(ControlId::Text3)->text().isEmpty());
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Enter Data in Empty Fileds"));

    typeRating();
    drive_.Click(ControlId::Command5);
    QTest::qWait(300);

    QString why;
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
    EXPECT_TRUE(ShowsItsPage(window_, false, why)) << why.toStdString();
    EXPECT_EQ(window_.Record().RatedFrequency, 50);
    EXPECT_EQ(drive_.Box(ControlId::Text3)->text(), QStringLiteral("50"));
}

} // namespace
} // namespace halvory::robustness
