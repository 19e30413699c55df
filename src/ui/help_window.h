#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace halvory {

// Form2, "How To Use": a read-only text that explains the design procedure.
// The main window creates it hidden at start and shows it on F1, on a
// double-click on its bare surface and on a click on its help area. Closing
// it only hides it; shown again, it starts afresh from the top of its text.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window, not modal; if it is shown already it comes to the front.
    void ShowHelp();

    // The help text as the window holds it, every line ending in CR LF.
    static const QString& HelpText();

    QPlainTextEdit* const Text1;

private:
    void LoadText();
};

} // namespace halvory
