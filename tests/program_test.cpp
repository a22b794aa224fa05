#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Where the program's standard output goes.
enum class Stdout { Pipe, DevFull, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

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

// Runs the built program as its own process and collects what it wrote and
// how it ended. Its output is a line or two, so reading one pipe to the end
// before the other cannot block the child.
Outcome runProgram(std::vector<std::string> args, Stdout sink)
{
    args.insert(args.begin(), DATA_PROGRAM);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    std::transform(args.begin(), args.end(), std::back_inserter(argv),
                   [](std::string& a) { return a.data(); });
    argv.push_back(nullptr);

    std::array<int, 2> outPipe{};
    std::array<int, 2> errPipe{};
    if (pipe(outPipe.data()) != 0 || pipe(errPipe.data()) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (sink) {
    case Stdout::Pipe:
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
        posix_spawn_file_actions_addclose(&actions, fd);
    }

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);

    Outcome run;
    run.out = drain(outPipe[0]);
    run.err = drain(errPipe[0]);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn " << argv[0] << ": " << std::strerror(spawned);
        return run;
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

class ProgramArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ProgramArguments, PrintsTheDayLineAndSucceeds)
{
    const Outcome run = runProgram(GetParam(), Stdout::Pipe);
    EXPECT_EQ(run.out, "Dzien 22\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramArguments,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"--help"},
                                         std::vector<std::string>{"-x", "31", "a b", ""}));

struct FailedWrite {
    Stdout sink;
    int reason;

    friend std::ostream& operator<<(std::ostream& out, const FailedWrite& f)
    {
        return out << "stdout " << (f.sink == Stdout::DevFull ? "/dev/full" : "closed");
    }
};

class ProgramWriteFailure : public testing::TestWithParam<FailedWrite> {};

TEST_P(ProgramWriteFailure, SaysSoOnStderrAndExitsWithOne)
{
    const Outcome run = runProgram({}, GetParam().sink);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("data: cannot write to standard output: ") +
                           std::strerror(GetParam().reason) + "\n");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWriteFailure,
                         testing::Values(FailedWrite{Stdout::DevFull, ENOSPC},
                                         FailedWrite{Stdout::Closed, EBADF}),
                         [](const testing::TestParamInfo<FailedWrite>& info) {
                             return info.param.sink == Stdout::DevFull ? "DevFull" : "Closed";
                         });

} // namespace
