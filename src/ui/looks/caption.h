// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QRect;
class QString;

namespace halvory {

// Labels stand at places given in twips that were drawn for the designer's
// own faces; the faces here are a little wider or taller. A label is placed
// once with PlaceLabel, and every caption it is given afterwards with
// SetCaption: a caption wider or taller than the place widens or heightens the
// label, keeping its top-left corner, so that no text is ever cut off; a
// shorter caption gives the label its place's size back.
void PlaceLabel(QLabel* label, const QRect& place);
void SetCaption(QLabel* label, const QString& caption);

// The place a label was last given, whatever size its caption made it.
QRect PlaceOf(const QLabel* label);

} // namespace halvory
