// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sheet/sheet_figures.h"

#include "engine/build_sheet_fields.h"
#include "report/build_sheet_figures.h"
#include "ui/looks/accessible.h"

#include <QHeaderView>

namespace halvory {

SheetFigures::SheetFigures(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("Figures"));
    Describe(this, QStringLiteral("Figures of the build sheet"),
             QStringLiteral("Each quantity of the sheet with its value and unit."));
    setColumnCount(3);
    setRowCount(static_cast<int>(BuildSheetFields.size()));
    setHorizontalHeaderLabels(
        {QStringLiteral("Quantity"), QStringLiteral("Value"), QStringLiteral("Unit")});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab comes into the table and goes on out of it; the arrows move within.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    for (const BuildSheetField& field : BuildSheetFields) {
        const int row = static_cast<int>(field.Quantity);
        setItem(row, Quantity, new QTableWidgetItem(BuildQuantityCaption(field.Quantity)));
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, Value, value);
        setItem(row, Unit, new QTableWidgetItem(BuildQuantityUnit(field.Quantity)));
    }
    setColumnWidth(Quantity, 190);
    setColumnWidth(Value, 150);
}

void SheetFigures::Show(const BuildSheet* sheet) {
    for (const BuildSheetField& field : BuildSheetFields) {
        const int row = static_cast<int>(field.Quantity);
        item(row, Value)
            ->setText(sheet != nullptr ? BuildQuantityText(*sheet, field.Quantity) : QString());
    }
}

} // namespace halvory
