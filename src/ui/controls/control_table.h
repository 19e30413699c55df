// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// Every control on the main window's surface, one row each, from back to
// front: where two shown controls share a place, the later one is the one
// seen. Each control has an id of ControlId, named as the control is (Text9,
// Command4, Label2_0 ...); the pages' looks, the keyboard's tables and the
// page flow name controls by it, so a misspelt control does not compile.
// Controls (controls.h) builds the rows and holds the widgets by id.

namespace halvory {

// In the order of the rows below, which the checks under the table hold it to.
enum class ControlId : std::uint8_t {
    // Built with the window.
    Label3,
    Shape1,
    Label7,
    Label4,
    Label5,
    Label6,
    Label8,
    Label9,
    Label10,
    Label12,
    Label19,
    Label14,
    Label15,
    Label18,
    Label16,
    Label20,
    Label17,
    Label21,
    Text1,
    Text2,
    Text3,
    Text9,
    Text10,
    Command9,
    Command5,
    Command6,
    Command7,
    Command8,
    Command3,
    Command4,
    Command12,
    Command14,
    Text4,
    Text5,
    Text6,
    Text8,
    Text11,
    Command10,
    Command11,
    Text7,
    Command13,
    Command15,
    // The table viewer's, built once the first frame is out (viewer/table_viewer.h).
    Label1,
    Command1,
    Command2,
    EI,
    Image1,
    Label2_0,
    Label2_1,
    Label2_2,
    Label2_3,
    Label2_4,
    Label2_5,
    Label2_6,
};

constexpr std::size_t IndexOf(ControlId id) {
    return static_cast<std::size_t>(id);
}

// One past the last id.
inline constexpr std::size_t ControlCount = IndexOf(ControlId::Label2_6) + 1;

// How a control looks: its kind of widget, font, colours, alignment and
// whether Tab stops on it.
enum class Look : std::uint8_t {
    HelpArea,    // opaque label in the window's own colour, no caption
    Frame,       // outline only, two pixels wide
    Caption,     // bold 9.75 pt label
    Heading,     // the same, underlined
    Unit,        // bold 8.25 pt label
    RatingBox,   // bold 12 pt red text, centred
    DiameterBox, // bold 9.75 pt red text, left-aligned
    ResultBox,   // bold 9.75 pt text in the menu colour, centred
    Button,      // an ordinary push button
    EnterButton, // pressed by Enter only: Tab never stops on it
    // The table viewer's, whose captions, places and spoken names the viewer
    // keeps itself: the pages only show and hide them.
    Title,  // underlined 14.25 pt display face, its caption and left edge the table's
    Switch, // a push button beneath the grid, in the desktop's own face
    Grid,   // the reference grid, opaque
    Sketch, // the lamination sketch, at its own size
    Letter, // bold 12 pt blue letter over the sketch
};

// The kinds of widget a look is made as.
enum class Kind : std::uint8_t { Label, Frame, Box, Button, Grid, Sketch };

constexpr Kind KindOf(Look look) {
    switch (look) {
    case Look::Frame:
        return Kind::Frame;
    case Look::RatingBox:
    case Look::DiameterBox:
    case Look::ResultBox:
        return Kind::Box;
    case Look::Button:
    case Look::EnterButton:
    case Look::Switch:
        return Kind::Button;
    case Look::Grid:
        return Kind::Grid;
    case Look::Sketch:
        return Kind::Sketch;
    default:
        return Kind::Label;
    }
}

constexpr bool KeptByViewer(Look look) {
    return look >= Look::Title;
}

// Whether Tab stops on a control of this look.
constexpr bool TakesFocus(Look look) {
    const Kind kind = KindOf(look);
    return kind == Kind::Box || kind == Kind::Grid ||
           (kind == Kind::Button && look != Look::EnterButton);
}

// When a control is built: with the window, or once its first frame is out
// (or at its first need, if that comes first) by the same builder.
enum class Built : std::uint8_t { WithWindow, AfterFirstFrame };

struct Place {
    int Left, Top, Width, Height; // twips
};

// What assistive technology says of a control: its name, what it is to a
// designer, and a description of what it is for. A label without them is
// known by its caption; Label15 and Text7, whose meaning follows the page,
// are named by the pages' looks (page_looks.cpp).
struct Spoken {
    const char* Name = nullptr;
    const char* Description = nullptr;
};

// One control of the window as it is built. A page shows it so unless its
// look says otherwise.
struct ControlEntry {
    ControlId Id;
    const char* Name; // its object name, by which tests and assistive technology know it
    Place At;
    const char* Caption;
    Look Style;
    Spoken Said = {};
    Built When = Built::WithWindow;
};

namespace control_table {
using enum ControlId;

inline constexpr ControlEntry Rows[]{
    {Label3,
     "Label3",
     {0, -960, 4575, 6735},
     "",
     Look::HelpArea,
     {"Help area", "A click here opens How To Use."}},
    {Shape1, "Shape1", {120, 840, 5295, 3645}, "", Look::Frame},
    {Label7, "Label7", {720, 360, 5535, 255}, "Enter The Following Parameters:", Look::Heading},
    {Label4, "Label4", {240, 1095, 960, 495}, "Voltage : ", Look::Caption},
    {Label5, "Label5", {240, 1800, 975, 495}, "Current :", Look::Caption},
    {Label6, "Label6", {240, 2520, 2535, 615}, "Frequancy :", Look::Caption},
    {Label8, "Label8", {4140, 1095, 615, 375}, "Volts.", Look::Unit},
    {Label9, "Label9", {4140, 1800, 615, 375}, "Amps.", Look::Unit},
    {Label10, "Label10", {4140, 2520, 1215, 495}, "Hz.", Look::Unit},
    {Label12, "Label12", {240, 3225, 2175, 255}, "Stacking Factor :", Look::Caption},
    {Label19, "Label19", {240, 3960, 1935, 375}, "No. of air gap :", Look::Caption},
    {Label14, "Label14", {2280, 5040, 3495, 495}, "The Required Diameter is :", Look::Heading},
    {Label15, "Label15", {5400, 5040, 2175, 375}, "", Look::Caption},
    {Label18, "Label18", {8040, 5040, 1215, 375}, "mm", Look::Caption},
    {Label16, "Label16", {2280, 5640, 3135, 495}, "Enter Nominal Diameter :", Look::Caption},
    {Label20, "Label20", {8040, 5640, 1335, 255}, "mm", Look::Caption},
    {Label17, "Label17", {2280, 6360, 2535, 495}, "Enter Coated Diameter :", Look::Caption},
    {Label21, "Label21", {8040, 6360, 735, 255}, "mm", Look::Caption},
    {Text1,
     "Text1",
     {2400, 960, 1355, 495},
     "",
     Look::RatingBox,
     {"Voltage in volts", "Operating voltage of the choke. Enter moves on to the current."}},
    {Text2,
     "Text2",
     {2400, 1680, 1355, 495},
     "",
     Look::RatingBox,
     {"Current in amperes", "Operating current of the choke. Enter moves on to the frequency."}},
    {Text3,
     "Text3",
     {2400, 2400, 1355, 495},
     "",
     Look::RatingBox,
     {"Frequency in hertz", "Operating frequency of the choke. Enter moves on to Clear."}},
    {Text9,
     "Text9",
     {5400, 5520, 2535, 495},
     "",
     Look::DiameterBox,
     {"Nominal diameter in mm", "Nominal diameter of the conductor chosen from table 1. Enter "
                                "checks it against the required diameter."}},
    {Text10,
     "Text10",
     {5400, 6240, 2535, 495},
     "",
     Look::DiameterBox,
     {"Coated diameter in mm", "Coated diameter of the conductor chosen from table 1. Enter checks "
                               "it and goes on to the lamination."}},
    {Command9,
     "Command9",
     {2040, 4920, 1815, 495},
     "&Clear",
     Look::Button,
     {"Clear", "Empties the voltage, current and frequency boxes."}},
    {Command5,
     "Command5",
     {2040, 5760, 1815, 495},
     ">>>",
     Look::Button,
     {"Next", "Goes on to the assumptions once voltage, current and frequency are filled in."}},
    {Command6,
     "Command6",
     {9960, 960, 255, 495},
     "Command6",
     Look::EnterButton,
     {"Enter in the voltage box",
      "Pressed by Enter after the voltage is typed: moves on to the current. Not reached by Tab."}},
    {Command7,
     "Command7",
     {10200, 1080, 135, 495},
     "Command7",
     Look::EnterButton,
     {"Enter in the current box", "Pressed by Enter after the current is typed: moves on to the "
                                  "frequency. Not reached by Tab."}},
    {Command8,
     "Command8",
     {10320, 960, 135, 495},
     "Command8",
     Look::EnterButton,
     {"Enter in the frequency box",
      "Pressed by Enter after the frequency is typed: moves on to Clear. Not reached by Tab."}},
    {Command3,
     "Command3",
     {9480, 1200, 255, 375},
     "Command3",
     Look::EnterButton,
     {"Enter in the nominal diameter box",
      "Pressed by Enter after the nominal diameter is typed: checks it. Not reached by Tab."}},
    {Command4,
     "Command4",
     {8400, 840, 495, 375},
     "Command4",
     Look::EnterButton,
     {"Enter in the coated diameter box",
      "Pressed by Enter after the coated diameter is typed: checks it and goes on to the "
      "lamination. Not reached by Tab."}},
    {Command12,
     "Command12",
     {8760, 1200, 495, 375},
     "Command12",
     Look::EnterButton,
     {"Enter in the window area box", "Pressed by Enter after the window area is typed: checks it "
                                      "and completes the design. Not reached by Tab."}},
    {Command14,
     "Command14",
     {8640, 2280, 2055, 495},
     "&save",
     Look::Button,
     {"Save report", "Writes the design report again and opens it."}},
    {Text4,
     "Text4",
     {2400, 960, 1335, 495},
     "",
     Look::RatingBox,
     {"Turns per volt", "Proposed from the rating; change it if the design needs another."}},
    {Text5,
     "Text5",
     {2400, 1680, 1335, 495},
     "",
     Look::RatingBox,
     {"Maximum flux density in webers per square metre",
      "Assumed 1.0; change it if the design needs another."}},
    {Text6,
     "Text6",
     {2400, 2400, 1335, 495},
     "",
     Look::RatingBox,
     {"Current density in amperes per square millimetre",
      "Assumed 2.3; change it if the design needs another."}},
    {Text8,
     "Text8",
     {2400, 3120, 1335, 495},
     "",
     Look::RatingBox,
     {"Stacking factor", "Assumed 0.9; change it if the design needs another."}},
    {Text11,
     "Text11",
     {2400, 3840, 1335, 495},
     "",
     Look::RatingBox,
     {"Number of air gaps", "Assumed 2; change it if the design needs another."}},
    {Command10,
     "Command10",
     {2040, 4920, 1815, 495},
     "<<<",
     Look::Button,
     {"Back", "Back to voltage, current and frequency; changed assumptions are lost."}},
    {Command11,
     "Command11",
     {2040, 5760, 1815, 495},
     ">>>",
     Look::Button,
     {"Next", "Sizes the core and the winding and goes on to the conductor."}},
    {Text7, "Text7", {5400, 5520, 2535, 495}, "", Look::ResultBox},
    {Command13,
     "Command13",
     {5600, 6240, 2175, 495},
     "&New",
     Look::Button,
     {"New design", "Starts another design with every box empty."}},
    {Command15,
     "Command15",
     {7920, 6240, 2175, 495},
     "&Build sheet",
     Look::Button,
     {"Build sheet", "Opens the build sheet: the choke drawn to scale on a stamping, what it "
                     "takes to wind it, and whether it fits."}},

    // The table viewer: the title over the grid, the two switch buttons beneath
    // it, the grid in front of them, and the sketch with its letters in front of
    // all. The title's caption and left edge are those of the table shown.
    {Label1, "Label1", {3840, 240, 7455, 375}, "", Look::Title, {}, Built::AfterFirstFrame},
    {Command1,
     "Command1",
     {9600, 1560, 255, 375},
     ">>",
     Look::Switch,
     {"Show wire table", "Shows table 1, wound copper wire, in the grid."},
     Built::AfterFirstFrame},
    {Command2,
     "Command2",
     {9600, 1920, 255, 375},
     "<<",
     Look::Switch,
     {"Show stamping table", "Shows table 2, E-I stampings, in the grid."},
     Built::AfterFirstFrame},
    {EI,
     "EI",
     {3960, 840, 6855, 3255},
     "",
     Look::Grid,
     {"Reference table", "No table loaded yet."},
     Built::AfterFirstFrame},
    {Image1,
     "Image1",
     {120, 360, 3645, 3675},
     "",
     Look::Sketch,
     {"Sketch of an E-I lamination",
      "The letters A to E mark the dimensions of the stamping table's columns A to E."},
     Built::AfterFirstFrame},
    // The letters name the stamping table's columns A to E by the dimensions
    // they stand beside.
    {Label2_0,
     "Label2_0",
     {1845, 2240, 375, 375},
     "A",
     Look::Letter,
     {"A", "Width of the centre limb"},
     Built::AfterFirstFrame},
    {Label2_1,
     "Label2_1",
     {1850, 3360, 375, 375},
     "B",
     Look::Letter,
     {"B", "Overall width of the lamination"},
     Built::AfterFirstFrame},
    {Label2_2,
     "Label2_2",
     {1120, 2020, 375, 375},
     "C",
     Look::Letter,
     {"C", "Overall height of the lamination"},
     Built::AfterFirstFrame},
    {Label2_3,
     "Label2_3",
     {600, 2250, 375, 375},
     "D",
     Look::Letter,
     {"D", "Width of the left outer limb"},
     Built::AfterFirstFrame},
    {Label2_4,
     "Label2_4",
     {1850, 1000, 375, 375},
     "E",
     Look::Letter,
     {"E", "Depth of the I piece"},
     Built::AfterFirstFrame},
    {Label2_5,
     "Label2_5",
     {2550, 3000, 375, 375},
     "E",
     Look::Letter,
     {"E", "Depth of the back of the E"},
     Built::AfterFirstFrame},
    {Label2_6,
     "Label2_6",
     {3100, 2250, 375, 375},
     "D",
     Look::Letter,
     {"D", "Width of the right outer limb"},
     Built::AfterFirstFrame},
};

// The seven letters of the sketch, Label2(0) to Label2(6).
inline constexpr auto SketchLetters = std::to_array<ControlId>(
    {Label2_0, Label2_1, Label2_2, Label2_3, Label2_4, Label2_5, Label2_6});

} // namespace control_table

constexpr const ControlEntry& EntryOf(ControlId id) {
    return control_table::Rows[IndexOf(id)];
}

namespace control_table {

constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (IndexOf(Rows[i].Id) != i) {
            return false;
        }
    }
    return true;
}

constexpr bool NamesUnique() {
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        for (std::size_t j = i + 1; j < std::size(Rows); ++j) {
            if (std::string_view(Rows[i].Name) == Rows[j].Name) {
                return false;
            }
        }
    }
    return true;
}

// The viewer keeps its own controls, and they are the ones built after the
// first frame: the page looks give every other control its look on every page.
constexpr bool ViewerBuiltAfterFirstFrame() {
    for (const ControlEntry& entry : Rows) {
        if (KeptByViewer(entry.Style) != (entry.When == Built::AfterFirstFrame)) {
            return false;
        }
    }
    return true;
}

constexpr bool LettersInOrder() {
    for (std::size_t i = 0; i < SketchLetters.size(); ++i) {
        if (IndexOf(SketchLetters[i]) != IndexOf(Label2_0) + i ||
            EntryOf(SketchLetters[i]).Style != Look::Letter) {
            return false;
        }
    }
    return true;
}

static_assert(std::size(Rows) == ControlCount, "one row for every control id");
static_assert(RowsInIdOrder(), "the rows stand in the order of their ids");
static_assert(NamesUnique(), "no two controls share an object name");
static_assert(ViewerBuiltAfterFirstFrame(), "the viewer's controls, and only they, come later");
static_assert(LettersInOrder(), "the sketch's letters are seven rows in a row");

} // namespace control_table

} // namespace halvory
