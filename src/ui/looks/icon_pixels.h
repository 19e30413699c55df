// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace halvory {

// One picture of a built-in icon: size x size pixels, row by row, each a
// premultiplied ARGB32 word (QImage::Format_ARGB32_Premultiplied).
struct IconPixels {
    int size;
    const std::uint32_t* argb;
};

// The pictures of the icon NAME ("halvory", "halvory-help") at the sizes a
// window's icon is sent in, at one and at twice the scale, smallest first;
// none for another name. They are compiled in from the PNGs as the program
// is built, so that making a window decodes no picture: X11 takes every such
// size as the window is made.
std::span<const IconPixels> EmbeddedIconPixels(std::string_view name);

} // namespace halvory
