#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace halvory {

// Form2, "How To Use": a read-only text that explains the design procedure.
// The main window creates it hidden at start and shows it on F1, on a
// double-click on its bare surface and on a click on its help area.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window, not modal; if it is shown already it comes to the front.
    void ShowHelp();

    QPlainTextEdit* const Text1;
};

} // namespace halvory
