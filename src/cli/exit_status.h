// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line's exit statuses.

namespace halvory::cli {

enum ExitStatus : int {
    Done = 0, // help, version, a design or a batch with every row designed
    NotDesigned =
        1, // a choice refused, a stage failed, nothing in the tables fits; a batch row not designed
    UsageError = 2, // an unknown option, a missing or malformed value; a batch that cannot be read
};

} // namespace halvory::cli
