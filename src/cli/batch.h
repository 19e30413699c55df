// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/byte_source.h"
#include "cli/csv_reader.h"
#include "cli/design_request.h"
#include "cli/exit_status.h"
#include "cli/output_sink.h"
#include "cli/whole_design.h"

#include <optional>
#include <string>
#include <vector>

// A batch: a CSV table of designs in, a CSV table of outcomes out, one row for
// each row, in order, streamed as it is read.
//
// The header names the columns in any order: voltage, current and frequency
// are required; turns_per_volt, bmax, current_density, stacking_factor,
// air_gaps, nominal, coated, covering and window_area may be there, and an
// empty cell means the default or the adviser, as a missing option does.
// Each output row holds status (designed, refused, failed or invalid),
// stamping, message, and the record's 25 fields by their record names, as in
// JSON. A row that cannot be designed is reported in its own row; the
// batch goes on.

namespace halvory::cli {

// The columns of a batch, from its header row.
class BatchColumns {
public:
    // The columns, or else the message that says what is wrong with the header.
    static std::optional<BatchColumns> FromHeader(const CsvRecord& header, std::string& error);

    // The design asked for by one row, worked out.
    DesignOutcome Design(const CsvRecord& row) const;

private:
    std::vector<Field> fields_; // of each column, in the header's order
};

// The header of the output.
void AppendOutputHeader(std::string& out);

// One output row for the outcome of one input row.
void AppendOutputRow(std::string& out, const DesignOutcome& outcome);

struct BatchResult {
    ExitStatus Status = Done; // Done when every row was designed
    std::string Error;        // when UsageError: why the batch was not read or written
};

BatchResult RunBatch(ByteSource& input, OutputSink& output);

} // namespace halvory::cli
