// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "robustness/window_invariants.h"

#include "engine/design_stages.h"
#include "engine/record_fields.h"
#include "engine/stage_result.h"
#include "report/design_report.h"
#include "report/number_text.h"
#include "report/save_design_report.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace halvory::robustness {
namespace {

using testing::NameOf;
using testing::NamesOf;

// A page as the window's handlers leave it: the controls that must be shown,
// and those whose showing the page flow leaves open; all others are hidden.
struct PageLook {
    Page Which;
    QStringList Shown;
    QStringList Either;
};

// Worked out from the steps of the window's start, ">>>", "<<<", the checking
// steps and "&New": what each shows and hides, applied in turn.
const std::array<PageLook, 5>& Pages() {
    // Shown on the last three pages alike: the title, the grid, its switches,
    // the computed quantity's row and the Enter buttons of the two diameters.
    const QStringList tables =
        NamesOf({ControlId::Label1, ControlId::EI, ControlId::Command1, ControlId::Command2,
                 ControlId::Command3, ControlId::Command4, ControlId::Label14, ControlId::Label15,
                 ControlId::Label18, ControlId::Label16, ControlId::Label20});
    // The sketch and its letters, and the box of the window area, then of the
    // inductance.
    const QStringList sketch =
        NamesOf({ControlId::Image1, ControlId::Text7}) +
        NamesOf({ControlId::Label2_0, ControlId::Label2_1, ControlId::Label2_2, ControlId::Label2_3,
                 ControlId::Label2_4, ControlId::Label2_5, ControlId::Label2_6});
    static const std::array<PageLook, 5> pages{{
        // The help area lies behind the first two pages of the first design.
        {.Which = Page::Rating,
         .Shown = NamesOf(
             {ControlId::Shape1, ControlId::Label4, ControlId::Label5, ControlId::Label6,
              ControlId::Label7, ControlId::Label8, ControlId::Label9, ControlId::Label10,
              ControlId::Text1, ControlId::Text2, ControlId::Text3, ControlId::Command5,
              ControlId::Command6, ControlId::Command7, ControlId::Command8, ControlId::Command9}),
         .Either = NamesOf({ControlId::Label3})},
        // The rating boxes and "&Clear" lie covered here: whether they stay
        // shown is left to the window.
        {.Which = Page::Assumptions,
         .Shown = NamesOf({ControlId::Shape1,    ControlId::Label4,   ControlId::Label5,
                           ControlId::Label6,    ControlId::Label7,   ControlId::Label8,
                           ControlId::Label9,    ControlId::Label10,  ControlId::Label12,
                           ControlId::Label19,   ControlId::Text4,    ControlId::Text5,
                           ControlId::Text6,     ControlId::Text8,    ControlId::Text11,
                           ControlId::Command6,  ControlId::Command7, ControlId::Command8,
                           ControlId::Command10, ControlId::Command11}),
         .Either = NamesOf({ControlId::Label3, ControlId::Text1, ControlId::Text2, ControlId::Text3,
                            ControlId::Command9})},
        {.Which = Page::Conductor,
         .Shown = tables + NamesOf({ControlId::Label17, ControlId::Label21, ControlId::Text9,
                                    ControlId::Text10}),
         .Either = {}},
        // "&New" is offered here when no window area can finish the design.
        {.Which = Page::Window,
         .Shown = tables + sketch + NamesOf({ControlId::Command12}),
         .Either = NamesOf({ControlId::Command13})},
        // Whether Enter still has a button on the result page is left to the
        // window; the inductance must never be taken for a window area.
        {.Which = Page::Result,
         .Shown = tables + sketch +
                  NamesOf({ControlId::Command13, ControlId::Command14, ControlId::Command15}),
         .Either = NamesOf({ControlId::Command12})},
    }};
    return pages;
}

bool Matches(const PageLook& page, const QStringList& shown, QString& why) {
    for (const QString& name : page.Shown) {
        if (!shown.contains(name)) {
            why = name + QStringLiteral(" is hidden");
            return false;
        }
    }
    for (const QString& name : shown) {
        if (!page.Shown.contains(name) && !page.Either.contains(name)) {
            why = name + QStringLiteral(" is shown");
            return false;
        }
    }
    return true;
}

// The page flow's texts, word for word as designers know them.
const QStringList& FixedTexts() {
    static const QStringList texts{
        QStringLiteral("Enter Parameters in Field"),
        QStringLiteral("Enter Chock Operating voltage"),
        QStringLiteral("Enter Chock Operating Current"),
        QStringLiteral("Enter Chock Operating Frequancy"),
        QStringLiteral("Enter Data in Empty Fileds"),
        QStringLiteral("To change parameter enter the value , else click Next"),
        QStringLiteral("Select the conductor and enter both nominal and coated diameter."),
        QStringLiteral("Select Coated diameter of conductor from Tabel.1"),
        QStringLiteral("Error: Nominal diammeter of selected conductor is not valid."),
        QStringLiteral("Error: Coated diammeter of selected conductor is not valid"),
        QStringLiteral("Select proper lamination from Tabel.2, as per Req. Window Area."),
        QStringLiteral("Error : Selected window area is invalid."),
    };
    return texts;
}

const QRegularExpression& ErrorForms() {
    static const QRegularExpression forms = [] {
        QStringList quantities;
        for (int q = 0; q <= static_cast<int>(Quantity::Inductance); ++q) {
            const std::string_view name = QuantityName(static_cast<Quantity>(q));
            quantities << QRegularExpression::escape(
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        const QString path = QRegularExpression::escape(ReportPath());
        return QRegularExpression(
            QStringLiteral("^Error: (?:[A-Z][a-z]*(?: [a-z]+)* must be a number\\.|"
                           "[A-Z][^\\r\\n]+: no (?:%1)\\.|"
                           "[^\\r\\n]+: report not saved as %2|%3)$")
                .arg(quantities.join(QLatin1Char('|')), path,
                     QRegularExpression::escape(NoHomeForReport())));
    }();
    return forms;
}

QString Describe(const DesignRecord& record) {
    QStringList fields;
    for (const auto& field : test::RecordFields) {
        fields << QStringLiteral("%1 %2")
                      .arg(QLatin1String(field.Name.data(), field.Name.size()))
                      .arg(record.*field.Member);
    }
    return fields.join(QStringLiteral(", "));
}

} // namespace

const char* PageName(Page page) {
    switch (page) {
    case Page::Rating:
        return "rating page";
    case Page::Assumptions:
        return "assumptions page";
    case Page::Conductor:
        return "conductor page";
    case Page::Window:
        return "window page";
    case Page::Result:
        return "result page";
    }
    return "no page";
}

bool ShowsItsPage(const MainWindow& window, bool helpAreaGone, QString& why) {
    QStringList shown;
    for (const QWidget* control : window.centralWidget()->findChildren<const QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !control->objectName().isEmpty()) {
            shown << control->objectName();
        }
    }
    if (helpAreaGone && shown.contains(NameOf(ControlId::Label3))) {
        why = QStringLiteral("the help area came back after the first conductor page");
        return false;
    }
    const Page page = window.CurrentPage();
    const auto& pages = Pages();
    const auto look = std::find_if(pages.begin(), pages.end(),
                                   [page](const PageLook& p) { return p.Which == page; });
    QString mismatch;
    if (!Matches(*look, shown, mismatch)) {
        why = QStringLiteral("on the %1, %2; shown: %3")
                  .arg(QLatin1String(PageName(page)), mismatch, shown.join(QLatin1Char(' ')));
        return false;
    }
    return true;
}

bool IsProgramStatusText(const QString& text) {
    return FixedTexts().contains(text) ||
           text == QStringLiteral("Completer Design is avilabel in ") + ReportPath() +
                       QStringLiteral(" file") ||
           ErrorForms().match(text).hasMatch();
}

bool IsFinishedDesign(const DesignRecord& record, QString& why) {
    const DesignRecord& r = record;
    DesignRecord again;
    const auto fail = [&](const char* step) {
        why = QStringLiteral("%1 does not accept it (%2)").arg(QLatin1String(step), Describe(r));
        return false;
    };
    if (!ProposeTurnsPerVolt(again, r.RatedVoltage, r.RatedCurrent, r.RatedFrequency).Accepted()) {
        return fail("the rating");
    }
    if (!SizeCoreAndWinding(again, r.TurnsPerVolt, r.MaxFluxDensity, r.StackingFactor,
                            r.CurrentDensity, r.AirGapCount)
             .Accepted()) {
        return fail("the sizing");
    }
    // A finished design goes on only with an accepted nominal diameter.
    if (!AcceptNominalDiameter(again, r.NominalDiameter).Accepted() ||
        !AcceptCoatedDiameter(again, r.CoatedDiameter).Accepted()) {
        return fail("the conductor step");
    }
    if (!AcceptWindowArea(again, r.SelectedWindowArea).Accepted()) {
        return fail("the window area step");
    }
    for (const auto& field : test::RecordFields) {
        if (std::memcmp(&(again.*field.Member), &(r.*field.Member), sizeof(double)) != 0) {
            why = QStringLiteral("the stages give %1 = %2 from its inputs, it holds %3")
                      .arg(QLatin1String(field.Name.data(), field.Name.size()))
                      .arg(again.*field.Member)
                      .arg(r.*field.Member);
            return false;
        }
    }
    return true;
}

bool ShowsItsRecord(const MainWindow& window, Page page, QString& why) {
    const DesignRecord& r = window.Record();
    const auto* label15 = window.findChild<const QLabel*>(NameOf(ControlId::Label15));
    const auto* text7 = window.findChild<const QLineEdit*>(NameOf(ControlId::Text7));
    QString shown, expected;
    switch (page) {
    case Page::Conductor:
        shown = label15->text();
        expected = NumberToText(r.CalculatedDiameter);
        break;
    case Page::Window:
        shown = label15->text();
        expected = NumberToText(r.RequiredWindowArea);
        break;
    case Page::Result:
        shown = text7->text();
        expected = NumberToText(r.Inductance);
        break;
    default:
        return true;
    }
    if (shown != expected) {
        why = QStringLiteral("the %1 shows %2 where its record holds %3")
                  .arg(QLatin1String(PageName(page)), shown, expected);
        return false;
    }
    return true;
}

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace halvory::robustness
