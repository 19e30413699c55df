// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/faces.h"

#include <QFontDatabase>

namespace halvory {
namespace {

// QFontDatabase names a family that two foundries ship as "Family [Foundry]".
bool IsInstalled(const QString& family, const QStringList& installed) {
    const QString withFoundry = family + QStringLiteral(" [");
    for (const QString& one : installed) {
        if (one.compare(family, Qt::CaseInsensitive) == 0 ||
            one.startsWith(withFoundry, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace

const QStringList& PlainFaces() {
    static const QStringList faces{QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("Microsoft Sans Serif"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                   QStringLiteral("DejaVu Sans")};
    return faces;
}

const QStringList& NarrowFaces() {
    static const QStringList faces{
        QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("Liberation Sans")};
    return faces;
}

const QStringList& TitleCapitalFaces() {
    // Palatino's capitals (P052) come nearest to inscriptional ones.
    static const QStringList faces{
        QStringLiteral("Lithograph"),       QStringLiteral("P052"),
        QStringLiteral("URW Bookman"),      QStringLiteral("C059"),
        QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    return faces;
}

QFont InstalledFace(const QStringList& families, QFont::StyleHint hint, double points, bool bold) {
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (IsInstalled(family, installed)) {
            font.setFamily(family);
            break;
        }
    }
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont TextBoxFace() {
    return InstalledFace(NarrowFaces(), QFont::SansSerif, 9);
}

} // namespace halvory
