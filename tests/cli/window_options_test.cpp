// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvory::cli {
namespace {

// Checks which command lines count as a request for the window. Window puts a program name in
// front of a case's arguments, as argv has it, and hands the count and the pointers to
// OpensWindow, so that an empty list arrives with a count of 1. The first test holds the lists
// that must be accepted, the second those that must be refused.
bool Window(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "halvory");
    // Unlike main's argv, this array has no null pointer after the last argument, so the count is
    // its only bound.
    return OpensWindow(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OpensWindow, WithNoArgumentsOrOnlyQtsOwnWindowOptions) {
    EXPECT_TRUE(Window({}));
    EXPECT_TRUE(Window({"-platform", "offscreen"}));
    EXPECT_TRUE(Window({"--platform", "wayland"}));
    EXPECT_TRUE(Window({"-style", "Fusion"}));
    EXPECT_TRUE(Window({"-style=Fusion"}));
    EXPECT_TRUE(Window({"--stylesheet=look.qss"}));
    EXPECT_TRUE(Window({"-reverse", "-platform", "xcb", "-display", ":1"}));
    EXPECT_TRUE(Window({"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "Halvory"}));
    EXPECT_TRUE(Window({"-qmljsdebugger=port:1234"}));
}

// One refused argument decides for the whole line: "-platform offscreen" is accepted above, but
// not with "--help" after it.
TEST(OpensWindow, NotForAnythingElse) {
    EXPECT_FALSE(Window({"design"}));
    EXPECT_FALSE(Window({"--version"}));
    EXPECT_FALSE(Window({"-v"}));
    EXPECT_FALSE(Window({"--help"}));
    EXPECT_FALSE(Window({"-platform", "offscreen", "--help"}));
    EXPECT_FALSE(Window({"-platform"}));           // its value is missing
    EXPECT_FALSE(Window({"-platform=offscreen"})); // Qt takes no "=" here
    EXPECT_FALSE(Window({"-reverse=yes"}));
    EXPECT_FALSE(Window({"-qmljsdebugger", "port"})); // only with "="
    EXPECT_FALSE(Window({"offscreen"}));
    EXPECT_FALSE(Window({"--frobnicate"}));
    EXPECT_FALSE(Window({"---platform", "offscreen"}));
    EXPECT_FALSE(Window({"-"}));
    EXPECT_FALSE(Window({""}));
}

} // namespace
} // namespace halvory::cli
