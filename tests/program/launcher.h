// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

#ifndef DATA_TESTS_LAUNCHER_H
#define DATA_TESTS_LAUNCHER_H

#include <string>
#include <vector>

// Starts the built program as a separate process, as a user would, with its
// standard output sent where a case asks, and collects how it ended.

// Where the program's standard output goes: to a pipe read by the test, to a
// full device, nowhere (closed), to a pipe whose reader has gone away, to a
// pipe whose close() fails with EIO (a seccomp filter set up by a launcher),
// or to a terminal that has hung up, whose writes fail with EIO while its
// flush and close succeed (POSIX only).
enum class Stdout { Pipe, DevFull, Closed, ReaderGone, CloseFails, HungUpTerminal };

// How the program finds SIGPIPE at its start (POSIX only).
enum class SigPipe { Default, Ignored };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or 128 and the signal that ended it
};

// The end of a line in the program's output: CR LF on Windows, whose C
// library writes standard output in text mode.
#ifdef _WIN32
inline const std::string kLineEnd = "\r\n";
#else
inline const std::string kLineEnd = "\n";
#endif

// The launcher's status when it cannot set up its close() filter here.
constexpr int kLauncherCannotRun = 77;

// Runs the program with ARGS (under the emulator that runs this test, when it
// was built for another machine) and returns what it wrote and how it ended.
Outcome runProgram(std::vector<std::string> args, Stdout sink = Stdout::Pipe,
                   SigPipe sigpipe = SigPipe::Default);

#endif // DATA_TESTS_LAUNCHER_H
