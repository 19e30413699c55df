// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a batch is read from: a file, standard input, or bytes in memory.

namespace halvory::cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer: how many, 0 at the end, -1 when reading failed.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
    // After a failure: the system's reason.
    virtual std::string ErrorText() const = 0;
};

// A file by its path, or standard input for "-".
class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Whether the file could be opened; when not, ErrorText() says why.
    bool IsOpen() const { return fd_ >= 0; }
    // Whether it is a regular file, not a pipe, a terminal or a device.
    bool IsRegularFile() const;

    std::ptrdiff_t Read(char* buffer, std::size_t size) override;
    std::string ErrorText() const override;

private:
    int fd_ = -1;
    bool owned_ = false;
    int error_ = 0;
    bool closed_ = false; // standard input, closed when the program started
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

    std::ptrdiff_t Read(char* buffer, std::size_t size) override;
    std::string ErrorText() const override { return {}; }

private:
    std::string_view bytes_;
};

} // namespace halvory::cli
