// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_request.h"
#include "cli/message_names.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvory::cli {
namespace {

using Given = std::initializer_list<std::pair<Field, std::string_view>>;

FieldTexts Texts(Given given) {
    FieldTexts texts{};
    for (const auto& [field, text] : given) {
        texts[static_cast<std::size_t>(field)] = text;
    }
    return texts;
}

const Given Rating{{Field::Voltage, "230"}, {Field::Current, "1"}, {Field::Frequency, "50"}};

FieldTexts RatingWith(Given more) {
    FieldTexts texts = Texts(Rating);
    for (const auto& [field, text] : more) {
        texts[static_cast<std::size_t>(field)] = text;
    }
    return texts;
}

TEST(ReadRequest, TakesTheWindowsProposalsForWhatIsNotGiven) {
    const RequestReading reading =
        ReadRequest(RatingWith({{Field::Covering, "fine"}}), Naming::Options);
    ASSERT_TRUE(reading.Request) << reading.Error;
    const DesignRequest& r = *reading.Request;
    EXPECT_EQ(r.Number(Field::Voltage), 230);
    EXPECT_EQ(r.Number(Field::Current), 1);
    EXPECT_EQ(r.Number(Field::Frequency), 50);
    EXPECT_EQ(r.Number(Field::TurnsPerVolt), std::nullopt);
    EXPECT_EQ(r.Number(Field::MaxFluxDensity), 1.0);
    EXPECT_EQ(r.Number(Field::CurrentDensity), 2.3);
    EXPECT_EQ(r.Number(Field::StackingFactor), 0.9);
    EXPECT_EQ(r.Number(Field::AirGapCount), 2);
    EXPECT_FALSE(r.Given(Field::MaxFluxDensity));
    EXPECT_EQ(r.AdvisedCovering(), Covering::Fine);
    EXPECT_EQ(r.Number(Field::NominalDiameter), std::nullopt);
    EXPECT_EQ(r.Number(Field::WindowArea), std::nullopt);
}

TEST(ReadRequest, TakesEveryFieldGiven) {
    const RequestReading reading = ReadRequest(RatingWith({{Field::TurnsPerVolt, "3.5"},
                                                           {Field::MaxFluxDensity, "1.2"},
                                                           {Field::CurrentDensity, "3"},
                                                           {Field::StackingFactor, "0.95"},
                                                           {Field::AirGapCount, "1"},
                                                           {Field::NominalDiameter, "0.75"},
                                                           {Field::CoatedDiameter, "0.808"},
                                                           {Field::WindowArea, "725.805"}}),
                                               Naming::Columns);
    ASSERT_TRUE(reading.Request) << reading.Error;
    const DesignRequest& r = *reading.Request;
    EXPECT_EQ(r.Number(Field::TurnsPerVolt), 3.5);
    EXPECT_EQ(r.Number(Field::MaxFluxDensity), 1.2);
    EXPECT_EQ(r.Number(Field::CurrentDensity), 3);
    EXPECT_EQ(r.Number(Field::StackingFactor), 0.95);
    EXPECT_EQ(r.Number(Field::AirGapCount), 1);
    EXPECT_EQ(r.Number(Field::NominalDiameter), 0.75);
    EXPECT_EQ(r.Number(Field::CoatedDiameter), 0.808);
    EXPECT_EQ(r.AdvisedCovering(), std::nullopt);
    EXPECT_EQ(r.Number(Field::WindowArea), 725.805);
}

TEST(ReadRequest, CoveringsByTheirNames) {
    const std::pair<std::string_view, std::optional<Covering>> cases[] = {
        {"fine", Covering::Fine},      {"medium", Covering::Medium},
        {"thick", Covering::Thick},    {"extra-thick", Covering::ExtraThick},
        {"Fine", std::nullopt},        {"extra thick", std::nullopt},
        {"extra_thick", std::nullopt}, {"", std::nullopt},
        {"fine|medium", std::nullopt},
    };
    for (const auto& [name, grade] : cases) {
        const RequestReading reading =
            ReadRequest(RatingWith({{Field::Covering, name}}), Naming::Options);
        EXPECT_EQ(reading.Request.has_value(), grade.has_value()) << name;
        if (reading.Request) {
            EXPECT_EQ(reading.Request->AdvisedCovering(), grade) << name;
        }
    }
}

struct ErrorCase {
    const char* Name;
    FieldTexts Texts;
    Naming Names;
    std::string Error;
    bool AboutInputs = false;
};

TEST(ReadRequest, NamesTheFirstFieldThatIsWrongAsItWasGiven) {
    const ErrorCase cases[] = {
        {.Name = "no voltage",
         .Texts = Texts({{Field::Current, "1"}, {Field::Frequency, "50"}}),
         .Names = Naming::Options,
         .Error = "--voltage is required",
         .AboutInputs = true},
        {.Name = "no frequency, as a column",
         .Texts = Texts({{Field::Voltage, "1"}, {Field::Current, "50"}}),
         .Names = Naming::Columns,
         .Error = "frequency is required",
         .AboutInputs = true},
        {.Name = "the first missing",
         .Texts = Texts({}),
         .Names = Naming::Options,
         .Error = "--voltage is required",
         .AboutInputs = true},
        {.Name = "voltage no number",
         .Texts = RatingWith({{Field::Voltage, "23O"}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--voltage \"23O\" is not a number"},
        {.Name = "an empty option",
         .Texts = RatingWith({{Field::Current, ""}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--current \"\" is not a number"},
        {.Name = "turns per volt column",
         .Texts = RatingWith({{Field::TurnsPerVolt, "x"}, {Field::Covering, "fine"}}),
         .Names = Naming::Columns,
         .Error = "turns_per_volt \"x\" is not a number"},
        {.Name = "bmax with a comma",
         .Texts = RatingWith({{Field::MaxFluxDensity, "1,0"}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--bmax \"1,0\" is not a number"},
        {.Name = "current density not finite",
         .Texts = RatingWith({{Field::CurrentDensity, "nan"}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--current-density \"nan\" is not a number"},
        {.Name = "stacking factor",
         .Texts = RatingWith({{Field::StackingFactor, "-"}, {Field::Covering, "fine"}}),
         .Names = Naming::Columns,
         .Error = "stacking_factor \"-\" is not a number"},
        {.Name = "overflow",
         .Texts = RatingWith({{Field::AirGapCount, "1e309"}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--air-gaps \"1e309\" is a number out of range"},
        {.Name = "underflow",
         .Texts = RatingWith({{Field::WindowArea, "-1e-400"}, {Field::Covering, "fine"}}),
         .Names = Naming::Columns,
         .Error = "window_area \"-1e-400\" is a number out of range"},
        {.Name = "a value shown safely",
         .Texts = RatingWith({{Field::Voltage, "2\x1b[31m"}, {Field::Covering, "fine"}}),
         .Names = Naming::Options,
         .Error = "--voltage \"2?[31m\" is not a number"},
        {.Name = "unknown covering",
         .Texts = RatingWith({{Field::Covering, "silk"}}),
         .Names = Naming::Columns,
         .Error = "covering \"silk\" must be fine, medium, thick or extra-thick"},
        {.Name = "no wire",
         .Texts = Texts(Rating),
         .Names = Naming::Options,
         .Error = "--covering is required unless --nominal and --coated are given",
         .AboutInputs = true},
        {.Name = "nominal alone",
         .Texts = RatingWith({{Field::NominalDiameter, "0.75"}}),
         .Names = Naming::Options,
         .Error = "--coated is required with --nominal",
         .AboutInputs = true},
        {.Name = "coated alone",
         .Texts = RatingWith({{Field::CoatedDiameter, "0.808"}}),
         .Names = Naming::Columns,
         .Error = "nominal is required with coated",
         .AboutInputs = true},
        {.Name = "covering and a diameter",
         .Texts = RatingWith({{Field::Covering, "fine"},
                              {Field::NominalDiameter, "0.75"},
                              {Field::CoatedDiameter, "0.808"}}),
         .Names = Naming::Options,
         .Error = "--covering cannot be given with --nominal: the adviser chooses the wire",
         .AboutInputs = true},
        {.Name = "a bad nominal before a missing coated",
         .Texts = RatingWith({{Field::NominalDiameter, "x"}}),
         .Names = Naming::Options,
         .Error = "--nominal \"x\" is not a number"},
    };
    for (const ErrorCase& c : cases) {
        const RequestReading reading = ReadRequest(c.Texts, c.Names);
        EXPECT_FALSE(reading.Request) << c.Name;
        EXPECT_EQ(reading.Error, c.Error) << c.Name;
        EXPECT_EQ(reading.AboutInputs, c.AboutInputs) << c.Name;
    }
}

// A message about two wire fields that cannot go together, or of which one
// needs the other, names both of them as they were given, and never the
// third, which the designer did not give.
TEST(ReadRequest, NamesBothHalvesOfAWirePairAndNoOtherField) {
    struct Case {
        const char* Name;
        FieldTexts Texts;
        std::vector<Field> Named;
        std::vector<Field> NotNamed;
    };
    const Case cases[] = {
        {.Name = "covering with coated",
         .Texts = RatingWith({{Field::Covering, "fine"}, {Field::CoatedDiameter, "0.808"}}),
         .Named = {Field::Covering, Field::CoatedDiameter},
         .NotNamed = {Field::NominalDiameter}},
        {.Name = "covering with nominal",
         .Texts = RatingWith({{Field::Covering, "fine"}, {Field::NominalDiameter, "0.75"}}),
         .Named = {Field::Covering, Field::NominalDiameter},
         .NotNamed = {Field::CoatedDiameter}},
        {.Name = "nominal without coated",
         .Texts = RatingWith({{Field::NominalDiameter, "0.75"}}),
         .Named = {Field::NominalDiameter, Field::CoatedDiameter},
         .NotNamed = {Field::Covering}},
        {.Name = "coated without nominal",
         .Texts = RatingWith({{Field::CoatedDiameter, "0.808"}}),
         .Named = {Field::CoatedDiameter, Field::NominalDiameter},
         .NotNamed = {Field::Covering}},
    };
    for (const Naming naming : {Naming::Options, Naming::Columns}) {
        const auto names = [naming](const std::vector<Field>& fields) {
            std::vector<std::string> names;
            for (const Field field : fields) {
                names.push_back(NameOf(field, naming));
            }
            return names;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            const RequestReading reading = ReadRequest(c.Texts, naming);
            EXPECT_FALSE(reading.Request);
            EXPECT_TRUE(test::NamesOnly(reading.Error, names(c.Named), names(c.NotNamed)));
        }
    }
}

} // namespace
} // namespace halvory::cli
