// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <span>

class QPlainTextEdit;
class QRect;

namespace halvory {

// The text boxes of the help and the disclaimer: several lines with a
// vertical scroll bar, named Text1; locked, so that the text can be read,
// selected and scrolled, with the mouse or the keyboard, but not changed.
void SetUpLockedText(QPlainTextEdit& box, const QRect& place);

// Their face, the narrow face of faces.h: a font of its own to load, which a
// box that may never be shown takes when it first is.
void SetLockedTextFace(QPlainTextEdit& box);

// The lines as one text, each of them ending in CR LF, as those boxes keep it.
QString WithCrLf(std::span<const char* const> lines);

} // namespace halvory
