// SPDX-FileCopyrightText: 2026 The data authors
// SPDX-License-Identifier: MIT

// stdout_close_fails PROGRAM [ARG...]
//
// Runs PROGRAM with a seccomp filter that fails close(1) with EIO, as NFS,
// FUSE and quota-bound file systems may report a failed write only when the
// file is closed. Linux only; exits with 77 where the filter cannot be set up.

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "launcher.h"

namespace {

constexpr int kCannotExec = 127;

#if defined(__x86_64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArch = 0;
#endif

constexpr sock_filter load(std::size_t offset)
{
    return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offset));
}

constexpr sock_filter skipUnlessEqual(std::uint32_t value, std::uint8_t skip)
{
    return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip);
}

constexpr sock_filter give(std::uint32_t action)
{
    return BPF_STMT(BPF_RET | BPF_K, action);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: stdout_close_fails PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    // cppcheck-suppress knownConditionTrueFalse ; it knows no architecture macro
    if (kArch == 0) {
        std::fputs("stdout_close_fails: no seccomp filter for this architecture\n", stderr);
        return kLauncherCannotRun;
    }

    // The low word of the first argument holds the whole int file descriptor
    // on both little-endian architectures above.
    std::array<sock_filter, 8> program = {
        load(offsetof(seccomp_data, arch)),
        skipUnlessEqual(kArch, 5),
        load(offsetof(seccomp_data, nr)),
        skipUnlessEqual(__NR_close, 3),
        load(offsetof(seccomp_data, args)),
        skipUnlessEqual(STDOUT_FILENO, 1),
        give(SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(EIO) & SECCOMP_RET_DATA)),
        give(SECCOMP_RET_ALLOW),
    };
    sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};

    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        std::perror("stdout_close_fails: cannot set the filter");
        return kLauncherCannotRun;
    }

    char** const command = std::next(argv);
    execv(*command, command);
    std::perror("stdout_close_fails: cannot run the program");
    return kCannotExec;
}
