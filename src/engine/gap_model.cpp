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

// The spacer g whose gap permeance P(g) = F(g) P0(1) / g makes
// N^2 / L' = 1/P(g) + R_iron, with L' the inductance asked less the window's:
// g = g0 F(g), g0 = (N^2 / L' - R_iron) P0(1) being the spacer without
// fringing. F >= 1, so the root lies above g0; L falls as g grows over every
// spacer up to the window's height, so phi(x) = ln(g0 F(e^x)) - x falls
// too, and the root lies below h where phi(ln h) <= 0. Regula falsi on phi
// between them, the end that stays put halved (Illinois) so that it never
// stalls: a handful of rounds, phi being nearly straight.
double GapModel::GapFor(double inductance) const {
    const double turns = geometry_.Turns;
    const double own = inductance - WindowInductance();
    if (!(own > 0 && std::isfinite(own))) {
        return None;
    }
    const double unfringed = (turns * turns / own - IronReluctance()) * UnfringedPermeance(1);
    const double longest = LongestGap();
    if (!(unfringed > 0 && std::isfinite(unfringed))) {
        return None;
    }
    const double logUnfringed = std::log(unfringed);
    const auto phi = [&](double x) {
        return logUnfringed + std::log(FringingFactor(std::exp(x))) - x;
    };
    double x0 = logUnfringed;
    double x1 = std::log(longest);
    if (!(x0 < x1)) {
        return None;
    }
    double f0 = phi(x0);
    if (!(f0 >= 0)) {
        return None;
    }
    if (f0 == 0) {
        return unfringed;
    }
    double f1 = phi(x1);
    if (!(f1 <= 0)) {
        return None;
    }
    int side = 0;
    for (int round = 0; round < MostGapRounds; ++round) {
        if (f1 == 0 || std::abs(x1 - x0) < GapTolerance) {
            return std::exp(f1 == 0 ? x1 : (x0 + x1) / 2);
        }
        const double x = (x0 * f1 - x1 * f0) / (f1 - f0);
        const double f = phi(x);
        if (!std::isfinite(f)) {
            return None;
        }
        if (std::abs(f) < GapTolerance) {
            return std::exp(x);
        }
        if (f > 0) {
            x0 = x;
            f0 = f;
            if (side == -1) {
                f1 /= 2;
            }
            side = -1;
        } else {
            x1 = x;
            f1 = f;
            if (side == 1) {
                f0 /= 2;
            }
            side = 1;
        }
    }
    return None;
}

} // namespace halvory
