// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"

#include "cli/csv_writer.h"
#include "cli/design_output.h"
#include "cli/exchange_number.h"
#include "engine/design_record_fields.h"

#include <algorithm>

namespace halvory::cli {
namespace {

constexpr std::size_t OutputChunk = 64 * 1024; // bytes gathered before each write

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A column name as the user wrote it, safe to show in one line of a terminal.
std::string Shown(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (const char c : text.substr(0, Longest)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    return '"' + shown + (text.size() > Longest ? "...\"" : "\"");
}

std::string_view StatusWord(DesignStatus status) {
    switch (status) {
    case DesignStatus::Designed:
        return "designed";
    case DesignStatus::Refused:
        return "refused";
    case DesignStatus::Failed:
        return "failed";
    case DesignStatus::Invalid:
        return "invalid";
    }
    return "invalid";
}

DesignOutcome InvalidRow(std::string message) {
    DesignOutcome outcome;
    outcome.Status = DesignStatus::Invalid;
    outcome.Message = std::move(message);
    return outcome;
}

} // namespace

std::optional<BatchColumns> BatchColumns::FromHeader(const CsvRecord& header, std::string& error) {
    if (!header.Problem.empty()) {
        error =
            "Error: the header row of the batch is malformed: " + std::string(header.Problem) + ".";
        return std::nullopt;
    }
    BatchColumns columns;
    for (std::size_t i = 0; i < header.CellCount; ++i) {
        std::string_view name = header.Cell(i);
        // Spreadsheets often start a UTF-8 file with a byte-order mark.
        if (i == 0 && name.starts_with("\xEF\xBB\xBF")) {
            name.remove_prefix(3);
        }
        name = Trimmed(name);
        const std::optional<Field> field = FieldOfColumn(name);
        if (!field) {
            error = "Error: the header of the batch names an unknown column " + Shown(name) + ".";
            return std::nullopt;
        }
        if (std::find(columns.fields_.begin(), columns.fields_.end(), *field) !=
            columns.fields_.end()) {
            error =
                "Error: the header of the batch names the column " + std::string(name) + " twice.";
            return std::nullopt;
        }
        columns.fields_.push_back(*field);
    }
    for (Field required : {Field::Voltage, Field::Current, Field::Frequency}) {
        if (std::find(columns.fields_.begin(), columns.fields_.end(), required) ==
            columns.fields_.end()) {
            error = "Error: the header of the batch has no " + NameOf(required, Naming::Columns) +
                    " column.";
            return std::nullopt;
        }
    }
    return columns;
}

DesignOutcome BatchColumns::Design(const CsvRecord& row) const {
    if (!row.Problem.empty()) {
        return InvalidRow("Error: the row is malformed: " + std::string(row.Problem) + ".");
    }
    if (row.CellCount != fields_.size()) {
        return InvalidRow("Error: the row has " + std::to_string(row.CellCount) +
                          " cells where the header names " + std::to_string(fields_.size()) +
                          " columns.");
    }
    FieldTexts texts{};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string_view text = Trimmed(row.Cell(i));
        // An empty cell is a field not given: the default or the adviser.
        if (!text.empty()) {
            texts[static_cast<std::size_t>(fields_[i])] = text;
        }
    }
    RequestReading reading = ReadRequest(texts, Naming::Columns);
    if (!reading.Request) {
        return InvalidRow(std::move(reading.Error));
    }
    return WorkOutDesign(*reading.Request, Naming::Columns);
}

void AppendOutputHeader(std::string& out) {
    out += "status,stamping,message";
    for (const DesignRecordField& field : DesignRecordFields) {
        out += ',';
        out += field.Name;
    }
    out += '\n';
}

void AppendOutputRow(std::string& out, const DesignOutcome& outcome) {
    out += StatusWord(outcome.Status);
    out += ',';
    AppendCsvCell(out, StampingNumber(outcome));
    out += ',';
    AppendCsvCell(out, outcome.Message);
    // A row that could not be read has no record to show.
    const bool hasRecord = outcome.Status != DesignStatus::Invalid;
    for (const DesignRecordField& field : DesignRecordFields) {
        out += ',';
        if (hasRecord) {
            AppendExchangeNumber(out, outcome.Record.*field.Member);
        }
    }
    out += '\n';
}

BatchResult RunBatch(ByteSource& input, OutputSink& output) {
    CsvReader reader(input);
    CsvRecord record;
    const auto unreadable = [&] {
        return BatchResult{UsageError, "Error: the batch cannot be read: " + input.ErrorText()};
    };
    switch (reader.Next(record)) {
    case CsvReader::Result::End:
        return {UsageError, "Error: the batch has no header row naming its columns."};
    case CsvReader::Result::ReadError:
        return unreadable();
    case CsvReader::Result::Record:
        break;
    }
    std::string error;
    const std::optional<BatchColumns> columns = BatchColumns::FromHeader(record, error);
    if (!columns) {
        return {UsageError, error};
    }

    std::string out;
    out.reserve(OutputChunk + 4096);
    AppendOutputHeader(out);
    bool allDesigned = true;
    const auto written = [&] {
        return BatchResult{UsageError,
                           "Error: the output could not be written to " + output.ErrorText()};
    };
    for (;;) {
        const CsvReader::Result read = reader.Next(record);
        if (read == CsvReader::Result::ReadError) {
            return unreadable();
        }
        if (read == CsvReader::Result::End) {
            break;
        }
        const DesignOutcome outcome = columns->Design(record);
        allDesigned = allDesigned && outcome.Status == DesignStatus::Designed;
        AppendOutputRow(out, outcome);
        if (out.size() >= OutputChunk) {
            if (!output.Write(out)) {
                return written();
            }
            out.clear();
        }
    }
    if (!output.Write(out) || !output.Finish()) {
        return written();
    }
    return {allDesigned ? Done : NotDesigned, {}};
}

} // namespace halvory::cli
