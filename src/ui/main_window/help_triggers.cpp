// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/help_triggers.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

namespace halvory {

HelpTriggers::HelpTriggers(QWidget* window, QWidget* surface, QWidget* helpArea,
                           std::function<void()> showHelp)
    : QObject(window), surface_(surface), helpArea_(helpArea), showHelp_(std::move(showHelp)) {
    // A shortcut is seen before any control gets the key, in every window of
    // the program, and only while the main window is shown: once it has
    // closed, the help can no longer be asked for.
    auto* f1 = new QShortcut(
        QKeySequence(Qt::Key_F1), window, this, [this] { showHelp_(); }, Qt::ApplicationShortcut);
    f1->setAutoRepeat(false);
    surface_->installEventFilter(this);
    helpArea_->installEventFilter(this);
}

bool HelpTriggers::eventFilter(QObject* watched, QEvent* event) {
    if (IsBareDoubleClick(watched, event) || IsHelpAreaClick(watched, event)) {
        showHelp_();
    }
    return false;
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
