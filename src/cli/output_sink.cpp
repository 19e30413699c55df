// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output_sink.h"

#include <QByteArray>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace halvory::cli {

bool StandardOutput::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        error_ = errno;
        return false;
    }
    return true;
}

bool StandardOutput::Finish() {
    if (std::fflush(stdout) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

std::string StandardOutput::ErrorText() const {
    return std::string("standard output: ") + std::strerror(error_);
}

bool OutputFile::Open(const QString& path) {
    path_ = path;
    // QSaveFile would put a new regular file in place of a device or a pipe.
    const QFileInfo target(path);
    direct_ = target.exists() && !target.isFile() && !target.isDir();
    if (direct_) {
        device_.setFileName(path);
        return device_.open(QIODevice::WriteOnly);
    }
    return replacement_.Open(path);
}

bool OutputFile::Write(std::string_view bytes) {
    const QByteArray data =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (direct_) {
        return device_.write(data) == data.size() && device_.flush();
    }
    return replacement_.Write(data);
}

bool OutputFile::Finish() {
    if (direct_) {
        device_.close();
        return device_.error() == QFileDevice::NoError;
    }
    return replacement_.Commit();
}

std::string OutputFile::ErrorText() const {
    const QString reason = direct_ ? device_.errorString() : replacement_.ErrorString();
    return QStringLiteral("%1: %2").arg(path_, reason).toStdString();
}

} // namespace halvory::cli
