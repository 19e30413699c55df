// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/window_options.h"

#include <array>

namespace halvory::cli {
namespace {

// As QGuiApplication, QApplication and the xcb platform read them in Qt 6.
constexpr auto Options = std::to_array<WindowOption>({
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
});

} // namespace

std::span<const WindowOption> WindowOptions() {
    return Options;
}

bool OnlyWindowOptions(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Qt reads "--platform" as "-platform".
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (!argument.starts_with('-')) {
            return false;
        }
        argument.remove_prefix(1);
        const std::string_view name = argument.substr(0, argument.find('='));
        const bool joined = name.size() < argument.size();
        bool known = false;
        for (const WindowOption& option : Options) {
            if (option.Name != name) {
                continue;
            }
            if (joined ? !option.TakesJoinedValue
                       : (!option.TakesValue && option.TakesJoinedValue)) {
                return false;
            }
            if (!joined && option.TakesValue && ++i >= argc) {
                return false;
            }
            known = true;
            break;
        }
        if (!known) {
            return false;
        }
    }
    return true;
}

} // namespace halvory::cli
