#include "ui/main_window.h"

namespace halvory {

MainWindow::MainWindow(ReportOpener& opener, QWidget* parent)
    : QMainWindow(parent), opener_(opener) {
    setObjectName(QStringLiteral("ch1"));
    setWindowTitle(QStringLiteral("Halvory v1.2"));
}

} // namespace halvory
