// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// For tables with one row for each enumerator of an enum, checked at compile
// time: static_assert(KeyedInEnumOrder(Rows, &Row::Key, Enum::Last)).

namespace halvory {

// Row i is keyed by the enumerator of value i, and the last row by `last`, so
// that the table has neither a row too many nor one too few, nor two swapped.
template <typename Row, std::size_t Count, typename Key>
constexpr bool KeyedInEnumOrder(const std::array<Row, Count>& rows, Key Row::* key, Key last) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) {
            return false;
        }
    }
    return static_cast<std::size_t>(last) + 1 == Count;
}

} // namespace halvory
