// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/build_output.h"

#include "cli/csv_writer.h"
#include "cli/exchange_number.h"
#include "cli/json_writer.h"
#include "engine/build_sheet_fields.h"
#include "engine/build_warnings.h"
#include "engine/construction.h"

#include <type_traits>
#include <variant>

namespace halvory::cli {
namespace {

constexpr std::string_view WarningsName = "Warnings";
constexpr std::string_view ConstructionName = "Construction";
constexpr std::string_view BuildMessageName = "BuildMessage";

// One quantity's value; `absent` stands for one that is not there.
void AppendQuantity(std::string& out, const BuildSheet& sheet, const BuildSheetMember& member,
                    std::string_view absent) {
    std::visit(
        [&](auto field) {
            const auto& value = sheet.*field;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                out += value ? "true" : "false";
            } else if constexpr (std::is_same_v<Value, double>) {
                AppendExchangeNumber(out, value);
            } else if (value) {
                AppendExchangeNumber(out, *value);
            } else {
                out += absent;
            }
        },
        member);
}

// Calls `each` with the code of each of the sheet's warnings, in their order.
template <typename Each> void ForEachWarning(const BuildSheet& sheet, Each each) {
    for (const BuildWarningCode& warning : BuildWarningCodes) {
        if (sheet.Warnings.Has(warning.Warning)) {
            each(warning.Code);
        }
    }
}

// Lower-case words and dashes, so that a CSV cell of codes joined by ';' needs
// no quotes and a JSON string no escapes.
constexpr bool CodesArePlain() {
    for (const BuildWarningCode& warning : BuildWarningCodes) {
        for (const char c : warning.Code) {
            if (!((c >= 'a' && c <= 'z') || c == '-')) {
                return false;
            }
        }
    }
    return true;
}
static_assert(CodesArePlain(), "a warning's code needs quoting");

} // namespace

std::string BuildMessage(const BuildSheetResult& result) {
    return result.Failure ? DescribeBuildFailure(*result.Failure) : std::string();
}

std::string BuildMessage(const DesignOutcome& outcome) {
    if (outcome.Status != DesignStatus::Designed) {
        return "The design is not finished.";
    }
    if (!outcome.Build) {
        return "No stamping of Tabel 2 has the window area of " +
               ExchangeNumberText(outcome.Record.SelectedWindowArea) + " Sq.mm.";
    }
    return BuildMessage(*outcome.Build);
}

void AppendBuildJson(std::string& out, const BuildSheetResult* result, std::string_view indent) {
    if (result == nullptr || !result->Sheet) {
        out += "null";
        return;
    }
    const BuildSheet& sheet = *result->Sheet;
    const std::string inner = std::string(indent) + "  ";
    out += "{\n";
    for (const BuildSheetField& field : BuildSheetFields) {
        out += inner;
        AppendJsonString(out, field.Name);
        out += ": ";
        AppendQuantity(out, sheet, field.Member, "null");
        out += ",\n";
    }
    out += inner;
    AppendJsonString(out, WarningsName);
    out += ": [";
    bool first = true;
    ForEachWarning(sheet, [&](std::string_view code) {
        out += first ? "" : ", ";
        AppendJsonString(out, code);
        first = false;
    });
    out += "],\n" + inner;
    AppendJsonString(out, ConstructionName);
    out += ": {\n";
    for (std::size_t i = 0; i < ConstructionFields.size(); ++i) {
        out += inner + "  ";
        AppendJsonString(out, ConstructionFields[i].Name);
        out += ": ";
        AppendExchangeNumber(out, result->Assumptions.*ConstructionFields[i].Member);
        out += i + 1 < ConstructionFields.size() ? ",\n" : "\n";
    }
    out += inner + "}\n";
    out += indent;
    out += '}';
}

void AppendBuildCsvHeader(std::string& out) {
    for (const BuildSheetField& field : BuildSheetFields) {
        out += ',';
        out += field.Name;
    }
    out += ',';
    out += WarningsName;
    for (const ConstructionField& field : ConstructionFields) {
        out += ',';
        out += field.Name;
    }
    out += ',';
    out += BuildMessageName;
}

void AppendBuildCsvCells(std::string& out, const BuildSheetResult* result,
                         std::string_view message) {
    if (result != nullptr && result->Sheet) {
        const BuildSheet& sheet = *result->Sheet;
        for (const BuildSheetField& field : BuildSheetFields) {
            out += ',';
            AppendQuantity(out, sheet, field.Member, "");
        }
        out += ',';
        bool first = true;
        ForEachWarning(sheet, [&](std::string_view code) {
            out += first ? "" : ";";
            out += code;
            first = false;
        });
        for (const ConstructionField& field : ConstructionFields) {
            out += ',';
            AppendExchangeNumber(out, result->Assumptions.*field.Member);
        }
    } else {
        out.append(BuildSheetFields.size() + 1 + ConstructionFields.size(), ',');
    }
    out += ',';
    AppendCsvCell(out, message);
}

} // namespace halvory::cli
