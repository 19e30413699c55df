// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;
class QWidget;

namespace halvory {

// Runs the work once the window's first frame is out, from the event loop:
// Qt paints the whole window and flushes the frame in one pass of the event
// loop, starting with the window's own paint event, so work queued at that
// event runs right after the frame, while the user reads it. It is work the
// first frame does not show and the user's first action needs done. Nothing
// runs if the context is gone by then.
void AfterFirstFrame(QWidget& window, QObject& context, std::function<void()> work);

} // namespace halvory
