// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/covering.h"

#include <array>

namespace halvory::cli {
namespace {

struct Named {
    Covering Grade;
    std::string_view Name;
};

constexpr std::array<Named, 4> Names{{
    {Covering::Fine, "fine"},
    {Covering::Medium, "medium"},
    {Covering::Thick, "thick"},
    {Covering::ExtraThick, "extra-thick"},
}};

} // namespace

std::string_view CoveringName(Covering covering) {
    for (const Named& named : Names) {
        if (named.Grade == covering) {
            return named.Name;
        }
    }
    return "?";
}

std::optional<Covering> CoveringNamed(std::string_view name) {
    for (const Named& named : Names) {
        if (named.Name == name) {
            return named.Grade;
        }
    }
    return std::nullopt;
}

} // namespace halvory::cli
