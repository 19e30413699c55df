// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_request.h"

#include "cli/covering.h"
#include "cli/exchange_number.h"
#include "report/status_texts.h"

namespace halvory::cli {
namespace {

struct FieldName {
    std::string_view Option; // without its "--"
    std::string_view Column;
};

// In the order of Field.
constexpr std::array<FieldName, FieldCount> Names{{
    {"voltage", "voltage"},
    {"current", "current"},
    {"frequency", "frequency"},
    {"turns-per-volt", "turns_per_volt"},
    {"bmax", "bmax"},
    {"current-density", "current_density"},
    {"stacking-factor", "stacking_factor"},
    {"air-gaps", "air_gaps"},
    {"nominal", "nominal"},
    {"coated", "coated"},
    {"covering", "covering"},
    {"window-area", "window_area"},
}};

const std::optional<std::string_view>& TextOf(const FieldTexts& texts, Field field) {
    return texts[static_cast<std::size_t>(field)];
}

class Reader {
public:
    Reader(const FieldTexts& texts, Naming naming) : texts_(texts), naming_(naming) {}

    bool Given(Field field) const { return TextOf(texts_, field).has_value(); }

    // A field that must be given; its absence is the error.
    double Required(Field field) {
        if (!Given(field)) {
            Fail("Error: " + NameOf(field, naming_) + " is required.");
            return 0;
        }
        return Number(field).value_or(0);
    }

    // A field that may be left out; given, it must be a number.
    std::optional<double> Number(Field field) {
        const std::optional<std::string_view>& text = TextOf(texts_, field);
        if (!text) {
            return std::nullopt;
        }
        std::optional<double> value = ReadExchangeNumber(*text);
        if (!value) {
            Fail(status::NotANumber(QString::fromStdString(NameOf(field, naming_))).toStdString());
        }
        return value;
    }

    std::optional<Covering> CoveringGrade() {
        const std::optional<std::string_view>& text = TextOf(texts_, Field::Covering);
        if (!text) {
            return std::nullopt;
        }
        std::optional<Covering> grade = CoveringNamed(*text);
        if (!grade) {
            Fail("Error: " + NameOf(Field::Covering, naming_) +
                 " must be fine, medium, thick or extra-thick.");
        }
        return grade;
    }

    // Keeps the first error: it is the one the designer reads.
    void Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
    }

    std::string Name(Field field) const { return NameOf(field, naming_); }

    const std::string& Error() const { return error_; }

private:
    const FieldTexts& texts_;
    Naming naming_;
    std::string error_;
};

// The wire is given as both its diameters, or left to the adviser in a
// covering; anything in between is an error that names what is missing.
void ReadWire(Reader& in, DesignRequest& request) {
    const bool nominal = in.Given(Field::NominalDiameter);
    const bool coated = in.Given(Field::CoatedDiameter);
    const bool covering = in.Given(Field::Covering);
    request.NominalDiameter = in.Number(Field::NominalDiameter);
    request.CoatedDiameter = in.Number(Field::CoatedDiameter);
    request.AdvisedCovering = in.CoveringGrade();
    if (covering && (nominal || coated)) {
        in.Fail("Error: " + in.Name(Field::Covering) + " cannot be given with " +
                in.Name(nominal ? Field::NominalDiameter : Field::CoatedDiameter) +
                ": the adviser chooses the wire.");
    } else if (nominal && !coated) {
        in.Fail("Error: " + in.Name(Field::CoatedDiameter) + " is required with " +
                in.Name(Field::NominalDiameter) + ".");
    } else if (coated && !nominal) {
        in.Fail("Error: " + in.Name(Field::NominalDiameter) + " is required with " +
                in.Name(Field::CoatedDiameter) + ".");
    } else if (!covering && !nominal) {
        in.Fail("Error: " + in.Name(Field::Covering) + " is required unless " +
                in.Name(Field::NominalDiameter) + " and " + in.Name(Field::CoatedDiameter) +
                " are given.");
    }
}

} // namespace

std::string NameOf(Field field, Naming naming) {
    const FieldName& name = Names[static_cast<std::size_t>(field)];
    return naming == Naming::Options ? "--" + std::string(name.Option) : std::string(name.Column);
}

std::optional<Field> FieldOfColumn(std::string_view column) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i].Column == column) {
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

RequestReading ReadRequest(const FieldTexts& texts, Naming naming) {
    Reader in(texts, naming);
    DesignRequest request;
    request.Voltage = in.Required(Field::Voltage);
    request.Current = in.Required(Field::Current);
    request.Frequency = in.Required(Field::Frequency);
    request.TurnsPerVolt = in.Number(Field::TurnsPerVolt);
    request.MaxFluxDensity = in.Number(Field::MaxFluxDensity).value_or(request.MaxFluxDensity);
    request.CurrentDensity = in.Number(Field::CurrentDensity).value_or(request.CurrentDensity);
    request.StackingFactor = in.Number(Field::StackingFactor).value_or(request.StackingFactor);
    request.AirGapCount = in.Number(Field::AirGapCount).value_or(request.AirGapCount);
    ReadWire(in, request);
    request.WindowArea = in.Number(Field::WindowArea);
    if (!in.Error().empty()) {
        return {std::nullopt, in.Error()};
    }
    return {request, {}};
}

} // namespace halvory::cli
