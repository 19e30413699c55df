// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/standard_streams.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace halvory::cli {
namespace {

std::array<bool, 3> closedAtStart{};

} // namespace

void OpenClosedStandardStreams() {
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one, the lower ones being open by now.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        closedAtStart[static_cast<std::size_t>(descriptor)] = opened == descriptor;
        if (opened >= 0 && opened != descriptor) {
            ::close(opened);
        }
    }
}

bool WasClosedAtStart(int descriptor) {
    return descriptor >= 0 && descriptor < 3 && closedAtStart[static_cast<std::size_t>(descriptor)];
}

} // namespace halvory::cli
