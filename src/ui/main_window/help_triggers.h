// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace halvory {

// The three ways the main window opens the help window: F1, wherever the focus
// is in the program while the main window is open; a double-click on the
// window's bare surface, where no control lies; and a click on the help area
// behind the left part of the first two pages.
class HelpTriggers final : public QObject {
    Q_OBJECT
public:
    HelpTriggers(QWidget* window, QWidget* surface, QWidget* helpArea,
                 std::function<void()> showHelp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsBareDoubleClick(QObject* watched, QEvent* event) const;
    bool IsHelpAreaClick(QObject* watched, QEvent* event) const;

    QWidget* const surface_;
    QWidget* const helpArea_;
    const std::function<void()> showHelp_;
};

} // namespace halvory
