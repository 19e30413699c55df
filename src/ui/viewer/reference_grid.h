// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

#include <functional>
#include <string_view>

namespace halvory {

class DrawAhead;
class ReferenceTable;

// A text of the reference tables as Qt holds it.
QString TableText(std::string_view text);

// The grid EI of the table viewer: a read-only QTableWidget that shows one
// reference table at a time and replaces it as a whole.
//
// Two things keep a switch of tables quick, as the designer switches often
// while choosing. A load is laid out and painted once: a plain QTableView
// answers each new column width on a timer of its own and finishes a deferred
// layout at its next paint, each followed by another paint of the whole
// grid. And each cell is drawn from a text laid out once: the tables never
// change, while Qt's own delegate shapes every visible cell's text anew at
// every paint.
class ReferenceGrid final : public QTableWidget {
    Q_OBJECT
public:
    ReferenceGrid(int rows, int columns, QWidget* parent);

    // The width in pixels that a column takes, from its index and the width
    // its heading needs.
    using ColumnWidth = std::function<int(int column, int headingWidth)>;

    // Replaces everything the grid holds by the table: its extent, every
    // heading and every cell, so nothing of the table shown before can
    // remain. The table opens at its top-left corner, wherever the other was
    // scrolled.
    void Load(const ReferenceTable& table, const ColumnWidth& widthOf);

    // Lays the grid out as it stands, its headings measured, so that the
    // first table loaded does not wait for it.
    void LayOutAhead();

    // Draws the table's headings and cells once as the grid will, so that
    // its first showing finds the texts laid out and their glyphs cached.
    void DrawAhead(const ReferenceTable& table, halvory::DrawAhead& drawing) const;

private:
    QAbstractItemDelegate* delegate_ = nullptr;
};

} // namespace halvory
