/*
 * Shows a frameless window and reports when the user is done with it. A mouse release and a close
 * both emit EndRequested, so a receiver that closes the window in answer hears the signal again.
 */
#include "ui/disclaimer_window.h"

#include "ui/centre_on_screen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace halvory {

DisclaimerWindow::DisclaimerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Label1(new QLabel(this)),
      Text1(new QPlainTextEdit(this)), Label2(new QLabel(this)), Label3(new QLabel(this)) {
    setObjectName(QStringLiteral("Form1"));
}

void DisclaimerWindow::ShowCentred() {
    // Moved while still hidden, so it does not jump into place.
    CentreOnScreen(*this);
    show();
}

void DisclaimerWindow::mouseReleaseEvent(QMouseEvent*) {
    Q_EMIT EndRequested();
}

void DisclaimerWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT EndRequested();
}

bool DisclaimerWindow::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}

} // namespace halvory
