// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_triggers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace halvory {

HelpTriggers::HelpTriggers(QWidget* window, QWidget* surface, QWidget* helpArea,
                           std::function<void()> showHelp)
    : QObject(window), window_(window), surface_(surface), helpArea_(helpArea),
      showHelp_(std::move(showHelp)) {
    // Keys go to the focused control first; only an application-wide filter
    // sees them before any control of the window does.
    qApp->installEventFilter(this);
    surface_->installEventFilter(this);
    helpArea_->installEventFilter(this);
}

bool HelpTriggers::eventFilter(QObject* watched, QEvent* event) {
    if (IsF1Release(watched, event)) {
        showHelp_();
        return true; // taken here, so it is not seen again as it travels to the parents
    }
    if (IsBareDoubleClick(watched, event) || IsHelpAreaClick(watched, event)) {
        showHelp_();
    }
    return false;
}

bool HelpTriggers::IsF1Release(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return key->key() == Qt::Key_F1 && !key->isAutoRepeat() && widget != nullptr &&
           widget->window() == window_;
}

bool HelpTriggers::IsBareDoubleClick(QObject* watched, QEvent* event) const {
    if (watched != surface_ || event->type() != QEvent::MouseButtonDblClick) {
        return false;
    }
    // A double-click on a control that does not take it travels on to the
    // surface; only one where no control lies counts.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return surface_->childAt(mouse->position().toPoint()) == nullptr;
}

bool HelpTriggers::IsHelpAreaClick(QObject* watched, QEvent* event) const {
    if (watched != helpArea_ || event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton &&
           helpArea_->rect().contains(mouse->position().toPoint());
}

} // namespace halvory
