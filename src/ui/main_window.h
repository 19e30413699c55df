#pragma once

#include "engine/design_record.h"
#include "report/report_opener.h"

#include <QMainWindow>

namespace halvory {

// ch1, the program's working window, in which a whole design is done.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ReportOpener& opener, QWidget* parent = nullptr);

private:
    ReportOpener& opener_;
    DesignRecord record_;
};

} // namespace halvory
