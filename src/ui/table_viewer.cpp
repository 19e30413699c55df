#include "ui/table_viewer.h"

#include "ui/stamping_sketch.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace halvory {
namespace {

template <std::size_t... I>
std::array<QLabel*, sizeof...(I)> MakeLetters(QWidget* surface, std::index_sequence<I...>) {
    return {((void)I, new QLabel(surface))...};
}

} // namespace

// Placeholder: the controls exist so the main window can place and show them.
TableViewer::TableViewer(QWidget* surface)
    : QObject(surface), Label1(new QLabel(surface)), EI(new QTableWidget(29, 8, surface)),
      Command1(new QPushButton(QStringLiteral(">>"), surface)),
      Command2(new QPushButton(QStringLiteral("<<"), surface)), Image1(new StampingSketch(surface)),
      Label2(MakeLetters(surface, std::make_index_sequence<7>{})) {
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(EI), static_cast<QWidget*>(Command1),
          static_cast<QWidget*>(Command2), static_cast<QWidget*>(Image1)}) {
        w->hide();
    }
    for (QLabel* letter : Label2) {
        letter->hide();
    }
    connect(Command1, &QPushButton::clicked, this, &TableViewer::ShowWireTable);
    connect(Command2, &QPushButton::clicked, this, &TableViewer::ShowStampingTable);
}

void TableViewer::ShowWireTable() {}
void TableViewer::ShowStampingTable() {}

} // namespace halvory
