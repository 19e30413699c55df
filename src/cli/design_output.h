// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/whole_design.h"

#include <string>

// What a finished design writes: the design report exactly as the window
// writes it, or the same design as JSON for scripts; and the one line that
// names what the adviser chose.

namespace halvory::cli {

// The 31 lines of the design report, CR LF, in the user's number text.
std::string DesignText(const DesignOutcome& outcome);

// One JSON object: "status" (as StatusWord gives it), "message" (empty when
// designed), "record" with the 25 fields under their record names as the
// stages left them, "stamping" (its "No" text or null) and "wire" (nominal
// and coated diameter and covering, or null). Numbers in the shortest text
// that reads back to the same double.
std::string DesignJson(const DesignOutcome& outcome);

// "designed", "refused", "failed" or "invalid".
std::string_view StatusWord(DesignStatus status);

// "wire 0.750 mm, fine covering 0.808 mm; stamping 11, 725.805 Sq. mm", in
// the tables' own texts, naming only what the adviser chose; empty when it
// chose nothing.
std::string AdvisedChoice(const DesignOutcome& outcome);

// The stamping's "No" text, or nothing.
std::string_view StampingNumber(const DesignOutcome& outcome);

} // namespace halvory::cli
