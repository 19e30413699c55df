// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/whole_design.h"

#include "cli/covering.h"
#include "engine/design_stages.h"
#include "engine/turns_per_volt.h"
#include "report/number_text.h"
#include "report/status_texts.h"

#include <string>
#include <utility>

namespace halvory::cli {
namespace {

// Ends the design with a status and its message; always false, for `return`.
bool Stop(DesignOutcome& outcome, DesignStatus status, std::string message) {
    outcome.Status = status;
    outcome.Message = std::move(message);
    return false;
}

// Whether the design goes on after a stage; a failure is told as the window tells it.
bool Carried(DesignOutcome& outcome, const StageResult& result) {
    if (result.Failed()) {
        return Stop(outcome, DesignStatus::Failed,
                    status::StageFailed(QString::fromStdString(DescribeFailure(*result.Failure)))
                        .toStdString());
    }
    return true;
}

// A check stage: it goes on only when the choice is accepted.
bool Checked(DesignOutcome& outcome, const StageResult& result, const QString& rejected) {
    if (!Carried(outcome, result)) {
        return false;
    }
    if (result.Rejected()) {
        return Stop(outcome, DesignStatus::Refused, rejected.toStdString());
    }
    return true;
}

std::string Number(double value) {
    return NumberToText(value).toStdString();
}

bool SizeTheDesign(DesignOutcome& outcome, const DesignRequest& request, Naming naming) {
    DesignRecord& r = outcome.Record;
    if (!Carried(outcome,
                 ProposeTurnsPerVolt(r, request.Voltage, request.Current, request.Frequency))) {
        return false;
    }
    // Above 1000 VA there is no proposal; the window would go on with 0 and
    // fail, while a script can only have forgotten the option.
    if (!request.TurnsPerVolt && !SelectTurnsPerVolt(r.RatedVA)) {
        return Stop(outcome, DesignStatus::Invalid,
                    "Error: " + NameOf(Field::TurnsPerVolt, naming) +
                        " is required above 1000 VA: there is no proposal for " +
                        Number(r.RatedVA) + " VA.");
    }
    return Carried(outcome, SizeCoreAndWinding(r, request.TurnsPerVolt.value_or(r.TurnsPerVolt),
                                               request.MaxFluxDensity, request.StackingFactor,
                                               request.CurrentDensity, request.AirGapCount));
}

bool ChooseWire(DesignOutcome& outcome, const DesignRequest& request) {
    DesignRecord& r = outcome.Record;
    double nominal = request.NominalDiameter.value_or(0);
    double coated = request.CoatedDiameter.value_or(0);
    if (request.AdvisedCovering) {
        outcome.Wire = AdviseWire(r.CalculatedDiameter, *request.AdvisedCovering);
        if (!outcome.Wire) {
            return Stop(outcome, DesignStatus::Refused,
                        "Error: no wire of Tabel 1 with " +
                            std::string(CoveringName(*request.AdvisedCovering)) +
                            " covering reaches the calculated diameter of " +
                            Number(r.CalculatedDiameter) + " mm.");
        }
        outcome.WireAdvised = true;
        nominal = outcome.Wire->NominalDiameter;
        coated = outcome.Wire->CoatedDiameter;
    } else {
        outcome.Wire = MatchWire(nominal, coated);
    }
    return Checked(outcome, AcceptNominalDiameter(r, nominal), status::NominalDiameterRejected()) &&
           Checked(outcome, AcceptCoatedDiameter(r, coated), status::CoatedDiameterRejected());
}

bool ChooseLamination(DesignOutcome& outcome, const DesignRequest& request) {
    DesignRecord& r = outcome.Record;
    double area = request.WindowArea.value_or(0);
    if (request.WindowArea) {
        outcome.StampingRow = MatchStamping(area);
    } else {
        outcome.StampingRow = AdviseStamping(r.RequiredWindowArea);
        if (!outcome.StampingRow) {
            return Stop(outcome, DesignStatus::Refused,
                        "Error: no stamping of Tabel 2 reaches the required window area of " +
                            Number(r.RequiredWindowArea) + " Sq.mm.");
        }
        outcome.StampingAdvised = true;
        area = StampingWindowArea(*outcome.StampingRow);
    }
    return Checked(outcome, AcceptWindowArea(r, area), status::WindowAreaRejected());
}

} // namespace

DesignOutcome WorkOutDesign(const DesignRequest& request, Naming naming) {
    DesignOutcome outcome;
    if (SizeTheDesign(outcome, request, naming) && ChooseWire(outcome, request) &&
        ChooseLamination(outcome, request)) {
        outcome.Status = DesignStatus::Designed;
    }
    return outcome;
}

} // namespace halvory::cli
