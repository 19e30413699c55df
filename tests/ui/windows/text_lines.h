// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>

namespace halvory {

// The lines a text box holds, one per block; a CR LF that ends the last line
// leaves one empty block after it.
inline QStringList ShownLines(const QPlainTextEdit& box) {
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text());
    }
    return lines;
}

// The lines of a text box that its width breaks in two or more.
inline QStringList BrokenLines(const QPlainTextEdit& box) {
    QStringList broken;
    QAbstractTextDocumentLayout* layout = box.document()->documentLayout();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        if (block.layout()->lineCount() > 1) {
            broken.push_back(block.text());
        }
    }
    return broken;
}

} // namespace halvory
