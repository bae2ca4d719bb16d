#pragma once
// Runs a piece of a test in a forked child with an alarm and a memory bound, so that a read
// that hangs or swallows memory fails the test instead of freezing or exhausting the machine.
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentaro::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

struct ChildOutcome {
    int status = -1;            // the body's exit: 0 it returned true, 1 false, 3 out of memory;
                                // 128 + n killed by signal n (SIGALRM: it hung)
    double seconds = 0;         // wall time of the whole child
    long memory_growth_kb = 0;  // the child's peak resident memory above where it started
    bool hung() const { return status == 128 + SIGALRM; }
};

namespace detail {
// A field of /proc/self/status in kB ("VmRSS", "VmHWM", "VmSize"); 0 when absent.
inline long procStatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == field + ":") {
            in >> value;
            return value;
        }
        in.ignore(4096, '\n');
    }
    return 0;
}
} // namespace detail

// The child's address space is capped at `memory_cap_bytes` above what it already uses (not
// under AddressSanitizer, which reserves vast address space itself: there only the measured
// growth tells); `alarm_seconds` (0: none) ends a body that hangs.
inline ChildOutcome runInBoundedChild(std::size_t memory_cap_bytes, unsigned alarm_seconds,
                                      const std::function<bool()>& body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fds[0]);
        if (alarm_seconds > 0) {
            std::signal(SIGALRM, SIG_DFL);
            ::alarm(alarm_seconds);
        }
        if (!kUnderAddressSanitizer) {
            const rlim_t cap = static_cast<rlim_t>(detail::procStatusKb("VmSize")) * 1024 + memory_cap_bytes;
            const rlimit r{cap, cap};
            ::setrlimit(RLIMIT_AS, &r);
        }
        const long before = detail::procStatusKb("VmRSS");
        int code = 1;
        try {
            code = body() ? 0 : 1;
        } catch (...) {
            code = 3;
        }
        const long growth = detail::procStatusKb("VmHWM") - before;
        [[maybe_unused]] const ssize_t written = ::write(pipe_fds[1], &growth, sizeof growth);
        ::_exit(code);
    }
    ::close(pipe_fds[1]);
    ChildOutcome outcome;
    if (pid < 0) {
        ::close(pipe_fds[0]);
        return outcome;
    }
    if (::read(pipe_fds[0], &outcome.memory_growth_kb, sizeof outcome.memory_growth_kb) !=
        static_cast<ssize_t>(sizeof outcome.memory_growth_kb))
        outcome.memory_growth_kb = -1;
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

} // namespace zentaro::testing
