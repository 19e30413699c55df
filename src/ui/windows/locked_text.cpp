// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/locked_text.h"

#include "ui/looks/faces.h"

#include <QPlainTextEdit>

namespace halvory {

// Locks a text box, gives it its face and joins an array of lines into its text. Both windows set
// the box up in their constructors, before they give it face and text.
void SetUpLockedText(QPlainTextEdit& box, const QRect& place) {
    box.setObjectName(QStringLiteral("Text1"));
    box.setGeometry(place);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setReadOnly(true);
    // Stands after setReadOnly, which replaces the interaction flags itself and would drop the
    // selection by keyboard.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setUndoRedoEnabled(false);
}

void SetLockedTextFace(QPlainTextEdit& box) {
    box.setFont(TextBoxFace());
}

QString WithCrLf(std::span<const char* const> lines) {
    QString text;
    for (const char* line : lines) {
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace halvory
