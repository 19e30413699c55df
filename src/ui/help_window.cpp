/*
 * Builds the help text's top-level window and brings it forward on request.
 */
#include "ui/help_window.h"

#include <QPlainTextEdit>

namespace halvory {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Text1(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("How To Use"));
}

void HelpWindow::ShowHelp() {
    show();
    // show() alone does nothing for a window already visible behind another.
    raise();
    activateWindow();
}

} // namespace halvory
