// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/covering.h"

#include "cli/fields.h"

namespace halvory::cli {
namespace {

// The grades by the words of --covering, which name them in the wire table's
// column order: "fine" is Covering::Fine, the table's column 1.
constexpr std::string_view Words = RowOf(Field::Covering).Choices;

constexpr std::string_view WordOf(Covering covering) {
    return WordAt(Words, static_cast<std::size_t>(covering) - 1);
}

static_assert(WordOf(Covering::Fine) == "fine" && WordOf(Covering::Medium) == "medium" &&
                  WordOf(Covering::Thick) == "thick" &&
                  WordOf(Covering::ExtraThick) == "extra-thick" && Words.ends_with("|extra-thick"),
              "the words of --covering are the wire table's coverings, in its column order");

} // namespace

std::string_view CoveringName(Covering covering) {
    return WordOf(covering);
}

std::optional<Covering> CoveringNamed(std::string_view name) {
    for (int grade = static_cast<int>(Covering::Fine);
         grade <= static_cast<int>(Covering::ExtraThick); ++grade) {
        if (!name.empty() && CoveringName(static_cast<Covering>(grade)) == name) {
            return static_cast<Covering>(grade);
        }
    }
    return std::nullopt;
}

} // namespace halvory::cli
