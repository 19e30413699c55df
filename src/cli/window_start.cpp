// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/window_start.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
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

// While the application is made, descriptor 2 is a file in memory, and the
// real standard error waits here.
int realError = -1;
int heldBytes = -1;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort once this returns; the line is the whole story.
        const char* line = NoDisplayLine();
        const int error = realError >= 0 ? realError : STDERR_FILENO;
        [[maybe_unused]] const ssize_t written = ::write(error, line, std::strlen(line));
        std::_Exit(1);
    }
    Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

const char* NoDisplayLine() {
    return "halvory: the window needs a display, and none could be opened; 'halvory design' "
           "works without one\n";
}

WindowStart::WindowStart() : earlier_(qInstallMessageHandler(Hold)) {
    std::fflush(stderr);
    heldBytes = ::memfd_create("halvory-window-start", MFD_CLOEXEC);
    realError = heldBytes >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
    if (realError >= 0) {
        ::dup2(heldBytes, STDERR_FILENO);
    }
}

WindowStart::~WindowStart() {
    std::fflush(stderr);
    if (realError >= 0) {
        // Standard error back, and what the libraries wrote there meanwhile.
        ::dup2(realError, STDERR_FILENO);
        ::close(realError);
        realError = -1;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(heldBytes, buffer, sizeof buffer, at);
            if (got <= 0 || ::write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got) {
                break;
            }
            at += got;
        }
    }
    if (heldBytes >= 0) {
        ::close(heldBytes);
        heldBytes = -1;
    }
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
