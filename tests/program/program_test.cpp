// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <csignal>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "launcher.h"

namespace {

// The one line on standard error when the write fails: this start, then the
// system's description of the error.
const std::string kWriteFailed = "data: cannot write to standard output: ";

bool saysWriteFailed(const std::string& err, int reason)
{
#ifdef _WIN32
    // The C runtimes (msvcrt, the UCRT, Wine's) map Windows' errors to errno
    // each in their own way, so only the start of the message is fixed.
    static_cast<void>(reason);
    return err.rfind(kWriteFailed, 0) == 0 && err.find('\n') == err.size() - 1;
#else
    return err == kWriteFailed + std::generic_category().message(reason) + "\n";
#endif
}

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
    const Outcome run = runProgram({}, f.sink, f.sigpipe);
    EXPECT_EQ(run.out, f.lineWritten ? "Dzien 22" + kLineEnd : "");
    EXPECT_TRUE(saysWriteFailed(run.err, f.reason)) << run.err;
    EXPECT_EQ(run.status, 1);
}

// The failures this system can stage: a full device where it has
// /dev/full, a failing close() where the build has the launcher that makes
// one (a seccomp filter, for Linux on this machine's processor), and a
// terminal that has hung up where there are terminals (POSIX).
std::vector<FailedWrite> failedWrites()
{
    std::vector<FailedWrite> cases = {
        FailedWrite{"Closed", Stdout::Closed, SigPipe::Default, EBADF},
        FailedWrite{"ReaderGoneSigpipeIgnored", Stdout::ReaderGone, SigPipe::Ignored, EPIPE}};
#if defined(DATA_DEV_FULL)
    cases.push_back(FailedWrite{"DevFull", Stdout::DevFull, SigPipe::Default, ENOSPC});
#endif
#ifndef _WIN32
    // Only the error indicator of stdout says that this write failed.
    cases.push_back(FailedWrite{"HungUpTerminal", Stdout::HungUpTerminal, SigPipe::Default, EIO});
#endif
#if defined(DATA_STDOUT_CLOSE_FAILS)
    cases.push_back(
        FailedWrite{"CloseFailsWithEio", Stdout::CloseFails, SigPipe::Default, EIO, true});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWriteFailure, testing::ValuesIn(failedWrites()),
                         caseName<FailedWrite>);

#ifndef _WIN32
// Like the standard tools, the program leaves SIGPIPE to end it when its
// reader has gone away. (Windows has no SIGPIPE.)
TEST(Program, ReaderGoneWithDefaultSigpipeEndsBySignal)
{
    const Outcome run = runProgram({}, Stdout::ReaderGone, SigPipe::Default);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 128 + SIGPIPE);
}
#endif

} // namespace
