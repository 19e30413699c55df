// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Standard input, output and error as the program found them. A program
// started with one of them closed would see the next file it opens take that
// number, and write its output or its messages into it; so before anything
// else /dev/null stands in for each that is closed, and what the program
// reads or writes there is told as closed instead.

namespace halvory::cli {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, and
// remembers which. Call it first of all.
void OpenClosedStandardStreams();

// Whether descriptor 0, 1 or 2 was closed when the program started.
bool WasClosedAtStart(int descriptor);

} // namespace halvory::cli
