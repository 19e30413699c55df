// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sheet/construction_entries.h"

#include "engine/enum_table.h"
#include "report/number_text.h"
#include "report/status_texts.h"
#include "ui/looks/accessible.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace halvory {
namespace {

struct Entry {
    double Construction::*Member;
    const char* Caption; // with its access key
    const char* Unit;    // UTF-8
    const char* Field;   // as a message names it
    const char* Spoken;  // what assistive technology calls the entry
};

// In the order of ConstructionFields, which the check below holds them to.
constexpr auto Rows = std::to_array<Entry>({
    {&Construction::LaminationThickness, "&Lamination thickness:", "mm", "Lamination thickness",
     "Lamination thickness in mm"},
    {&Construction::FormerWall, "&Former wall:", "mm", "Former wall", "Former wall in mm"},
    {&Construction::EndClearance, "&End clearance:", "mm at each end", "End clearance",
     "End clearance in mm at each end of the traverse"},
    {&Construction::TopClearance, "&Top clearance:", "mm to the outer limb", "Top clearance",
     "Top clearance in mm between the last layer and the outer limb"},
    {&Construction::LayerInsulation, "&Insulation between layers:", "mm",
     "Insulation between layers", "Insulation between layers in mm"},
    {&Construction::SteelLoss, "Steel l&oss:", "W/kg at 1.5 T, 50 Hz", "Steel loss",
     "Steel loss in watts per kilogram at 1.5 tesla and 50 hertz"},
    {&Construction::Ambient, "&Ambient:", "°C", "Ambient",
     "Ambient temperature in degrees Celsius"},
    {&Construction::TemperatureLimit, "Temperature li&mit:", "°C", "Temperature limit",
     "Temperature limit of the insulation in degrees Celsius"},
});

constexpr bool InFieldOrder() {
    if (Rows.size() != ConstructionFields.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (Rows[i].Member != ConstructionFields[i].Member) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "an entry for every assumption, in the order of their names");

} // namespace

ConstructionEntries::ConstructionEntries(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const Construction defaults;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const Entry& row = Rows[i];
        auto* caption = new QLabel(QString::fromUtf8(row.Caption), this);
        auto* entry = new QLineEdit(this);
        auto* unit = new QLabel(QString::fromUtf8(row.Unit), this);
        caption->setBuddy(entry);
        entry->setObjectName(
            QString::fromLatin1(ConstructionFields[i].Name.data(),
                                static_cast<qsizetype>(ConstructionFields[i].Name.size())));
        Describe(entry, QString::fromUtf8(row.Spoken),
                 QStringLiteral("Assumed %1 unless changed; the sheet is worked out again at each "
                                "change.")
                     .arg(NumberToText(defaults.*row.Member)));
        const int line = static_cast<int>(i);
        grid->addWidget(caption, line, 0);
        grid->addWidget(entry, line, 1);
        grid->addWidget(unit, line, 2);
        entries_[i] = entry;
        connect(entry, &QLineEdit::textEdited, this, &ConstructionEntries::Edited);
    }
    grid->setColumnStretch(1, 1);
}

void ConstructionEntries::Show(const Construction& construction) {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        entries_[i]->setText(NumberToText(construction.*Rows[i].Member));
    }
}

std::variant<Construction, QString> ConstructionEntries::Read() const {
    Construction construction;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const std::optional<double> value = TextToNumber(entries_[i]->text());
        if (!value) {
            return status::NotANumber(QString::fromUtf8(Rows[i].Field));
        }
        construction.*Rows[i].Member = *value;
    }
    return construction;
}

} // namespace halvory
