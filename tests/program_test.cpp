#include <array>
#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <algorithm>
#include <iterator>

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

namespace {

// Where the program's standard output goes: to a pipe read by the test, to a
// full device, nowhere (closed), to a pipe whose reader has gone away, or to
// a pipe whose close() fails with EIO (a seccomp filter set up by a launcher).
enum class Stdout { Pipe, DevFull, Closed, ReaderGone, CloseFails };

// How the program finds SIGPIPE at its start (POSIX only).
enum class SigPipe { Default, Ignored };

// How the one line on standard error starts when the write fails.
const std::string kWriteFailed = "data: cannot write to standard output: ";

// The launcher's status when it cannot set up its filter here.
constexpr int kLauncherCannotRun = 77;

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

#ifdef _WIN32

// Standard output is in text mode, so the C library ends a line with CR LF.
const std::string kLineEnd = "\r\n";

const char* cannotRunHere(Stdout sink)
{
    switch (sink) {
    case Stdout::DevFull:
        return "Windows has no /dev/full";
    case Stdout::CloseFails:
        return "a failing close() is simulated with a Linux seccomp filter only";
    default:
        return nullptr;
    }
}

// The C runtimes (msvcrt, the UCRT, Wine's) map Windows' errors to errno
// each in their own way, so only the start of the message is fixed.
bool saysWriteFailed(const std::string& err, int /*reason*/)
{
    return err.rfind(kWriteFailed, 0) == 0 && err.find('\n') == err.size() - 1;
}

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
Outcome runProgram(const std::vector<std::string>& args, Stdout sink = Stdout::Pipe,
                   SigPipe /*sigpipe*/ = SigPipe::Default)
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
    PROCESS_INFORMATION process{};
    const BOOL created = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    const DWORD createError = GetLastError();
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

const std::string kLineEnd = "\n";

const char* cannotRunHere(Stdout sink)
{
    if (sink == Stdout::DevFull && access("/dev/full", W_OK) != 0) {
        return "this system has no writable /dev/full";
    }
#ifndef DATA_STDOUT_CLOSE_FAILS
    if (sink == Stdout::CloseFails) {
        return "a failing close() is simulated with a seccomp filter on a Linux host only";
    }
#endif
    return nullptr;
}

bool saysWriteFailed(const std::string& err, int reason)
{
    return err == kWriteFailed + std::generic_category().message(reason) + "\n";
}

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

// Runs the built program as its own process (under the emulator that runs
// this test, when it was built for another machine) and collects what it
// wrote and how it ended: its exit status, or 128 and the signal that ended
// it. Its output is a line or two, so reading one pipe to the end before the
// other cannot block the child.
Outcome runProgram(std::vector<std::string> args, Stdout sink = Stdout::Pipe,
                   SigPipe sigpipe = SigPipe::Default)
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
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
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

// Names a table's cases after their name fields.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& testCase)
{
    return testCase.param.name;
}

struct Arguments {
    const char* name;
    std::vector<std::string> args;

    friend std::ostream& operator<<(std::ostream& out, const Arguments& a)
    {
        return out << a.name;
    }
};

class ProgramArguments : public testing::TestWithParam<Arguments> {};

TEST_P(ProgramArguments, PrintsTheDayLineAndSucceeds)
{
    const Outcome run = runProgram(GetParam().args);
    EXPECT_EQ(run.out, "Dzien 22" + kLineEnd);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Program, ProgramArguments,
    testing::Values(Arguments{"None", {}}, Arguments{"Help", {"--help"}},
                    Arguments{"Assorted", {"-x", "31", "a b", "", "back\\slash\\", "\"q\""}}),
    caseName<Arguments>);

struct FailedWrite {
    const char* name;
    Stdout sink;
    SigPipe sigpipe;
    int reason;
    bool lineWritten = false; // the line got through and only the close failed

    friend std::ostream& operator<<(std::ostream& out, const FailedWrite& f)
    {
        return out << f.name;
    }
};

class ProgramWriteFailure : public testing::TestWithParam<FailedWrite> {};

TEST_P(ProgramWriteFailure, SaysSoOnStderrAndExitsWithOne)
{
    const FailedWrite& f = GetParam();
    if (const char* why = cannotRunHere(f.sink)) {
        GTEST_SKIP() << why;
    }
    const Outcome run = runProgram({}, f.sink, f.sigpipe);
    if (f.sink == Stdout::CloseFails && run.status == kLauncherCannotRun) {
        GTEST_SKIP() << run.err;
    }
    EXPECT_EQ(run.out, f.lineWritten ? "Dzien 22" + kLineEnd : "");
    EXPECT_TRUE(saysWriteFailed(run.err, f.reason)) << run.err;
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Program, ProgramWriteFailure,
    testing::Values(
        FailedWrite{"DevFull", Stdout::DevFull, SigPipe::Default, ENOSPC},
        FailedWrite{"Closed", Stdout::Closed, SigPipe::Default, EBADF},
        FailedWrite{"ReaderGoneSigpipeIgnored", Stdout::ReaderGone, SigPipe::Ignored, EPIPE},
        FailedWrite{"CloseFailsWithEio", Stdout::CloseFails, SigPipe::Default, EIO, true}),
    caseName<FailedWrite>);

// Like the standard tools, the program leaves SIGPIPE to end it when its
// reader has gone away.
TEST(Program, ReaderGoneWithDefaultSigpipeEndsBySignal)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no SIGPIPE";
#else
    const Outcome run = runProgram({}, Stdout::ReaderGone, SigPipe::Default);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 128 + SIGPIPE);
#endif
}

} // namespace
