// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include "launcher.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <algorithm>
#include <iterator>

#include <cstdlib>

#include <fcntl.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): POSIX's sigaction is declared here
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the application; glibc makes it too, but
// only for _GNU_SOURCE, which g++ defines and other compilers need not.
extern char** environ; // NOLINT(readability-redundant-declaration)
#endif

#include <gtest/gtest.h>

#include "program_launcher.h"

#ifdef _WIN32

namespace {

// Quotes an argument so that the C runtime's command-line parser gives it
// back unchanged: backslashes count only before a double quote.
std::string quoted(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        return argument;
    }
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        text += c;
        backslashes = 0;
    }
    text.append(2 * backslashes, '\\');
    text += '"';
    return text;
}

std::string drain(HANDLE pipe)
{
    std::string text;
    std::array<char, 256> buffer{};
    DWORD n = 0;
    while (ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) != 0 &&
           n > 0) {
        text.append(buffer.data(), n);
    }
    CloseHandle(pipe);
    return text;
}

// Runs the built program as its own process, its standard error sent to a
// pipe and its standard output to a pipe (read, or with its read end closed
// first) or to no handle at all, and collects what it wrote and its exit code.
} // namespace

Outcome runProgram(std::vector<std::string> args, Stdout sink, SigPipe /*sigpipe*/)
{
    std::string commandLine = quoted(DATA_PROGRAM);
    for (const std::string& argument : args) {
        commandLine += ' ' + quoted(argument);
    }

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (CreatePipe(&outRead, &outWrite, &inheritable, 0) == 0) {
        ADD_FAILURE() << "CreatePipe failed: " << GetLastError();
        return {};
    }
    if (CreatePipe(&errRead, &errWrite, &inheritable, 0) == 0) {
        ADD_FAILURE() << "CreatePipe failed: " << GetLastError();
        CloseHandle(outRead);
        CloseHandle(outWrite);
        return {};
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    if (sink == Stdout::ReaderGone) {
        CloseHandle(outRead);
        outRead = nullptr;
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = sink == Stdout::Closed ? INVALID_HANDLE_VALUE : outWrite;
    startup.hStdError = errWrite;
    // Wine now and then fails to start a process with ERROR_INTERNAL_ERROR,
    // when the new process dies while Wine sets it up. The program has not
    // run then, so it is started again, a few times at most.
    constexpr int kStartAttempts = 3;
    PROCESS_INFORMATION process{};
    BOOL created = FALSE;
    DWORD createError = 0;
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        created = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &process);
        createError = GetLastError();
        if (created != 0 || createError != ERROR_INTERNAL_ERROR) {
            break;
        }
    }
    CloseHandle(outWrite);
    CloseHandle(errWrite);

    Outcome run;
    if (outRead != nullptr) {
        run.out = drain(outRead);
    }
    run.err = drain(errRead);
    if (created == 0) {
        ADD_FAILURE() << "CreateProcess " << commandLine << " failed: " << createError;
        return run;
    }
    DWORD code = 0;
    if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
        GetExitCodeProcess(process.hProcess, &code) == 0) {
        ADD_FAILURE() << "cannot wait for " << commandLine << ": " << GetLastError();
    } else {
        run.status = static_cast<int>(code);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

#else

namespace {

std::string drain(int fd)
{
    std::string text;
    std::array<char, 256> buffer{};
    ssize_t n = 0;
    while ((n = read(fd, buffer.data(), buffer.size())) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return text;
}

std::string reason(int error)
{
    return std::generic_category().message(error);
}

} // namespace

// The program's output is a line or two, so reading one pipe to the end
// before the other cannot block it.
Outcome runProgram(std::vector<std::string> args, Stdout sink, SigPipe sigpipe)
{
    args.insert(args.begin(), DATA_PROGRAM);
#ifdef DATA_STDOUT_CLOSE_FAILS
    if (sink == Stdout::CloseFails) {
        args.insert(args.begin(), DATA_STDOUT_CLOSE_FAILS);
    }
#endif
    const std::vector<std::string> launcher = {DATA_PROGRAM_LAUNCHER};
    args.insert(args.begin(), launcher.begin(), launcher.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    std::transform(args.begin(), args.end(), std::back_inserter(argv),
                   [](std::string& a) { return a.data(); });
    argv.push_back(nullptr);

    std::array<int, 2> outPipe{};
    std::array<int, 2> errPipe{};
    if (pipe(outPipe.data()) != 0) {
        ADD_FAILURE() << "pipe: " << reason(errno);
        return {};
    }
    if (pipe(errPipe.data()) != 0) {
        ADD_FAILURE() << "pipe: " << reason(errno);
        close(outPipe[0]);
        close(outPipe[1]);
        return {};
    }

    // Gone before the program starts: its first write finds no reader.
    if (sink == Stdout::ReaderGone) {
        close(outPipe[0]);
        outPipe[0] = -1;
    }

    // A terminal whose other side is closed before the program starts.
    int terminal = -1;
    if (sink == Stdout::HungUpTerminal) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            ADD_FAILURE() << "posix_openpt: " << reason(errno);
        } else {
            terminal = open(ptsname(master), O_WRONLY | O_NOCTTY);
        }
        if (master >= 0) {
            close(master);
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (sink) {
    case Stdout::Pipe:
    case Stdout::ReaderGone:
    case Stdout::CloseFails:
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        break;
    case Stdout::DevFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Stdout::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case Stdout::HungUpTerminal:
        posix_spawn_file_actions_adddup2(&actions, terminal, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], terminal}) {
        if (fd >= 0) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
    }

    // An ignored signal stays ignored across exec, so the program inherits
    // SIG_IGN from this process for the spawn; otherwise it is reset to the
    // default whatever this process does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    struct sigaction previous = {};
    if (sigpipe == SigPipe::Ignored) {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous);
    } else {
        sigset_t toDefault;
        sigemptyset(&toDefault);
        sigaddset(&toDefault, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &toDefault);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    if (sigpipe == SigPipe::Ignored) {
        sigaction(SIGPIPE, &previous, nullptr);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (terminal >= 0) {
        close(terminal);
    }

    Outcome run;
    if (outPipe[0] >= 0) {
        run.out = drain(outPipe[0]);
    }
    run.err = drain(errPipe[0]);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn " << argv[0] << ": " << reason(spawned);
        return run;
    }
    int wstatus = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &wstatus, 0)) < 0 && errno == EINTR) {
    }
    if (waited != pid) {
        ADD_FAILURE() << "waitpid " << argv[0] << ": " << reason(errno);
        return run;
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

#endif
