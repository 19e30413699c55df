// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_request.h"
#include "cli/message_names.h"
#include "report/status_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvory::cli {
namespace {

FieldTexts Texts(std::initializer_list<std::pair<Field, std::string_view>> given) {
    FieldTexts texts{};
    for (const auto& [field, text] : given) {
        texts[static_cast<std::size_t>(field)] = text;
    }
    return texts;
}

const std::initializer_list<std::pair<Field, std::string_view>> Rating{
    {Field::Voltage, "230"}, {Field::Current, "1"}, {Field::Frequency, "50"}};

FieldTexts RatingWith(std::initializer_list<std::pair<Field, std::string_view>> more) {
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
    EXPECT_EQ(r.Voltage, 230);
    EXPECT_EQ(r.Current, 1);
    EXPECT_EQ(r.Frequency, 50);
    EXPECT_EQ(r.TurnsPerVolt, std::nullopt);
    EXPECT_EQ(r.MaxFluxDensity, 1.0);
    EXPECT_EQ(r.CurrentDensity, 2.3);
    EXPECT_EQ(r.StackingFactor, 0.9);
    EXPECT_EQ(r.AirGapCount, 2);
    EXPECT_EQ(r.AdvisedCovering, Covering::Fine);
    EXPECT_EQ(r.NominalDiameter, std::nullopt);
    EXPECT_EQ(r.WindowArea, std::nullopt);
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
    EXPECT_EQ(r.TurnsPerVolt, 3.5);
    EXPECT_EQ(r.MaxFluxDensity, 1.2);
    EXPECT_EQ(r.CurrentDensity, 3);
    EXPECT_EQ(r.StackingFactor, 0.95);
    EXPECT_EQ(r.AirGapCount, 1);
    EXPECT_EQ(r.NominalDiameter, 0.75);
    EXPECT_EQ(r.CoatedDiameter, 0.808);
    EXPECT_EQ(r.AdvisedCovering, std::nullopt);
    EXPECT_EQ(r.WindowArea, 725.805);
}

TEST(ReadRequest, CoveringsByTheirNames) {
    const std::pair<std::string_view, std::optional<Covering>> cases[] = {
        {"fine", Covering::Fine},      {"medium", Covering::Medium},
        {"thick", Covering::Thick},    {"extra-thick", Covering::ExtraThick},
        {"Fine", std::nullopt},        {"extra thick", std::nullopt},
        {"extra_thick", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [name, grade] : cases) {
        const RequestReading reading =
            ReadRequest(RatingWith({{Field::Covering, name}}), Naming::Options);
        EXPECT_EQ(reading.Request.has_value(), grade.has_value()) << name;
        if (reading.Request) {
            EXPECT_EQ(reading.Request->AdvisedCovering, grade) << name;
        }
    }
}

struct ErrorCase {
    const char* Name;
    FieldTexts Texts;
    Naming Names;
    std::string Error;
};

TEST(ReadRequest, NamesTheFirstFieldThatIsWrongAsItWasGiven) {
    const auto notANumber = [](const char* name) {
        return status::NotANumber(QString::fromLatin1(name)).toStdString();
    };
    const ErrorCase cases[] = {
        {"no voltage", Texts({{Field::Current, "1"}, {Field::Frequency, "50"}}), Naming::Options,
         "Error: --voltage is required."},
        {"no frequency, as a column", Texts({{Field::Voltage, "1"}, {Field::Current, "50"}}),
         Naming::Columns, "Error: frequency is required."},
        {"the first missing", Texts({}), Naming::Options, "Error: --voltage is required."},
        {"voltage no number", RatingWith({{Field::Voltage, "230 V"}, {Field::Covering, "fine"}}),
         Naming::Options, notANumber("--voltage")},
        {"an empty option", RatingWith({{Field::Current, ""}, {Field::Covering, "fine"}}),
         Naming::Options, notANumber("--current")},
        {"turns per volt column",
         RatingWith({{Field::TurnsPerVolt, "x"}, {Field::Covering, "fine"}}), Naming::Columns,
         notANumber("turns_per_volt")},
        {"bmax", RatingWith({{Field::MaxFluxDensity, "1,0"}, {Field::Covering, "fine"}}),
         Naming::Options, notANumber("--bmax")},
        {"current density", RatingWith({{Field::CurrentDensity, "nan"}, {Field::Covering, "fine"}}),
         Naming::Options, notANumber("--current-density")},
        {"stacking factor", RatingWith({{Field::StackingFactor, "-"}, {Field::Covering, "fine"}}),
         Naming::Columns, notANumber("stacking_factor")},
        {"air gaps", RatingWith({{Field::AirGapCount, "two"}, {Field::Covering, "fine"}}),
         Naming::Options, notANumber("--air-gaps")},
        {"window area", RatingWith({{Field::WindowArea, "1e999"}, {Field::Covering, "fine"}}),
         Naming::Columns, notANumber("window_area")},
        {"unknown covering", RatingWith({{Field::Covering, "silk"}}), Naming::Columns,
         "Error: covering must be fine, medium, thick or extra-thick."},
        {"no wire", Texts(Rating), Naming::Options,
         "Error: --covering is required unless --nominal and --coated are given."},
        {"nominal alone", RatingWith({{Field::NominalDiameter, "0.75"}}), Naming::Options,
         "Error: --coated is required with --nominal."},
        {"coated alone", RatingWith({{Field::CoatedDiameter, "0.808"}}), Naming::Columns,
         "Error: nominal is required with coated."},
        {"covering and a diameter",
         RatingWith({{Field::Covering, "fine"},
                     {Field::NominalDiameter, "0.75"},
                     {Field::CoatedDiameter, "0.808"}}),
         Naming::Options,
         "Error: --covering cannot be given with --nominal: the adviser chooses the wire."},
        {"a bad nominal before a missing coated", RatingWith({{Field::NominalDiameter, "x"}}),
         Naming::Options, notANumber("--nominal")},
    };
    for (const ErrorCase& c : cases) {
        const RequestReading reading = ReadRequest(c.Texts, c.Names);
        EXPECT_FALSE(reading.Request) << c.Name;
        EXPECT_EQ(reading.Error, c.Error) << c.Name;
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
        {"covering with coated",
         RatingWith({{Field::Covering, "fine"}, {Field::CoatedDiameter, "0.808"}}),
         {Field::Covering, Field::CoatedDiameter},
         {Field::NominalDiameter}},
        {"covering with nominal",
         RatingWith({{Field::Covering, "fine"}, {Field::NominalDiameter, "0.75"}}),
         {Field::Covering, Field::NominalDiameter},
         {Field::CoatedDiameter}},
        {"nominal without coated",
         RatingWith({{Field::NominalDiameter, "0.75"}}),
         {Field::NominalDiameter, Field::CoatedDiameter},
         {Field::Covering}},
        {"coated without nominal",
         RatingWith({{Field::CoatedDiameter, "0.808"}}),
         {Field::CoatedDiameter, Field::NominalDiameter},
         {Field::Covering}},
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

TEST(FieldNames, OptionsAndColumnsAsTheyAreWritten) {
    EXPECT_EQ(NameOf(Field::TurnsPerVolt, Naming::Options), "--turns-per-volt");
    EXPECT_EQ(NameOf(Field::TurnsPerVolt, Naming::Columns), "turns_per_volt");
    EXPECT_EQ(NameOf(Field::MaxFluxDensity, Naming::Options), "--bmax");
    EXPECT_EQ(NameOf(Field::AirGapCount, Naming::Columns), "air_gaps");
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        EXPECT_EQ(FieldOfColumn(NameOf(field, Naming::Columns)), field);
    }
    EXPECT_EQ(FieldOfColumn("Voltage"), std::nullopt);
    EXPECT_EQ(FieldOfColumn("turns-per-volt"), std::nullopt);
}

} // namespace
} // namespace halvory::cli
