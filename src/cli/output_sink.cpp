// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output_sink.h"

#include "cli/standard_streams.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace halvory::cli {

bool StandardOutput::Write(std::string_view bytes) {
    // /dev/null stands in for a closed standard output (standard_streams.h):
    // output written there would be lost without a word.
    if (WasClosedAtStart(STDOUT_FILENO)) {
        error_ = EBADF;
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        error_ = errno;
        return false;
    }
    return true;
}

bool StandardOutput::Flush() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

std::string StandardOutput::ErrorText() const {
    if (WasClosedAtStart(STDOUT_FILENO)) {
        return "standard output: it is closed";
    }
    return std::string("standard output: ") + std::strerror(error_);
}

bool OutputFile::Open(const QString& path) {
    path_ = path;
    return file_.Open(path);
}

bool OutputFile::Write(std::string_view bytes) {
    return file_.Write(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool OutputFile::Flush() {
    return file_.Flush();
}

bool OutputFile::Finish() {
    return file_.Commit();
}

std::string OutputFile::ErrorText() const {
    return QStringLiteral("%1: %2").arg(path_, file_.ErrorString()).toStdString();
}

} // namespace halvory::cli
