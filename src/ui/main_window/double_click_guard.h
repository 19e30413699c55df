// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <optional>

class QAbstractButton;
class QMouseEvent;
class QWidget;
class QWindow;

namespace halvory {

// A double-click takes one step. The pages put their buttons where the last
// page's were (">>>" over ">>>", "&Clear" under "<<<"), so the second half of
// a double-click would land on a button the designer has not yet seen. A
// mouse press on a watched button shown less than the platform's double-click
// interval before does nothing: the press and its release are dropped before
// the window routes them, so the button neither clicks nor takes the focus.
// Keys, access keys and presses in code are not touched.
//
// The time is that of the mouse events themselves, the clock by which Qt
// tells a double-click: a button counts as shown at the time of the last
// mouse event the window had when it appeared.
class DoubleClickGuard final : public QObject {
    Q_OBJECT
public:
    // Guards the buttons of this top-level window.
    explicit DoubleClickGuard(QWidget& window);

    void Watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Filter(const QMouseEvent& event);
    bool JustShown(const QMouseEvent& press) const;

    QWidget& window_;
    QPointer<QWindow> handle_;
    std::optional<quint64> lastMouse_;
    QHash<const QObject*, quint64> shownAt_;
    bool dropping_ = false; // from a dropped press until its buttons are let go
};

} // namespace halvory
