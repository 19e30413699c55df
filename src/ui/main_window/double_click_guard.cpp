// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/double_click_guard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace halvory {

DoubleClickGuard::DoubleClickGuard(QWidget& window) : QObject(&window), window_(window) {
    // The window's own events pass here once it has a native window, before
    // it routes them to its controls.
    window_.installEventFilter(this);
}

void DoubleClickGuard::Watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &window_) {
            if (window_.windowHandle() != handle_) {
                if (handle_) {
                    handle_->removeEventFilter(this);
                }
                handle_ = window_.windowHandle();
                if (handle_) {
                    handle_->installEventFilter(this);
                }
            }
        } else if (lastMouse_) {
            shownAt_.insert(watched, *lastMouse_);
        } else {
            shownAt_.remove(watched);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return watched == handle_ && Filter(*static_cast<const QMouseEvent*>(event));
    default:
        return false;
    }
}

bool DoubleClickGuard::Filter(const QMouseEvent& event) {
    const bool drop = event.type() == QEvent::MouseButtonRelease ? dropping_ : JustShown(event);
    if (event.type() != QEvent::MouseButtonRelease) {
        dropping_ = drop;
    } else if (event.buttons() == Qt::NoButton) {
        dropping_ = false;
    }
    lastMouse_ = event.timestamp();
    return drop;
}

bool DoubleClickGuard::JustShown(const QMouseEvent& press) const {
    const QWidget* target = window_.childAt(press.position().toPoint());
    const auto shown = shownAt_.constFind(target);
    if (shown == shownAt_.constEnd() || !target->isVisible()) {
        return false;
    }
    // A clock that went back (another source of events, or one that wrapped
    // round) tells nothing: the press counts.
    const quint64 now = press.timestamp();
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return now >= *shown && now - *shown < interval;
}

} // namespace halvory
