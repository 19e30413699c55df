// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

// `halvory design [options]`: one whole design, or a batch of them, without
// the window. Never writes the window's report file and never asks the
// desktop to open anything. Runs under a QCoreApplication.

namespace halvory::cli {

// The arguments after "design"; returns the exit status.
int RunDesignCommand(std::span<const std::string> arguments);

} // namespace halvory::cli
