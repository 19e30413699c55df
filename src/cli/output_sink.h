// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_file.h"

#include <QString>

#include <string>
#include <string_view>

// Where the command line's output goes: standard output, or the file that
// --output names. A file is replaced atomically: nothing of the new output is
// seen at its path before Finish(), and output that is never finished leaves
// whatever stood there untouched. Only a path that is no regular file (a
// device such as /dev/null, a pipe) is written straight to, since it can
// neither be replaced nor be half written (report_file.h).

namespace halvory::cli {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual bool Write(std::string_view bytes) = 0;
    // What is written so far, out to where a reader sees it (a pipe, a
    // terminal); a file to be replaced is seen only once finished.
    virtual bool Flush() = 0;
    // Everything written, in place at once.
    virtual bool Finish() = 0;
    // Whether a reader may see what is written before Finish(): not so for a
    // file that Finish() puts in place.
    virtual bool SeenAsWritten() const { return true; }
    // After a failure: where and why.
    virtual std::string ErrorText() const = 0;
};

// Standard output; told as closed when it was closed when the program started.
class StandardOutput final : public OutputSink {
public:
    bool Write(std::string_view bytes) override;
    bool Flush() override;
    bool Finish() override { return Flush(); }
    std::string ErrorText() const override;

private:
    int error_ = 0;
};

// Keeps everything in memory, for a caller that looks at it afterwards.
class MemoryOutput final : public OutputSink {
public:
    bool Write(std::string_view bytes) override {
        Bytes += bytes;
        return true;
    }
    bool Flush() override {
        ++Flushes;
        return true;
    }
    bool Finish() override {
        Finished = true;
        return true;
    }
    std::string ErrorText() const override { return {}; }

    std::string Bytes;
    int Flushes = 0;
    bool Finished = false;
};

class OutputFile final : public OutputSink {
public:
    // Starts the file that will replace the one at the path.
    bool Open(const QString& path);

    bool Write(std::string_view bytes) override;
    bool Flush() override;
    bool Finish() override;
    std::string ErrorText() const override;
    bool SeenAsWritten() const override { return file_.Direct(); }

private:
    QString path_;
    SavedReportFile file_;
};

} // namespace halvory::cli
