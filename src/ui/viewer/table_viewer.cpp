// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/viewer/table_viewer.h"

#include "data/reference_table.h"
#include "ui/looks/accessible.h"
#include "ui/looks/caption.h"
#include "ui/looks/faces.h"
#include "ui/looks/twips.h"
#include "ui/start_up/draw_ahead.h"
#include "ui/viewer/reference_grid.h"
#include "ui/viewer/stamping_sketch.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace halvory {
namespace {

// "PosterBodoni BT", the display face of the title, and close ones Debian has.
const QStringList TitleFaces{QStringLiteral("PosterBodoni BT"), QStringLiteral("C059"),
                             QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif"),
                             QStringLiteral("Liberation Serif")};

// Column widths of the stamping table, in twips, from "No" to "Remark".
constexpr std::array<int, 8> StampingColumnWidths{500, 1000, 1200, 1200, 1200, 1200, 2000, 4000};
// Each column of the wire table is at least this wide, in twips, and as wide
// as its heading, so that the long headings can be read whole.
constexpr int WireColumnWidth = 1563;

// Places on the main window, in twips: left, top, width, height.
constexpr QRect TitlePlace = TwipsRect(3840, 240, 7455, 375);
constexpr QRect GridPlace = TwipsRect(3960, 840, 6855, 3255);
constexpr QRect WireButtonPlace = TwipsRect(9600, 1560, 255, 375);
constexpr QRect StampingButtonPlace = TwipsRect(9600, 1920, 255, 375);
constexpr QPoint SketchPlace = TwipsPoint(120, 360);
constexpr QSize LetterSize = TwipsSize(375, 375);

// The letters over the sketch, naming the stamping table's columns A to E by
// the dimensions they stand beside.
struct Letter {
    const char* caption;
    QPoint place;
    const char* dimension; // what assistive technology says the letter marks
};
constexpr std::array<Letter, 7> Letters{{
    {"A", TwipsPoint(1845, 2240), "Width of the centre limb"},
    {"B", TwipsPoint(1850, 3360), "Overall width of the lamination"},
    {"C", TwipsPoint(1120, 2020), "Overall height of the lamination"},
    {"D", TwipsPoint(600, 2250), "Width of the left outer limb"},
    {"E", TwipsPoint(1850, 1000), "Depth of the I piece"},
    {"E", TwipsPoint(2550, 3000), "Depth of the back of the E"},
    {"D", TwipsPoint(3100, 2250), "Width of the right outer limb"},
}};

template <std::size_t... I>
std::array<QLabel*, sizeof...(I)> MakeLetters(QWidget* surface, std::index_sequence<I...>) {
    return {new QLabel(QString::fromLatin1(Letters[I].caption), surface)...};
}

} // namespace

TableViewer::TableViewer(QWidget* surface)
    : QObject(surface), Label1(new QLabel(surface)), EI(new ReferenceGrid(28, 8, surface)),
      Command1(new QPushButton(QStringLiteral(">>"), surface)),
      Command2(new QPushButton(QStringLiteral("<<"), surface)), Image1(new StampingSketch(surface)),
      Label2(MakeLetters(surface, std::make_index_sequence<Letters.size()>{})) {
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title = InstalledFace(TitleFaces, QFont::Serif, 14.25);
    title.setUnderline(true);
    Label1->setFont(title);
    PlaceLabel(Label1, TitlePlace);

    EI->setObjectName(QStringLiteral("EI"));
    EI->setGeometry(GridPlace);
    // In front means opaque: the frame is drawn one device pixel wide, and at
    // twice the scale the buttons beneath would show through its other half.
    EI->setAutoFillBackground(true);

    Describe(EI, QStringLiteral("Reference table"), QStringLiteral("No table loaded yet."));

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(WireButtonPlace);
    Describe(Command1, QStringLiteral("Show wire table"),
             QStringLiteral("Shows table 1, wound copper wire, in the grid."));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(StampingButtonPlace);
    Describe(Command2, QStringLiteral("Show stamping table"),
             QStringLiteral("Shows table 2, E-I stampings, in the grid."));
    // The grid lies in front of the switch buttons, which are reached by Tab only.
    EI->raise();
    QWidget::setTabOrder(EI, Command1);
    QWidget::setTabOrder(Command1, Command2);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(SketchPlace);
    Describe(Image1, QStringLiteral("Sketch of an E-I lamination"),
             QStringLiteral(
                 "The letters A to E mark the dimensions of the stamping table's columns A to E."));
    const QFont letterFont = InstalledFace(PlainFaces(), QFont::SansSerif, 12, true);
    for (std::size_t i = 0; i < Label2.size(); ++i) {
        QLabel* letter = Label2[i];
        letter->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Describe(letter, QString::fromLatin1(Letters[i].caption),
                 QString::fromLatin1(Letters[i].dimension));
        letter->setGeometry({Letters[i].place, LetterSize});
        letter->setFont(letterFont);
        QPalette palette = letter->palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        letter->setPalette(palette);
        letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        letter->raise();
    }

    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(EI), static_cast<QWidget*>(Command1),
          static_cast<QWidget*>(Command2), static_cast<QWidget*>(Image1)}) {
        w->hide();
    }
    for (QLabel* letter : Label2) {
        letter->hide();
    }
    connect(Command1, &QPushButton::clicked, this, &TableViewer::ShowWireTable);
    connect(Command2, &QPushButton::clicked, this, &TableViewer::ShowStampingTable);
}

void TableViewer::DrawAhead(halvory::DrawAhead& drawing) const {
    const ReferenceTable& table = WireTable();
    drawing.Text(Label1->font(), TableText(table.Title()));
    EI->DrawAhead(table, drawing);
}

void TableViewer::ShowWireTable() {
    const ReferenceTable& table = WireTable();
    ShowTitle(table, WireTitleLeft);
    Describe(
        EI, QStringLiteral("Wound copper wire table"),
        QStringLiteral(
            "Table 1: choose a conductor at least as thick as the required diameter, then type "
            "its nominal and coated diameters."));
    SetSwitchButtons(Command1);
    EI->Load(table, [](int /*column*/, int headingWidth) {
        return std::max(Px(WireColumnWidth), headingWidth);
    });
}

void TableViewer::ShowStampingTable() {
    const ReferenceTable& table = StampingTable();
    ShowTitle(table, StampingTitleLeft);
    Describe(
        EI, QStringLiteral("E-I stamping table"),
        QStringLiteral(
            "Table 2: choose a lamination whose window area is at least the required one, then "
            "type its window area."));
    SetSwitchButtons(Command2);
    EI->Load(table, [](int column, int /*headingWidth*/) {
        return Px(StampingColumnWidths.at(static_cast<std::size_t>(column)));
    });
}

// The new title is painted in the same frame as the grid it names. Nothing
// can reach the screen before the switch ends, so an immediate repaint would
// show nothing sooner; it would only flush everything else pending with it
// and paint the window twice.
void TableViewer::ShowTitle(const ReferenceTable& table, int leftTwips) {
    Label1->show();
    Label1->move(Px(leftTwips), Label1->y());
    SetCaption(Label1, TableText(table.Title()));
    Label1->update();
}

// Which table is loaded is told by the disabled button. A button that had the
// focus when pressed from the keyboard hands it to the grid, to read the table
// just loaded, rather than to whatever follows in the tab order.
void TableViewer::SetSwitchButtons(QPushButton* loadedTable) {
    QPushButton* other = loadedTable == Command1 ? Command2 : Command1;
    const bool hadFocus = loadedTable->hasFocus();
    other->setEnabled(true);
    if (hadFocus && EI->isVisible()) {
        EI->setFocus(Qt::TabFocusReason);
    }
    loadedTable->setEnabled(false);
}

} // namespace halvory
