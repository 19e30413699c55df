// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a calculation stage tells its caller.
//
// A check stage accepts or rejects the designer's choice; a rejection is no
// error, only a value that is too small. A stage fails when its arithmetic
// cannot be carried out: a divisor of zero, the square root of a negative
// number, or a result that is not a finite number. A failed stage leaves the
// record exactly as it was and says which quantity could not be worked out
// and why, in words a designer understands.

namespace halvory {

enum class StageOutcome { Accepted, Rejected, Failed };

// The quantities a stage works out, named as the design report names them.
enum class Quantity {
    RatedVA,
    CoreFlux,
    NetCoreArea,
    GrossCoreArea,
    CentralLimbWidth,
    Turns,
    ConductorArea,
    CalculatedDiameter,
    SpaceFactor,
    RequiredWindowArea,
    IronMmf,
    Impedance,
    AirGapLength,
    Inductance,
};

enum class FailureCause { ZeroDivisor, NegativeSquareRoot, OutOfRange };

struct StageFailure {
    Quantity Computed;
    FailureCause Cause;
    std::string_view Reason; // e.g. "stacking factor is zero"

    friend bool operator==(const StageFailure&, const StageFailure&) = default;
};

struct StageResult {
    StageOutcome Outcome = StageOutcome::Accepted;
    std::optional<StageFailure> Failure; // set exactly when Outcome is Failed

    bool Accepted() const { return Outcome == StageOutcome::Accepted; }
    bool Rejected() const { return Outcome == StageOutcome::Rejected; }
    bool Failed() const { return Outcome == StageOutcome::Failed; }

    static StageResult Accept() { return {}; }
    static StageResult Reject() { return {StageOutcome::Rejected, std::nullopt}; }
    static StageResult Fail(StageFailure failure) { return {StageOutcome::Failed, failure}; }
};

// "core flux", "air-gap length", ...: lower case, for use inside a sentence.
std::string_view QuantityName(Quantity quantity);

// One short sentence for the status bar, the reason first, e.g.
// "Frequency is zero: no core flux."
std::string DescribeFailure(const StageFailure& failure);

// "Reason: no quantity.", the reason begun with a capital: the shape of every
// sentence that tells why the engine could not work a quantity out.
std::string FailureSentence(std::string_view reason, std::string_view quantityName);

} // namespace halvory
