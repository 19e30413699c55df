#include "engine/design_stages.h"

#include "engine/turns_per_volt.h"

#include <cmath>
#include <initializer_list>
#include <utility>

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
constexpr double CirclePi = 22.0 / 7.0;

StageFailure ZeroDivisor(Quantity q, std::string_view reason) {
    return {q, FailureCause::ZeroDivisor, reason};
}
StageFailure NegativeRoot(Quantity q, std::string_view reason) {
    return {q, FailureCause::NegativeSquareRoot, reason};
}
StageFailure OutOfRange(Quantity q) {
    return {q, FailureCause::OutOfRange, "the result is beyond the range of numbers"};
}

// The first of the worked-out quantities that is not a finite number, if any.
std::optional<StageFailure>
FirstNotFinite(std::initializer_list<std::pair<double, Quantity>> quantities) {
    for (const auto& [value, quantity] : quantities) {
        if (!std::isfinite(value)) {
            return OutOfRange(quantity);
        }
    }
    return std::nullopt;
}

// Why the divisor of the air-gap formula is zero, named by its first zero factor.
std::string_view AirGapDivisorReason(const DesignRecord& r) {
    if (r.AirGapCount == 0) {
        return "the number of air gaps is zero";
    }
    if (r.IronMmf == 0) {
        return "the maximum flux density is zero";
    }
    if (r.Impedance == 0) {
        return "the voltage is zero";
    }
    if (r.TurnsPerVolt == 0) {
        return "turns per volt is zero";
    }
    return "air gaps, mmf, impedance and turns per volt multiply to less than the smallest "
           "number";
}

} // namespace

StageResult ProposeTurnsPerVolt(DesignRecord& record, double voltage, double current,
                                double frequency) {
    DesignRecord r = record;
    r.RatedVoltage = r.RatedCurrent = r.RatedFrequency = 0;
    r.StackingFactor = r.MaxFluxDensity = r.RatedVA = r.TurnsPerVolt = r.CurrentDensity = 0;

    r.RatedVoltage = voltage;
    r.RatedCurrent = current;
    r.RatedFrequency = frequency;
    r.RatedVA = (r.RatedCurrent * r.RatedVoltage) / 2;
    if (auto failure = FirstNotFinite({{r.RatedVA, Quantity::RatedVA}})) {
        return StageResult::Fail(*failure);
    }
    // Above 1000 VA there is no proposal and turns per volt stays 0.
    if (std::optional<double> proposal = SelectTurnsPerVolt(r.RatedVA)) {
        r.TurnsPerVolt = *proposal;
    }
    record = r;
    return StageResult::Accept();
}

StageResult SizeCoreAndWinding(DesignRecord& record, double turnsPerVolt, double maxFluxDensity,
                               double stackingFactor, double currentDensity, double airGapCount) {
    DesignRecord r = record;
    r.TurnsPerVolt = turnsPerVolt;
    r.MaxFluxDensity = maxFluxDensity;
    r.StackingFactor = stackingFactor;
    r.CurrentDensity = currentDensity;
    r.AirGapCount = airGapCount;

    const double fluxDivisor = (r.RatedFrequency * FluxConstant) * r.TurnsPerVolt;
    if (fluxDivisor == 0) {
        if (r.RatedFrequency == 0) {
            return StageResult::Fail(ZeroDivisor(Quantity::CoreFlux, "the frequency is zero"));
        }
        if (r.TurnsPerVolt == 0) {
            return StageResult::Fail(ZeroDivisor(
                Quantity::CoreFlux, "turns per volt is zero (ratings above 1000 VA get no "
                                    "proposal, so enter turns per volt yourself)"));
        }
        return StageResult::Fail(ZeroDivisor(
            Quantity::CoreFlux, "frequency times turns per volt is less than the smallest number"));
    }
    r.CoreFlux = 1 / fluxDivisor;
    // The method's net core area is the product of flux and flux density.
    r.NetCoreArea = r.CoreFlux * r.MaxFluxDensity;
    if (r.StackingFactor == 0) {
        return StageResult::Fail(
            ZeroDivisor(Quantity::GrossCoreArea, "the stacking factor is zero"));
    }
    r.GrossCoreArea = r.NetCoreArea / r.StackingFactor;
    if (r.GrossCoreArea < 0) {
        return StageResult::Fail(
            NegativeRoot(Quantity::CentralLimbWidth, "the gross core area is negative"));
    }
    r.CentralLimbWidth = std::pow(r.GrossCoreArea, 0.5);
    r.Turns = r.RatedVoltage * r.TurnsPerVolt;
    if (r.CurrentDensity == 0) {
        return StageResult::Fail(
            ZeroDivisor(Quantity::ConductorArea, "the current density is zero"));
    }
    r.ConductorArea = r.RatedCurrent / r.CurrentDensity;
    const double diameterSquared = r.ConductorArea * DiameterFromArea;
    if (diameterSquared < 0) {
        return StageResult::Fail(
            NegativeRoot(Quantity::CalculatedDiameter, "the conductor area is negative"));
    }
    r.CalculatedDiameter = std::sqrt(diameterSquared);

    if (auto failure = FirstNotFinite({{r.CoreFlux, Quantity::CoreFlux},
                                       {r.NetCoreArea, Quantity::NetCoreArea},
                                       {r.GrossCoreArea, Quantity::GrossCoreArea},
                                       {r.CentralLimbWidth, Quantity::CentralLimbWidth},
                                       {r.Turns, Quantity::Turns},
                                       {r.ConductorArea, Quantity::ConductorArea},
                                       {r.CalculatedDiameter, Quantity::CalculatedDiameter}})) {
        return StageResult::Fail(*failure);
    }
    record = r;
    return StageResult::Accept();
}

StageResult AcceptNominalDiameter(DesignRecord& record, double nominalDiameter) {
    record.NominalDiameter = nominalDiameter;
    // Written as the acceptance condition so that a NaN is rejected.
    return record.NominalDiameter >= record.CalculatedDiameter ? StageResult::Accept()
                                                               : StageResult::Reject();
}

StageResult AcceptCoatedDiameter(DesignRecord& record, double coatedDiameter) {
    DesignRecord r = record;
    r.CoatedDiameter = coatedDiameter;
    // The nominal diameter compared here is whatever stage 3 stored, also a
    // value it rejected.
    if (!(r.CoatedDiameter >= r.CalculatedDiameter && r.CoatedDiameter >= r.NominalDiameter)) {
        record.CoatedDiameter = coatedDiameter;
        return StageResult::Reject();
    }
    // The chosen bare conductor's cross-section replaces the required one.
    r.ConductorArea = (r.NominalDiameter * r.NominalDiameter) * AreaFromDiameter;
    if (r.CoatedDiameter == 0) {
        return StageResult::Fail(ZeroDivisor(Quantity::SpaceFactor, "the coated diameter is zero"));
    }
    const double bareToCoated = r.NominalDiameter / r.CoatedDiameter;
    r.SpaceFactor = (bareToCoated * bareToCoated) * WindingSpaceFactor;
    if (r.SpaceFactor == 0) {
        return StageResult::Fail(
            ZeroDivisor(Quantity::RequiredWindowArea,
                        "the space factor is zero (the nominal diameter is zero)"));
    }
    r.RequiredWindowArea = ((r.Turns * r.ConductorArea) / r.SpaceFactor) * WindowAllowance;

    if (auto failure = FirstNotFinite({{r.ConductorArea, Quantity::ConductorArea},
                                       {r.SpaceFactor, Quantity::SpaceFactor},
                                       {r.RequiredWindowArea, Quantity::RequiredWindowArea}})) {
        return StageResult::Fail(*failure);
    }
    record = r;
    return StageResult::Accept();
}

StageResult AcceptWindowArea(DesignRecord& record, double selectedWindowArea) {
    DesignRecord r = record;
    r.SelectedWindowArea = selectedWindowArea;
    // The chosen lamination's window area is only compared; it enters no formula.
    if (!(r.SelectedWindowArea >= r.RequiredWindowArea)) {
        record.SelectedWindowArea = selectedWindowArea;
        return StageResult::Reject();
    }
    r.IronMmf = (r.MaxFluxDensity * IronMmfPerTesla) / std::sqrt(2.0);
    if (r.RatedCurrent == 0) {
        return StageResult::Fail(ZeroDivisor(Quantity::Impedance, "the current is zero"));
    }
    r.Impedance = r.RatedVoltage / r.RatedCurrent;
    const double gapDivisor = ((r.AirGapCount * r.IronMmf) * r.Impedance) * r.TurnsPerVolt;
    if (gapDivisor == 0) {
        return StageResult::Fail(ZeroDivisor(Quantity::AirGapLength, AirGapDivisorReason(r)));
    }
    // Stored as the formula gives it: no scale factor, whatever unit the report prints.
    r.AirGapLength = (r.Turns * r.Turns) / gapDivisor;
    const double inductanceDivisor = (2 * CirclePi) * r.RatedFrequency;
    if (inductanceDivisor == 0) {
        return StageResult::Fail(ZeroDivisor(Quantity::Inductance, "the frequency is zero"));
    }
    r.Inductance = r.Impedance / inductanceDivisor;

    if (auto failure = FirstNotFinite({{r.IronMmf, Quantity::IronMmf},
                                       {r.Impedance, Quantity::Impedance},
                                       {r.AirGapLength, Quantity::AirGapLength},
                                       {r.Inductance, Quantity::Inductance}})) {
        return StageResult::Fail(*failure);
    }
    record = r;
    return StageResult::Accept();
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
