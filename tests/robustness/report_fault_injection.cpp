// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "robustness/report_fault_injection.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace halvory::robustness {
namespace {

// What the writer does on Linux (Qt 6.4's QSaveFile): open64 of the folder
// with O_TMPFILE, or of a named file beside the report where that is not
// supported; write when the buffer is flushed at commit; then linkat, and
// rename over the old report.
struct Injection {
    // Guards the fields below. Hits is atomic as well because Hits() reads it without taking this
    // lock.
    std::mutex Lock;
    bool Armed = false;
    ReportFault Fault = ReportFault::Open;
    std::string Folder;
    std::set<int> Files; // descriptors open on the folder's report files
    std::atomic<int> Hits{0};
};

// A function-local static is built on first use, so the replaced C functions can call this even
// before the program's static objects are set up.
Injection& State() {
    static Injection state;
    return state;
}

bool InFolder(const Injection& s, const char* path) {
    if (path == nullptr) {
        return false;
    }
    const std::string p(path);
    // With Folder "/tmp/a" this accepts "/tmp/a" itself, which an O_TMPFILE open names, and
    // "/tmp/a/Halvory.txt" with any suffix, but not "/tmp/a/other.txt".
    return p == s.Folder || p.rfind(s.Folder + "/Halvory.txt", 0) == 0;
}

template <typename Function> Function Real(const char* name) {
    // RTLD_NEXT looks past this binary's own definition; calling the function by name would come
    // straight back here and recurse.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The state is one per process, so a second injection replaces the first one's fault and folder
// and restarts the count.
InjectedReportFault::InjectedReportFault(ReportFault fault, const QString& folder) {
    Injection& s = State();
    const std::lock_guard lock(s.Lock);
    s.Armed = true;
    s.Fault = fault;
    s.Folder = folder.toStdString();
    s.Hits = 0;
}

InjectedReportFault::~InjectedReportFault() {
    Injection& s = State();
    const std::lock_guard lock(s.Lock);
    s.Armed = false;
}

int InjectedReportFault::Hits() const {
    return State().Hits;
}

} // namespace halvory::robustness

using halvory::robustness::ReportFault;
using halvory::robustness::State;

extern "C" int open64(const char* path, int flags, ...) {
    static const auto real = halvory::robustness::Real<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    // The mode argument is there only with these flags, and reading it otherwise is undefined.
    // O_TMPFILE spans several bits, one shared with O_DIRECTORY, so the whole mask is compared.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    auto& s = State();
    const std::lock_guard lock(s.Lock);
    const bool ours = s.Armed && halvory::robustness::InFolder(s, path);
    // Read-only opens go through, so the earlier report can still be read while this fault is
    // armed.
    if (ours && s.Fault == ReportFault::Open && (flags & O_ACCMODE) != O_RDONLY) {
        ++s.Hits;
        errno = EACCES;
        return -1;
    }
    const int fd = real(path, flags, mode);
    if (ours && fd >= 0) {
        s.Files.insert(fd);
    }
    return fd;
}

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto real =
        halvory::robustness::Real<ssize_t (*)(int, const void*, size_t)>("write");
    auto& s = State();
    {
        const std::lock_guard lock(s.Lock);
        // Only descriptors opened while armed are in Files, so output to the console or other
        // files is untouched.
        if (s.Armed && s.Fault == ReportFault::Write && s.Files.count(fd) != 0) {
            ++s.Hits;
            errno = ENOSPC;
            return -1;
        }
    }
    return real(fd, bytes, count);
}

extern "C" int close(int fd) {
    static const auto real = halvory::robustness::Real<int (*)(int)>("close");
    {
        auto& s = State();
        const std::lock_guard lock(s.Lock);
        // Forgotten before the real close: afterwards another thread's open could get the same
        // number, and its fresh entry would be erased.
        s.Files.erase(fd);
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = halvory::robustness::Real<int (*)(const char*, const char*)>("rename");
    auto& s = State();
    {
        const std::lock_guard lock(s.Lock);
        // The target is what counts here, since the report's name is the one being replaced.
        if (s.Armed && s.Fault == ReportFault::Commit && halvory::robustness::InFolder(s, to)) {
            ++s.Hits;
            errno = EIO;
            return -1;
        }
    }
    return real(from, to);
}
