// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "engine/design_record_fields.h"

// The fields of a design record, in the record's order, with their names, so
// that a test can go over every field of a record and say which one differs.
// They are the engine's own table of the record's fields.

namespace halvory::test {

using RecordField = DesignRecordField;

inline constexpr const auto& RecordFields = DesignRecordFields;

} // namespace halvory::test
