// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/adviser.h"
#include "data/reference_table.h"
#include "engine/design_record.h"
#include "engine/design_stages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The yardstick of the batch benchmark (bench/command_line.sh): a plain C loop
// that reads the benchmark's rows of voltage, current, frequency and covering
// from standard input with fgets and strtod, works out the same designs with
// the same stages and adviser, and prints the status, the stamping and the 25
// fields of each record with printf("%.17g"). It trusts its input, checks
// nothing and writes no messages: whatever the real batch costs beyond this is
// the price of reading CSV properly and of reporting what it reads.

namespace {

using namespace halvory;

constexpr const char* Coverings[] = {"fine", "medium", "thick", "extra-thick"};

const char* Design(const DesignRecord& in, Covering covering, DesignRecord& r, int& stamping) {
    r = in;
    if (!ProposeTurnsPerVolt(r, in.RatedVoltage, in.RatedCurrent, in.RatedFrequency).Accepted() ||
        !SizeCoreAndWinding(r, r.TurnsPerVolt, 1.0, 0.9, 2.3, 2).Accepted()) {
        return "failed";
    }
    const auto wire = cli::AdviseWire(r.CalculatedDiameter, covering);
    if (!wire) {
        return "refused";
    }
    if (!AcceptNominalDiameter(r, wire->NominalDiameter).Accepted() ||
        !AcceptCoatedDiameter(r, wire->CoatedDiameter).Accepted()) {
        return "refused";
    }
    const auto row = cli::AdviseStamping(r.RequiredWindowArea);
    if (!row) {
        return "refused";
    }
    stamping = *row;
    return AcceptWindowArea(r, StampingWindowArea(*row)).Accepted() ? "designed" : "refused";
}

} // namespace

int main() {
    char line[256];
    if (std::fgets(line, sizeof line, stdin) == nullptr) {
        return 1;
    }
    std::printf("status,stamping,message,RatedVoltage,RatedCurrent,RatedFrequency,RatedVA,"
                "TurnsPerVolt,CoreFlux,StackingFactor,MaxFluxDensity,CurrentDensity,NetCoreArea,"
                "GrossCoreArea,CentralLimbWidth,Turns,CalculatedDiameter,ConductorArea,"
                "SpaceFactor,NominalDiameter,CoatedDiameter,RequiredWindowArea,"
                "SelectedWindowArea,IronMmf,Impedance,AirGapLength,AirGapCount,Inductance\n");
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
        std::printf("%s,%s,,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,"
                    "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,"
                    "%.17g,%.17g\n",
                    status, stamping > 0 ? StampingTable().Cell(stamping, 0).data() : "",
                    r.RatedVoltage, r.RatedCurrent, r.RatedFrequency, r.RatedVA, r.TurnsPerVolt,
                    r.CoreFlux, r.StackingFactor, r.MaxFluxDensity, r.CurrentDensity, r.NetCoreArea,
                    r.GrossCoreArea, r.CentralLimbWidth, r.Turns, r.CalculatedDiameter,
                    r.ConductorArea, r.SpaceFactor, r.NominalDiameter, r.CoatedDiameter,
                    r.RequiredWindowArea, r.SelectedWindowArea, r.IronMmf, r.Impedance,
                    r.AirGapLength, r.AirGapCount, r.Inductance);
    }
    return 0;
}
