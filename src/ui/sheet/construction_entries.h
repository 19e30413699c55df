// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/construction.h"

#include <QString>
#include <QWidget>

#include <array>
#include <variant>

class QLineEdit;

namespace halvory {

// The build sheet's construction assumptions, an entry each with its caption
// and unit, in the user's locale. Every edit is told at once; what the entries
// hold is read as a whole.
class ConstructionEntries final : public QWidget {
    Q_OBJECT
public:
    explicit ConstructionEntries(QWidget* parent = nullptr);

    // Writes the assumptions into the entries, as number_text.h writes numbers.
    void Show(const Construction& construction);

    // The assumptions the entries hold, or, where one holds no number, what
    // the status bar says of it.
    std::variant<Construction, QString> Read() const;

    static constexpr std::size_t Count = ConstructionFields.size();
    // In the order of ConstructionFields.
    const std::array<QLineEdit*, Count>& Entries() const { return entries_; }

Q_SIGNALS:
    void Edited();

private:
    std::array<QLineEdit*, Count> entries_{};
};

} // namespace halvory
