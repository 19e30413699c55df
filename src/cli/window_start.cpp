// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/window_start.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace halvory::cli {
namespace {

struct HeldMessage {
    QtMsgType Type;
    // The context's texts are Qt's own constants, which outlive it.
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};

std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort once this returns; the line is the whole story.
        const char* line = NoDisplayLine();
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
        std::_Exit(1);
    }
    Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

const char* NoDisplayLine() {
    return "halvory: the window needs a display, and none could be opened; 'halvory design' "
           "works without one\n";
}

WindowStart::WindowStart() : earlier_(qInstallMessageHandler(Hold)) {}

WindowStart::~WindowStart() {
    qInstallMessageHandler(earlier_);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(message.File, message.Line, message.Function,
                                         message.Category);
        if (earlier_ != nullptr) {
            earlier_(message.Type, context, message.Text);
        } else {
            std::fputs(qPrintable(qFormatLogMessage(message.Type, context, message.Text) + '\n'),
                       stderr);
        }
    }
    Held().clear();
}

} // namespace halvory::cli
