// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "ui/controls/controls.h"
#include "ui/looks/twips.h"
#include "ui/main_window/page.h"
#include "ui/main_window/page_looks.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace halvory {

class DrawAhead;
class StatusBar;
class TableViewer;

// The window's client area at start, and its outer size once the reference
// tables are in view.
inline constexpr QSize StartClientSize = TwipsSize(5505, 6630);
inline constexpr QSize TablesOuterSize = TwipsSize(11500, 8000);

struct WindowParts {
    QWidget& Window;
    // Every control, the table viewer's once they are built.
    const Controls& C;
    // The table viewer, made at its first need (MainWindow::Viewer).
    std::function<TableViewer&()> Viewer;
    StatusBar& Status;
};

// Moves the focus to a control, unless it is hidden or disabled; a box's text
// is selected, as when Tab brings the focus.
void FocusOn(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);

// The five pages are not widgets of their own: one fixed set of controls is
// shown, hidden, re-captioned and moved. Show applies one page's look
// (page_looks.h) to every control, so that a control the page does not name is
// hidden on it and shows the control table's caption and place. It computes
// nothing: the numbers shown come from the record.
class Pages {
public:
    explicit Pages(const WindowParts& parts);

    void Show(Page page, const DesignRecord& record, Visit visit);

    // Draws what the page shows of its own (its controls as they stand, and
    // its table) once, out of sight, so that its first showing in the process
    // finds the faces and glyphs it needs ready.
    void DrawAhead(Page page, halvory::DrawAhead& drawing) const;

private:
    void SetVisible(const ControlSet& shown, bool showing) const;
    void Restyle(Page page, const DesignRecord& record, Visit visit) const;
    void Size(const OwnLook& look);

    const WindowParts parts_;
    // The differences of each page, in the order they apply.
    std::array<std::vector<const Difference*>, PageCount> differences_;
    std::optional<bool> tables_; // the size of the page shown last
};

} // namespace halvory
