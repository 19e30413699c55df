// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace halvory {

// Form1: the borderless disclaimer shown, centred, when the main window
// closes. A click on it outside its text, or closing it from the keyboard,
// asks for the end of the program; the request is made once, however many
// clicks and closes follow while the program ends.
class DisclaimerWindow final : public QWidget {
    Q_OBJECT
public:
    explicit DisclaimerWindow(QWidget* parent = nullptr);

    // Centres the window on the screen and shows it, not modal.
    void ShowCentred();

    // The disclaimer as its text box holds it, every line ending in CR LF.
    static const QString& DisclaimerText();

Q_SIGNALS:
    void EndRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public:
    QLabel* const Label1;
    QPlainTextEdit* const Text1;
    QLabel* const Label2;
    QLabel* const Label3;

private:
    void RequestEnd();

    bool endRequested_ = false;
};

} // namespace halvory
