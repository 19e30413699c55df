// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/run_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace halvory::test {
namespace {

bool DropsFromEnvironment(const std::string& entry,
                          const std::vector<std::pair<std::string, std::string>>& set) {
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
        name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_")) {
        return true;
    }
    for (const auto& [setName, value] : set) {
        if (name == setName) {
            return true;
        }
    }
    return false;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TemporaryFile() {
    char name[] = "/tmp/halvory-cli-test-XXXXXX";
    const int fd = ::mkstemp(name);
    EXPECT_GE(fd, 0);
    ::close(fd);
    return name;
}

} // namespace

SplitErr SplitStandardError(const std::string& err) {
    // Qt's locale notice opens with this line and closes with the last one.
    static const std::string opening = "Detected locale \"";
    static const std::string closing = "for more information.";
    SplitErr split;
    bool inNotice = false;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        inNotice = inNotice || line.starts_with(opening);
        std::string& to = inNotice ? split.QtNotices : split.Own;
        to += line;
        if (!lines.eof()) {
            to += '\n';
        }
        inNotice = inNotice && line != closing;
    }
    return split;
}

bool LocaleInstalled(const std::string& name) {
    const locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (locale == nullptr) {
        return false;
    }
    ::freelocale(locale);
    return true;
}

std::vector<std::pair<std::string, std::string>> LocaleEnvironment(const std::string& language,
                                                                   const std::string& folder) {
    const std::string name = language + ".UTF-8";
    if (LocaleInstalled(name)) {
        return {{"LC_ALL", name}};
    }
    std::string made = folder + "/" + name;
    std::vector<std::string> arguments{"localedef", "-i", language, "-f", "UTF-8", made};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return {{"LC_ALL", name}, {"LOCPATH", folder}};
}

ProgramRun RunHalvory(const ProgramInput& input) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!DropsFromEnvironment(*entry, input.Environment)) {
            environment.emplace_back(*entry);
        }
    }
    environment.emplace_back("LC_ALL=C.UTF-8");
    for (const auto& [name, value] : input.Environment) {
        if (name == "LC_ALL") {
            environment.back() = name + "=" + value;
        } else {
            environment.push_back(name + "=" + value);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    std::string program = HALVORY_PROGRAM;
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), input.Arguments.begin(), input.Arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    std::string stdinPath = input.StdinFile;
    const bool ownStdin = stdinPath.empty();
    if (ownStdin) {
        stdinPath = TemporaryFile();
        std::ofstream(stdinPath, std::ios::binary) << input.Stdin;
    }
    const std::string outPath = input.DiscardOut ? "/dev/null" : TemporaryFile();
    const std::string errPath = TemporaryFile();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    ProgramRun run;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << std::strerror(spawned);
    if (spawned == 0) {
        int status = 0;
        rusage usage{};
        EXPECT_EQ(::wait4(pid, &status, 0, &usage), pid);
        run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.MaxResidentKiB = usage.ru_maxrss;
    }
    if (!input.DiscardOut) {
        run.Out = ReadAll(outPath);
        std::remove(outPath.c_str());
    }
    SplitErr err = SplitStandardError(ReadAll(errPath));
    run.Err = std::move(err.Own);
    run.QtNotices = std::move(err.QtNotices);
    std::remove(errPath.c_str());
    if (ownStdin) {
        std::remove(stdinPath.c_str());
    }
    return run;
}

} // namespace halvory::test
