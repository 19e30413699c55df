// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace halvory {

// Form2, "How To Use": a read-only text that explains the design procedure.
// The main window creates it hidden at start and shows it on F1, on a
// double-click on its bare surface and on a click on its help area. Closing
// it only hides it; shown again, it starts afresh from the top of its text.
// Its text box takes its face and its text at the window's first showing.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window, not modal; if it is shown already it comes to the front.
    void ShowHelp();

    // The help text as the window holds it, every line ending in CR LF.
    static const QString& HelpText();

    QPlainTextEdit* const Text1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadText();

    bool furnished_ = false; // the text box's face and text, given at the first showing
};

} // namespace halvory
