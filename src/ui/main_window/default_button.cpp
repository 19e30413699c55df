// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/default_button.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace halvory {
namespace {

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// An access key whose button is hidden reaches the box as a plain letter;
// no number is typed with Alt, so such a key is dropped, not typed.
bool IsUnmatchedAccessKey(const QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::KeyPress || qobject_cast<const QLineEdit*>(watched) == nullptr) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = static_cast<const QKeyEvent*>(event)->modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

} // namespace

DefaultButton::DefaultButton(QObject* parent) : QObject(parent) {}

void DefaultButton::WatchBox(QLineEdit* box) {
    box->installEventFilter(this);
}

void DefaultButton::Bind(QLineEdit* box, QPushButton* button) {
    WatchBox(box);
    connect(box, &QLineEdit::textChanged, this, [this, button] { current_ = button; });
}

void DefaultButton::WatchButton(QPushButton* button) {
    button->installEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
    if (IsUnmatchedAccessKey(watched, event)) {
        return true;
    }
    // An access key presses its button at once, as Enter does. Qt's own press
    // is animated and clicks a tenth of a second later, when a quick hand may
    // have changed the page: "&save" would then write the report of a design
    // just cleared by "&New", and "&Clear" empty a rating already taken.
    if (event->type() == QEvent::Shortcut) {
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            button->click();
            return true;
        }
    }
    if (!IsEnter(event)) {
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        button->click();
    } else {
        PressCurrent();
    }
    return true;
}

void DefaultButton::PressCurrent() {
    // The Enter buttons lie out of sight but count as shown until hidden.
    if (current_ != nullptr && current_->isVisibleTo(current_->window()) && current_->isEnabled()) {
        current_->click();
    }
}

} // namespace halvory
