// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/centre_on_screen.h"

#include <QScreen>
#include <QWidget>

namespace halvory {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.left() + (area.width() - outer.width()) / 2,
                area.top() + (area.height() - outer.height()) / 2);
}

void SetOuterSize(QWidget& window, const QSize& outer) {
    // Before the window is first shown the frame is not known and counts as none.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.setFixedSize(outer - frame);
}

} // namespace halvory
