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

// Made with the stamping table's extent, the larger, so that the first load
// finds every cell it replaces.
QWidget* CreateGrid(QWidget* surface, const QRect& place) {
    const ReferenceTable& larger = StampingTable();
    auto* grid = new ReferenceGrid(larger.RowCount(), larger.ColumnCount(), surface);
    grid->setGeometry(place);
    // In front means opaque: the frame is drawn one device pixel wide, and at
    // twice the scale the buttons beneath would show through its other half.
    grid->setAutoFillBackground(true);
    return grid;
}

// The sketch keeps its own size, which its place gives in twips.
QWidget* CreateSketch(QWidget* surface, const QRect& place) {
    auto* sketch = new StampingSketch(surface);
    sketch->move(place.topLeft());
    return sketch;
}

// The sketch is drawn at its own size: its place in the table says the same.
static_assert(Px(EntryOf(ControlId::Image1).At.Width) == StampingSketch::Width &&
              Px(EntryOf(ControlId::Image1).At.Height) == StampingSketch::Height);

// Column widths of the stamping table, in twips, from "No" to "Remark".
constexpr auto StampingColumnWidths =
    std::to_array<int>({500, 1000, 1200, 1200, 1200, 1200, 2000, 4000});
static_assert(static_cast<int>(StampingColumnWidths.size()) == Column(StampingColumn::Remark) + 1,
              "a width for every column of the stamping table");
// Each column of the wire table is at least this wide, in twips, and as wide
// as its heading, so that the long headings can be read whole.
constexpr int WireColumnWidth = 1563;

template <std::size_t... I>
std::array<QLabel*, sizeof...(I)> Letters(const Controls& controls, std::index_sequence<I...>) {
    return {controls.Get<control_table::SketchLetters[I]>()...};
}

} // namespace

QWidget* TableViewer::CreateControl(QWidget* surface, const ControlEntry& entry,
                                    const QRect& place) {
    return entry.Style == Look::Grid ? CreateGrid(surface, place) : CreateSketch(surface, place);
}

TableViewer::TableViewer(const Controls& controls, QObject* parent)
    : QObject(parent), Label1(controls.Get<ControlId::Label1>()), EI(controls.Get<ControlId::EI>()),
      Command1(controls.Get<ControlId::Command1>()), Command2(controls.Get<ControlId::Command2>()),
      Image1(controls.Get<ControlId::Image1>()),
      Label2(Letters(controls, std::make_index_sequence<control_table::SketchLetters.size()>{})) {
    // Pressed only while the grid is shown: assistive technology presses the
    // hidden buttons of the first pages too, and a table loaded there would
    // bring its title up on a page that has none. The page flow loads a table
    // by calling the switch itself.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!EI->isHidden()) {
            ShowWireTable();
        }
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (!EI->isHidden()) {
            ShowStampingTable();
        }
    });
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
