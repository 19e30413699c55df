// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QStatusBar>

#include <functional>

class QLabel;
class QTimer;

namespace halvory {

// StatusBar1: three panels along the bottom of the main window, in this order:
// the time and the date, in the locale's short formats and kept current by the
// bar itself, and the "info" panel, which carries every prompt and message of
// the program. A status text stays until the next one replaces it. The bar
// never uses QStatusBar's own message, which would hide the panels. The bar's
// narrow face and clock panels just as wide as their texts leave room for
// every fixed text of the program whole, on the narrow first pages too; a
// longer one (a stage's explanation, a long report path) ends in "…" and is
// shown whole as the panel's tool tip. Each status text is told to assistive
// technology as it is set, whole. The clock panels read the time from the
// clock they are given, the system's unless a test gives its own.
class StatusBar final : public QStatusBar {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    static QDateTime SystemClock();

    explicit StatusBar(QWidget* parent = nullptr, Clock clock = SystemClock);

    void SetStatusText(const QString& text);
    QString StatusText() const;

    QLabel* const Time;
    QLabel* const Date;
    QLabel* const Info;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowClock();
    void Announce();
    void FitStatusText();

    QString text_;
    const Clock now_;
    QTimer* const clock_;
};

} // namespace halvory
