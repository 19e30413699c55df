// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/design_stages.h"

#include "engine/turns_per_volt.h"

#include <cmath>

// Every formula is evaluated in double precision, grouped and ordered as the
// design method writes it, with its constants as the method's decimal
// literals: 4.44, 1.27324 (close to, but not, 4/pi), 0.7854, 0.8, 1.2, 800000,
// and 22/7 where the method means pi. Do not "improve" them: the reports of
// earlier designs must come out the same.
//
// Each stage works on a copy of the record and writes it back only when all of
// its arithmetic succeeded, so a failure leaves the record as it was.

namespace halvory {
namespace {

constexpr double FluxConstant = 4.44;        // in E = 4.44 f N flux
constexpr double DiameterFromArea = 1.27324; // d^2 = area * 1.27324
constexpr double AreaFromDiameter = 0.7854;  // area = d^2 * 0.7854
constexpr double WindingSpaceFactor = 0.8;   // of round wire in the window
constexpr double WindowAllowance = 1.2;      // room for insulation and former
constexpr double IronMmfPerTesla = 800000;   // A/m per Wb/m^2
constexpr double CirclePi = 22.0 / 7.0;      // the method's pi, worked out first

constexpr std::string_view BeyondRange = "a number is out of range";

// Works out the quantities of one stage one after another and keeps the first
// that cannot be worked out: one that divides by zero, takes the square root
// of a negative number, or that is, or is made of, a number beyond the range
// of a double (an overflow on the way, or 1 divided by a number too small to
// invert). Once one has failed, the later results are meaningless and the
// stage throws its copy of the record away.
class Working {
public:
    double Finite(Quantity quantity, double value) {
        if (!std::isfinite(value)) {
            return Fail({quantity, FailureCause::OutOfRange, BeyondRange});
        }
        return value;
    }

    double Quotient(Quantity quantity, double dividend, double divisor,
                    std::string_view whyDivisorIsZero) {
        if (!std::isfinite(dividend) || !std::isfinite(divisor)) {
            return Fail({quantity, FailureCause::OutOfRange, BeyondRange});
        }
        if (divisor == 0) {
            return Fail({quantity, FailureCause::ZeroDivisor, whyDivisorIsZero});
        }
        return Finite(quantity, dividend / divisor);
    }

    double Root(Quantity quantity, double radicand, std::string_view whyNegative) {
        if (!std::isfinite(radicand)) {
            return Fail({quantity, FailureCause::OutOfRange, BeyondRange});
        }
        if (radicand < 0) {
            return Fail({quantity, FailureCause::NegativeSquareRoot, whyNegative});
        }
        return std::sqrt(radicand);
    }

    // Writes the worked copy back to the record when nothing failed.
    StageResult Commit(DesignRecord& record, const DesignRecord& worked) const {
        if (failure_) {
            return StageResult::Fail(*failure_);
        }
        record = worked;
        return StageResult::Accept();
    }

private:
    // Keeps the first failure; the value it returns stands in for the lost one.
    double Fail(StageFailure failure) {
        if (!failure_) {
            failure_ = failure;
        }
        return 0;
    }

    std::optional<StageFailure> failure_;
};

// Why the divisor of the core flux is zero, named by its first zero factor.
std::string_view FluxDivisorReason(const DesignRecord& r) {
    if (r.RatedFrequency == 0) {
        return "frequency is zero";
    }
    if (r.TurnsPerVolt == 0) {
        // Above 1000 VA nothing is proposed: the designer types Te.
        return "Te is zero (no proposal above 1000 VA)";
    }
    return "frequency times Te is too small";
}

std::string_view SpaceFactorReason(const DesignRecord& r) {
    if (r.NominalDiameter == 0) {
        return "space factor is zero (nominal diameter is zero)";
    }
    return "space factor is too small";
}

// Why the divisor of the air-gap formula is zero, named by its first zero factor.
std::string_view AirGapDivisorReason(const DesignRecord& r) {
    if (r.AirGapCount == 0) {
        return "number of air gaps is zero";
    }
    if (r.IronMmf == 0) {
        return "Bmax is zero";
    }
    if (r.Impedance == 0) {
        return "voltage is zero";
    }
    if (r.TurnsPerVolt == 0) {
        return "Te is zero";
    }
    return "air gaps, mmf, impedance and Te give too small a product";
}

} // namespace

StageResult ProposeTurnsPerVolt(DesignRecord& record, double voltage, double current,
                                double frequency) {
    DesignRecord r = record;
    Working w;
    r.RatedVoltage = r.RatedCurrent = r.RatedFrequency = 0;
    r.StackingFactor = r.MaxFluxDensity = r.RatedVA = r.TurnsPerVolt = r.CurrentDensity = 0;

    r.RatedVoltage = voltage;
    r.RatedCurrent = current;
    r.RatedFrequency = frequency;
    r.RatedVA = w.Finite(Quantity::RatedVA, (r.RatedCurrent * r.RatedVoltage) / 2);
    // Above 1000 VA there is no proposal and turns per volt stays 0.
    if (std::optional<double> proposal = SelectTurnsPerVolt(r.RatedVA)) {
        r.TurnsPerVolt = *proposal;
    }
    return w.Commit(record, r);
}

StageResult SizeCoreAndWinding(DesignRecord& record, double turnsPerVolt, double maxFluxDensity,
                               double stackingFactor, double currentDensity, double airGapCount) {
    DesignRecord r = record;
    Working w;
    // The confirmed turns per volt replaces the proposal.
    r.TurnsPerVolt = turnsPerVolt;
    r.MaxFluxDensity = maxFluxDensity;
    r.StackingFactor = stackingFactor;
    r.CurrentDensity = currentDensity;
    r.AirGapCount = airGapCount;

    // Flux per volt, Wb: from E = 4.44 f N flux with N / E = turns per volt.
    r.CoreFlux =
        w.Quotient(Quantity::CoreFlux, 1, (r.RatedFrequency * FluxConstant) * r.TurnsPerVolt,
                   FluxDivisorReason(r));
    // The method's net core area is the product of flux and flux density.
    r.NetCoreArea = w.Finite(Quantity::NetCoreArea, r.CoreFlux * r.MaxFluxDensity);
    r.GrossCoreArea = w.Quotient(Quantity::GrossCoreArea, r.NetCoreArea, r.StackingFactor,
                                 "stacking factor is zero");
    // The method writes this square root as the power 0.5.
    r.CentralLimbWidth =
        w.Root(Quantity::CentralLimbWidth, r.GrossCoreArea, "gross core area is negative");
    // Kept with its fraction: the turns are never rounded.
    r.Turns = w.Finite(Quantity::Turns, r.RatedVoltage * r.TurnsPerVolt);
    // The required cross-section, mm^2, and the bare diameter that gives it.
    r.ConductorArea = w.Quotient(Quantity::ConductorArea, r.RatedCurrent, r.CurrentDensity,
                                 "current density is zero");
    r.CalculatedDiameter = w.Root(Quantity::CalculatedDiameter, r.ConductorArea * DiameterFromArea,
                                  "conductor area is negative");
    return w.Commit(record, r);
}

StageResult AcceptNominalDiameter(DesignRecord& record, double nominalDiameter) {
    record.NominalDiameter = nominalDiameter;
    // Written as the acceptance condition so that a NaN is rejected.
    return record.NominalDiameter >= record.CalculatedDiameter ? StageResult::Accept()
                                                               : StageResult::Reject();
}

StageResult AcceptCoatedDiameter(DesignRecord& record, double coatedDiameter) {
    // The nominal diameter compared here is whatever the previous stage stored,
    // also a value it rejected.
    if (!(coatedDiameter >= record.CalculatedDiameter &&
          coatedDiameter >= record.NominalDiameter)) {
        record.CoatedDiameter = coatedDiameter;
        return StageResult::Reject();
    }
    DesignRecord r = record;
    Working w;
    r.CoatedDiameter = coatedDiameter;
    // The chosen bare conductor's cross-section, mm^2, replaces the required one.
    r.ConductorArea = w.Finite(Quantity::ConductorArea,
                               (r.NominalDiameter * r.NominalDiameter) * AreaFromDiameter);
    const double bareToCoated = w.Quotient(Quantity::SpaceFactor, r.NominalDiameter,
                                           r.CoatedDiameter, "coated diameter is zero");
    r.SpaceFactor =
        w.Finite(Quantity::SpaceFactor, (bareToCoated * bareToCoated) * WindingSpaceFactor);
    // Copper area of all turns, spread by the space factor, plus 20 % allowance.
    const double spreadArea = w.Quotient(Quantity::RequiredWindowArea, r.Turns * r.ConductorArea,
                                         r.SpaceFactor, SpaceFactorReason(r));
    r.RequiredWindowArea = w.Finite(Quantity::RequiredWindowArea, spreadArea * WindowAllowance);
    return w.Commit(record, r);
}

StageResult AcceptWindowArea(DesignRecord& record, double selectedWindowArea) {
    // The chosen lamination's window area is only compared; it enters no formula.
    if (!(selectedWindowArea >= record.RequiredWindowArea)) {
        record.SelectedWindowArea = selectedWindowArea;
        return StageResult::Reject();
    }
    DesignRecord r = record;
    Working w;
    r.SelectedWindowArea = selectedWindowArea;
    r.IronMmf = w.Finite(Quantity::IronMmf, (r.MaxFluxDensity * IronMmfPerTesla) / std::sqrt(2.0));
    r.Impedance =
        w.Quotient(Quantity::Impedance, r.RatedVoltage, r.RatedCurrent, "current is zero");
    // Stored as the formula gives it: no scale factor, whatever unit the report prints.
    r.AirGapLength = w.Quotient(Quantity::AirGapLength, r.Turns * r.Turns,
                                ((r.AirGapCount * r.IronMmf) * r.Impedance) * r.TurnsPerVolt,
                                AirGapDivisorReason(r));
    // L = Z / (2 pi f), with the method's 22/7 for pi.
    r.Inductance = w.Quotient(Quantity::Inductance, r.Impedance, (2 * CirclePi) * r.RatedFrequency,
                              "frequency is zero");
    return w.Commit(record, r);
}

void ResetDesign(DesignRecord& record) {
    record = DesignRecord{};
}

void ClearRating(DesignRecord& record) {
    record.RatedVoltage = 0;
    record.RatedCurrent = 0;
    record.RatedFrequency = 0;
}

} // namespace halvory
