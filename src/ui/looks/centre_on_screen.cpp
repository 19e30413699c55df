// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/centre_on_screen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace halvory {
namespace {

bool FrameKnown(const QWidget& window) {
    return window.frameGeometry().size() != window.size();
}

// Centres a shown window once its frame is known: the window manager frames
// it and moves it into the frame, which Qt tells as a move.
class CentreWhenFramed final : public QObject {
public:
    explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            FrameKnown(window_)) {
            window_.removeEventFilter(this);
            CentreOnScreen(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void CentreOnceFramed(QWidget& window) {
    CentreOnScreen(window);
    if (!FrameKnown(window)) {
        new CentreWhenFramed(window);
    }
}

void SetOuterSize(QWidget& window, const QSize& outer) {
    // Before the window is first shown the frame is not known and counts as none.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.setFixedSize(outer - frame);
}

} // namespace halvory
