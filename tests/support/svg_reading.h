// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

// The drawing's SVG read back as XML, for the tests of the drawing and of the
// command line that writes it: its elements, and the lamination's outline
// measured against a stamping's dimensions.

namespace halvory::testing {

struct SvgElement {
    QString Name;
    QString Namespace;
    QXmlStreamAttributes Attributes;
    QString Text; // of a text, the title and the description

    // A number attribute; a test fails when it is none.
    double Number(const char* name) const;
    QString Fill() const { return Attributes.value(QStringLiteral("fill")).toString(); }
};

struct SvgDocument {
    SvgElement Root;
    std::vector<SvgElement> Elements; // below the root, in order

    std::vector<SvgElement> Named(const char* name, const QColor& fill) const;
    std::size_t Count(const char* name) const;
    // The text of the first element of that name.
    QString TextOf(const char* name) const;
    // Every text element's text.
    QStringList Texts() const;
};

// Every element of the document; a test fails where it is not well-formed
// XML in the SVG namespace.
SvgDocument ParseSvg(const QByteArray& document);

// Checks that the drawing's outline in steel, the I and the E with its limbs
// up, stands to the stamping's dimensions A to E, to a billionth of a mm. The
// gap drawn between the I and the limbs, when the outline could be read.
std::optional<double> ExpectOutlineOf(const SvgDocument& svg, const Stamping& stamping);

} // namespace halvory::testing
