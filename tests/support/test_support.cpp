// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"

namespace halvory::testing {

TemporaryHome::TemporaryHome()
    : oldHome_(qgetenv("HOME")), hadHome_(qEnvironmentVariableIsSet("HOME")) {
    qputenv("HOME", dir_.path().toLocal8Bit());
}

TemporaryHome::~TemporaryHome() {
    if (hadHome_) {
        qputenv("HOME", oldHome_);
    } else {
        qunsetenv("HOME");
    }
}

} // namespace halvory::testing
