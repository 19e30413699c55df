// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;

namespace halvory {

// The Enter key of the main window. Qt gives default buttons to dialogs only,
// so the window keeps its own: at most one button is the default, and Enter
// (Return or the keypad's Enter) in a watched entry box presses it, provided
// it is shown and enabled; otherwise Enter does nothing. A change of a bound
// box's text, typed or set by the program, makes the box's button the default
// until another bound box changes. Enter on a watched button that has the
// focus presses that button, and so does its access key, at once. An
// Alt+letter that presses no button is not typed into a box.
class DefaultButton final : public QObject {
    Q_OBJECT
public:
    explicit DefaultButton(QObject* parent = nullptr);

    // Enter in the box presses the default button; the box changes no default.
    void WatchBox(QLineEdit* box);
    // As WatchBox, and a change of the box's text makes the button the default.
    void Bind(QLineEdit* box, QPushButton* button);
    // Enter on the button while it has the focus presses it.
    void WatchButton(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PressCurrent();

    QPushButton* current_ = nullptr;
};

} // namespace halvory
