// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

namespace halvory {

// The faces the small windows were drawn with are Windows faces that Debian
// does not ship; each list asks for that face first and then for close ones
// from fonts-liberation2 and fonts-urw-base35.

// "MS Sans Serif", the plain face of labels and text boxes.
const QStringList& PlainFaces();

// A narrow sans serif for the text boxes of the help and the disclaimer, so
// that each of their lines fits the box's width as one line.
const QStringList& NarrowFaces();

// "Lithograph", the engraved capitals of the disclaimer's title.
const QStringList& TitleCapitalFaces();

// A font of the first of the families that is installed, at the size asked
// for; where none is, the face the style hint leads to.
QFont InstalledFace(const QStringList& families, QFont::StyleHint hint, double points,
                    bool bold = false);

// The face of the help's and the disclaimer's text boxes: 9 points of the
// first installed narrow face.
QFont TextBoxFace();

} // namespace halvory
