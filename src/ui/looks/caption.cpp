// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/caption.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

namespace halvory {
namespace {

// The size of the label's place, kept for SetCaption.
constexpr char PlaceSizeProperty[] = "halvoryPlaceSize";

} // namespace

void PlaceLabel(QLabel* label, const QRect& place) {
    label->setGeometry(place);
    label->setProperty(PlaceSizeProperty, place.size());
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    const QFontMetrics metrics(label->font());
    // One pixel more than the advance: at a fractional scale the last glyph
    // may reach into the next pixel.
    const QSize needed(metrics.horizontalAdvance(caption) + 1, metrics.height());
    label->resize(label->property(PlaceSizeProperty).toSize().expandedTo(needed));
}

QRect PlaceOf(const QLabel* label) {
    return {label->pos(), label->property(PlaceSizeProperty).toSize()};
}

} // namespace halvory
