// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>

class QFont;
class QString;
class QWidget;

namespace halvory {

// Draws texts and hidden controls once into a small picture that is thrown
// away, of the window's own kind and scale, so that a page shown later finds
// its faces loaded, its texts' shaping prepared and its glyphs rendered and
// cached: the first time a face is drawn in a process costs more than the
// page's whole step otherwise does. A text drawn at the same whole-pixel
// place in the same face takes the same glyphs from the cache.
class DrawAhead {
public:
    explicit DrawAhead(const QWidget& window);

    void Text(const QFont& font, const QString& text);
    // The control painted as it would be shown with what it holds now.
    void Control(QWidget& control);
    QPainter& Painter() { return painter_; }

private:
    QImage picture_;
    QPainter painter_;
};

} // namespace halvory
