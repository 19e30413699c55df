// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/cell_number.h"
#include "data/reference_table.h"
#include "data/table_numbers.h"

#include <algorithm>
#include <array>

// Nominal (bare) diameter and overall diameters over the fine, medium, thick and
// extra-thick synthetic-enamel coverings, all in mm. "-" marks a grade the size
// is not made in. The repeated and out-of-order values (rows 3/4, 7/8, 4, 61)
// are the table's own and are kept as they are.

namespace halvory {
namespace {

constexpr auto Cells = std::to_array<std::string_view>({
    // clang-format off
    /*  1 */ "0.050", "0.060", "0.065", "-", "-",
    /*  2 */ "0.060", "0.073", "0.078", "-", "-",
    /*  3 */ "0.071", "0.084", "0.092", "0.118", "-",
    /*  4 */ "0.080", "0.095", "0.092", "0.128", "-",
    /*  5 */ "0.090", "0.105", "0.115", "0.141", "-",
    /*  6 */ "0.100", "0.118", "0.128", "0.156", "-",
    /*  7 */ "0.112", "0.132", "0.143", "0.172", "-",
    /*  8 */ "0.125", "0.146", "0.159", "0.172", "-",
    /*  9 */ "0.132", "0.155", "0.168", "0.181", "-",
    /* 10 */ "0.140", "0.163", "0.176", "0.191", "-",
    /* 11 */ "0.150", "0.173", "0.186", "0.201", "-",
    /* 12 */ "0.160", "0.185", "0.198", "0.213", "-",
    /* 13 */ "0.170", "0.198", "0.211", "0.226", "-",
    /* 14 */ "0.180", "0.208", "0.223", "0.238", "-",
    /* 15 */ "0.195", "0.224", "0.239", "0.257", "-",
    /* 16 */ "0.200", "0.230", "0.246", "0.264", "-",
    /* 17 */ "0.212", "0.242", "0.258", "0.276", "-",
    /* 18 */ "0.224", "0.254", "0.272", "0.290", "-",
    /* 19 */ "0.236", "0.266", "0.284", "0.302", "-",
    /* 20 */ "0.250", "0.283", "0.301", "0.319", "0.344",
    /* 21 */ "0.258", "0.291", "0.309", "0.327", "0.352",
    /* 22 */ "0.265", "0.299", "0.317", "0.335", "0.362",
    /* 23 */ "0.280", "0.316", "0.334", "0.351", "0.379",
    /* 24 */ "0.300", "0.336", "0.354", "0.372", "0.400",
    /* 25 */ "0.307", "0.345", "0.362", "0.380", "0.408",
    /* 26 */ "0.315", "0.354", "0.372", "0.389", "0.417",
    /* 27 */ "0.335", "0.375", "0.393", "0.410", "0.441",
    /* 28 */ "0.355", "0.397", "0.415", "0.432", "0.465",
    /* 29 */ "0.375", "0.418", "0.438", "0.455", "0.489",
    /* 30 */ "0.400", "0.445", "0.465", "0.483", "0.518",
    /* 31 */ "0.425", "0.472", "0.493", "0.513", "0.549",
    /* 32 */ "0.462", "0.511", "0.531", "0.551", "0.588",
    /* 33 */ "0.475", "0.526", "0.546", "0.566", "0.603",
    /* 34 */ "0.500", "0.551", "0.571", "0.591", "0.630",
    /* 35 */ "0.530", "0.581", "0.602", "0.623", "0.662",
    /* 36 */ "0.560", "0.612", "0.635", "0.655", "0.696",
    /* 37 */ "0.600", "0.654", "0.677", "0.697", "0.738",
    /* 38 */ "0.630", "0.684", "0.707", "0.728", "0.768",
    /* 39 */ "0.670", "0.727", "0.750", "0.771", "0.812",
    /* 40 */ "0.710", "0.768", "0.791", "0.814", "0.852",
    /* 41 */ "0.730", "0.788", "0.811", "0.834", "0.874",
    /* 42 */ "0.750", "0.808", "0.831", "0.854", "0.895",
    /* 43 */ "0.800", "0.861", "0.884", "0.907", "0.950",
    /* 44 */ "0.850", "0.912", "0.935", "0.958", "1.001",
    /* 45 */ "0.925", "0.990", "1.016", "1.039", "1.085",
    /* 46 */ "0.950", "1.015", "1.041", "1.064", "1.110",
    /* 47 */ "1.000", "1.070", "1.095", "1.120", "1.165",
    /* 48 */ "1.060", "1.130", "1.155", "1.180", "1.225",
    /* 49 */ "1.120", "1.190", "1.215", "1.240", "1.287",
    /* 50 */ "1.180", "1.253", "1.278", "1.303", "1.353",
    /* 51 */ "1.250", "1.325", "1.350", "1.375", "1.425",
    /* 52 */ "1.320", "1.395", "1.420", "1.447", "1.500",
    /* 53 */ "1.400", "1.480", "1.505", "1.535", "1.585",
    /* 54 */ "1.500", "1.580", "1.605", "1.635", "1.685",
    /* 55 */ "1.600", "1.680", "1.710", "1.740", "1.790",
    /* 56 */ "1.700", "1.785", "1.810", "1.840", "1.890",
    /* 57 */ "1.800", "1.885", "1.915", "1.940", "1.995",
    /* 58 */ "1.900", "1.990", "2.015", "2.045", "2.095",
    /* 59 */ "2.060", "2.150", "2.180", "2.210", "2.265",
    /* 60 */ "2.120", "2.211", "2.241", "2.271", "2.327",
    /* 61 */ "2.240", "2.335", "2.365", "2.347", "2.455",
    /* 62 */ "2.360", "2.486", "2.488", "2.520", "2.575",
    /* 63 */ "2.500", "2.600", "2.630", "2.665", "2.720",
    /* 64 */ "2.650", "2.752", "2.785", "2.815", "2.872",
    /* 65 */ "2.800", "2.905", "2.935", "2.970", "3.025",
    /* 66 */ "2.900", "3.010", "3.040", "3.070", "3.125",
    /* 67 */ "3.000", "3.110", "3.140", "3.175", "3.230",
    /* 68 */ "3.150", "3.262", "3.295", "3.325", "3.382",
    /* 69 */ "3.250", "3.365", "3.395", "3.427", "3.485",
    /* 70 */ "3.350", "3.465", "3.497", "3.530", "3.585",
    /* 71 */ "3.450", "3.567", "3.600", "3.630", "3.690",
    /* 72 */ "3.550", "3.670", "3.700", "3.732", "3.795",
    /* 73 */ "3.650", "3.770", "3.800", "3.835", "3.895",
    /* 74 */ "3.750", "3.872", "3.902", "3.937", "3.997",
    /* 75 */ "4.000", "4.125", "4.155", "4.190", "4.255",
    // clang-format on
});

constexpr ReferenceTable Table{"Tabel 1 Wound Copper Wire(Synthetic Enamel)",
                               "<Nominal conductor Diameter in mm|<Fine Covering in mm|<Medium "
                               "Covering in mm|<Thick Covering in mm|<Extra Thick Covering in mm",
                               Cells};

// The headings stand in the order of WireColumn, and every row is whole.
constexpr ColumnHeading<WireColumn> Headings[] = {
    {WireColumn::Nominal, "Nominal conductor Diameter in mm"},
    {WireColumn::Fine, "Fine Covering in mm"},
    {WireColumn::Medium, "Medium Covering in mm"},
    {WireColumn::Thick, "Thick Covering in mm"},
    {WireColumn::ExtraThick, "Extra Thick Covering in mm"},
};
static_assert(HeadingsStandInOrder(Table, Headings));

constexpr int ColumnCount = Table.ColumnCount();

// Every cell's number, or none for a "-".
constexpr auto Numbers = [] {
    std::array<std::optional<double>, Cells.size()> numbers{};
    std::transform(Cells.begin(), Cells.end(), numbers.begin(), CellNumber);
    return numbers;
}();
// Every cell is a diameter or "-".
static_assert([] {
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (Numbers[i].has_value() != (Cells[i] != "-")) {
            return false;
        }
    }
    return true;
}());

constexpr std::size_t Index(int row, int column) {
    // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): a cell's index is far below INT_MAX
    return static_cast<std::size_t>((row - 1) * ColumnCount + column);
}

} // namespace

const ReferenceTable& WireTable() {
    return Table;
}

double WireNominalDiameter(int row) {
    return *Numbers[Index(row, Column(WireColumn::Nominal))];
}

std::optional<double> WireCoatedDiameter(int row, Covering covering) {
    return Numbers[Index(row, static_cast<int>(covering))];
}

} // namespace halvory
