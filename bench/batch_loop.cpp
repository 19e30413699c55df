// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/reference_table.h"
#include "engine/adviser.h"
#include "engine/build_sheet.h"
#include "engine/build_sheet_fields.h"
#include "engine/construction.h"
#include "engine/design_record.h"
#include "engine/design_stages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>

// The yardstick of the batch benchmark (bench/command_line.sh): a plain C loop
// that reads the benchmark's rows of voltage, current, frequency and covering
// from standard input with fgets and strtod, works out the same designs with
// the same stages and adviser and the build sheet on the stamping, and prints
// the status, the stamping, the 25 fields of each record and the sheet's
// columns with printf("%.17g"). It trusts its input, checks nothing and
// writes only the sheet's messages: whatever the real batch costs beyond this
// is the price of reading CSV properly and of reporting what it reads.
//
// With --no-sheet it does what `halvory design --batch --no-sheet` does: the
// same parse and designs, and the status, an empty message and the 25 fields
// of each record, with no stamping named and no sheet.
//
//   halvory_batch_loop [--no-sheet] <ROWS.csv

namespace {

using namespace halvory;

constexpr const char* Coverings[] = {"fine", "medium", "thick", "extra-thick"};

const char* Design(const DesignRecord& in, Covering covering, DesignRecord& r, int& stamping) {
    r = in;
    if (!ProposeTurnsPerVolt(r, in.RatedVoltage, in.RatedCurrent, in.RatedFrequency).Accepted() ||
        !SizeCoreAndWinding(r, r.TurnsPerVolt, 1.0, 0.9, 2.3, 2).Accepted()) {
        return "failed";
    }
    const auto wire = AdviseWire(r.CalculatedDiameter, covering);
    if (!wire) {
        return "refused";
    }
    if (!AcceptNominalDiameter(r, wire->NominalDiameter).Accepted() ||
        !AcceptCoatedDiameter(r, wire->CoatedDiameter).Accepted()) {
        return "refused";
    }
    const auto row = AdviseStamping(r.RequiredWindowArea);
    if (!row) {
        return "refused";
    }
    stamping = *row;
    return AcceptWindowArea(r, StampingWindowArea(*row)).Accepted() ? "designed" : "refused";
}

// The sheet's columns, each after a comma: its quantities, its warnings, the
// assumptions and why there is no sheet.
void PrintSheet(const char* status, const DesignRecord& r, int stamping) {
    const BuildSheetResult result =
        std::strcmp(status, "designed") == 0
            ? WorkOutBuildSheet(r, StampingOfRow(stamping))
            : BuildSheetResult{StampingOfRow(1), Construction{}, std::nullopt, std::nullopt};
    if (!result.Sheet) {
        for (std::size_t i = 0; i < BuildSheetFields.size() + 1 + ConstructionFields.size(); ++i) {
            std::fputc(',', stdout);
        }
        std::printf(",%s\n", result.Failure ? DescribeBuildFailure(*result.Failure).c_str()
                                            : "The design is not finished.");
        return;
    }
    const BuildSheet& sheet = *result.Sheet;
    for (const BuildSheetField& field : BuildSheetFields) {
        std::visit(
            [&](auto member) {
                const auto& value = sheet.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    std::printf(",%s", value ? "true" : "false");
                } else if constexpr (std::is_same_v<Value, double>) {
                    std::printf(",%.17g", value);
                } else if (value) {
                    std::printf(",%.17g", *value);
                } else {
                    std::fputc(',', stdout);
                }
            },
            field.Member);
    }
    const char* between = ",";
    for (const BuildWarningCode& warning : BuildWarningCodes) {
        if (sheet.Warnings.Has(warning.Warning)) {
            std::printf("%s%.*s", between, static_cast<int>(warning.Code.size()),
                        warning.Code.data());
            between = ";";
        }
    }
    if (sheet.Warnings.Empty()) {
        std::fputc(',', stdout);
    }
    for (const ConstructionField& field : ConstructionFields) {
        std::printf(",%.17g", result.Assumptions.*field.Member);
    }
    std::printf(",\n");
}

} // namespace

int main(int argc, char** argv) {
    const bool sheets = !(argc > 1 && std::strcmp(argv[1], "--no-sheet") == 0);
    char line[256];
    if (std::fgets(line, sizeof line, stdin) == nullptr) {
        return 1;
    }
    std::printf("%s", sheets ? "status,stamping,message," : "status,message,");
    std::printf("RatedVoltage,RatedCurrent,RatedFrequency,RatedVA,"
                "TurnsPerVolt,CoreFlux,StackingFactor,MaxFluxDensity,CurrentDensity,NetCoreArea,"
                "GrossCoreArea,CentralLimbWidth,Turns,CalculatedDiameter,ConductorArea,"
                "SpaceFactor,NominalDiameter,CoatedDiameter,RequiredWindowArea,"
                "SelectedWindowArea,IronMmf,Impedance,AirGapLength,AirGapCount,Inductance");
    if (!sheets) {
        std::printf("\n");
    }
    for (const BuildSheetField& field : BuildSheetFields) {
        if (!sheets) {
            break;
        }
        std::printf(",%.*s", static_cast<int>(field.Name.size()), field.Name.data());
    }
    if (sheets) {
        std::printf(",Warnings");
        for (const ConstructionField& field : ConstructionFields) {
            std::printf(",%.*s", static_cast<int>(field.Name.size()), field.Name.data());
        }
        std::printf(",BuildMessage\n");
    }
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        char* at = line;
        DesignRecord in;
        in.RatedVoltage = std::strtod(at, &at);
        in.RatedCurrent = std::strtod(at + 1, &at);
        in.RatedFrequency = std::strtod(at + 1, &at);
        ++at;
        at[std::strcspn(at, "\r\n")] = '\0';
        Covering covering = Covering::Fine;
        for (int c = 0; c < 4; ++c) {
            if (std::strcmp(at, Coverings[c]) == 0) {
                covering = static_cast<Covering>(c + 1);
            }
        }
        DesignRecord r;
        int stamping = 0;
        const char* status = Design(in, covering, r, stamping);
        if (sheets) {
            std::printf("%s,%s,", status,
                        stamping > 0 ? StampingTable().Cell(stamping, 0).data() : "");
        } else {
            std::printf("%s,", status);
        }
        std::printf(",%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,"
                    "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,"
                    "%.17g,%.17g",
                    r.RatedVoltage, r.RatedCurrent, r.RatedFrequency, r.RatedVA, r.TurnsPerVolt,
                    r.CoreFlux, r.StackingFactor, r.MaxFluxDensity, r.CurrentDensity, r.NetCoreArea,
                    r.GrossCoreArea, r.CentralLimbWidth, r.Turns, r.CalculatedDiameter,
                    r.ConductorArea, r.SpaceFactor, r.NominalDiameter, r.CoatedDiameter,
                    r.RequiredWindowArea, r.SelectedWindowArea, r.IronMmf, r.Impedance,
                    r.AirGapLength, r.AirGapCount, r.Inductance);
        if (sheets) {
            PrintSheet(status, r, stamping);
        } else {
            std::fputc('\n', stdout);
        }
    }
    return 0;
}
