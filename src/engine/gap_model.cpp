// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/gap_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace halvory {
namespace {

constexpr double Mu0 = 4 * std::numbers::pi * 1e-7; // H/m
constexpr double Pi = std::numbers::pi;
constexpr double None = std::numeric_limits<double>::quiet_NaN();
constexpr double GapTolerance = 1e-12; // relative, of the gap solved for
constexpr int MostGapRounds = 200;

// The fringing term of one basic element: (2/pi)(1 + ln(pi h / (4 l))), never
// below zero.
double Basic(double l, double side) {
    return std::max(0.0, (2 / Pi) * (1 + std::log(Pi * side / (4 * l))));
}

} // namespace

GapModel::GapModel(const GapGeometry& geometry) : geometry_(geometry) {}

bool GapModel::CountModelled() const {
    return geometry_.Gaps == 1 || geometry_.Gaps == 2;
}

double GapModel::OneSided(double g, double side) const {
    return g * Basic(g, side);
}

double GapModel::TwoSided(double g, double sideE, double sideI) const {
    return g * (Basic(g / 2, sideE) + Basic(g / 2, sideI)) / 4;
}

double GapModel::Permeance(double g) const {
    const GapGeometry& k = geometry_;
    const double window = OneSided(g, k.WindowHeight);
    const double open = TwoSided(g, k.E + k.WindowHeight, k.E);
    // Both faces of the stack.
    const double deep = k.StackHeight + 2 * open;
    // mm^2 / mm to m: 1e-3.
    const double centre = Mu0 * (k.A + 2 * window) * deep / g * 1e-3;
    const double outers = Mu0 * 2 * (k.D + window + open) * deep / g * 1e-3;
    if (k.Gaps == 1) {
        return centre;
    }
    const double spacer = centre * outers / (centre + outers);
    return k.Gaps == 2 ? spacer : spacer * 2 / k.Gaps;
}

double GapModel::UnfringedPermeance(double g) const {
    const GapGeometry& k = geometry_;
    const double centre = Mu0 * k.A * k.StackHeight / g * 1e-3;
    const double outers = Mu0 * 2 * k.D * k.StackHeight / g * 1e-3;
    if (k.Gaps == 1) {
        return centre;
    }
    const double spacer = centre * outers / (centre + outers);
    return k.Gaps == 2 ? spacer : spacer * 2 / k.Gaps;
}

double GapModel::FringingFactor(double g) const {
    return Permeance(g) / UnfringedPermeance(g);
}

double GapModel::WindowInductance() const {
    const GapGeometry& k = geometry_;
    // 2 S Lt / (3 w) in mm: 1e-3 to m.
    return Mu0 * k.Turns * k.Turns * 2 * k.StackHeight * k.Traverse / (3 * k.WindowWidth) * 1e-3;
}

double GapModel::IronPathLength() const {
    const GapGeometry& k = geometry_;
    return 2 * (k.WindowHeight + k.E) + 2 * (k.A / 4 + k.WindowWidth + k.D / 2);
}

double GapModel::IronReluctance() const {
    const GapGeometry& k = geometry_;
    return IronPathLength() * 1e-3 / (Mu0 * k.IronPermeability * k.IronArea * 1e-6);
}

double GapModel::Reluctance(double g) const {
    return 1 / Permeance(g) + IronReluctance();
}

double GapModel::MostInductance() const {
    const double turns = geometry_.Turns;
    return turns * turns / IronReluctance() + WindowInductance();
}

double GapModel::Inductance(double g) const {
    if (!(g > 0 && std::isfinite(g))) {
        return None;
    }
    const double turns = geometry_.Turns;
    return turns * turns / Reluctance(g) + WindowInductance();
}

// L(g) falls as g grows over every spacer up to the window's height (the
// fringe's widening grows more slowly than the gap), and ln L against ln g is
// nearly straight: regula falsi on the logarithms, with the end that stays
// put halved (Illinois) so that it never stalls, inside the bracket from a
// spacer far below the unfringed one to the window's height.
double GapModel::GapFor(double inductance) const {
    const double window = WindowInductance();
    const double turns = geometry_.Turns;
    if (!(inductance > window && std::isfinite(inductance) && std::isfinite(window))) {
        return None;
    }
    // The gap without fringing, iron or window would give this.
    const double unfringed = UnfringedPermeance(1) * turns * turns / inductance;
    double high = LongestGap();
    double low = std::min(unfringed, high) * 1e-3;
    const auto excess = [&](double g) {
        return std::log(Inductance(g) / inductance);
    };
    double fLow = excess(low);
    double fHigh = excess(high);
    if (!(fLow > 0 && std::isfinite(fLow))) {
        return None;
    }
    if (!(fHigh <= 0)) {
        return None;
    }
    if (fHigh == 0) {
        return high;
    }
    double x0 = std::log(low);
    double x1 = std::log(high);
    int side = 0;
    for (int round = 0; round < MostGapRounds; ++round) {
        const double x = (x0 * fHigh - x1 * fLow) / (fHigh - fLow);
        const double f = excess(std::exp(x));
        if (!std::isfinite(f)) {
            return None;
        }
        if (std::abs(f) < GapTolerance || std::abs(x1 - x0) < GapTolerance) {
            return std::exp(x);
        }
        if (f > 0) {
            x0 = x;
            fLow = f;
            if (side == -1) {
                fHigh /= 2;
            }
            side = -1;
        } else {
            x1 = x;
            fHigh = f;
            if (side == 1) {
                fLow /= 2;
            }
            side = 1;
        }
        if (std::abs(x1 - x0) < GapTolerance) {
            return std::exp((x0 + x1) / 2);
        }
    }
    return None;
}

} // namespace halvory
