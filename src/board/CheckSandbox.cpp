/*
 * Replays a record in a forked child and reads the verdict as JSON through a pipe. The child
 * limits its own memory and CPU time, calls checkRun(), writes the result and exits. The parent
 * collects bytes until the pipe closes or the deadline passes, then reaps the child. A failed
 * start, a timeout or a crash becomes a verdict that is not accepted and carries a reason, like
 * that of a bad record.
 */
#include "board/CheckSandbox.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

RunVerdict failed(const std::string& reason)
{
    RunVerdict v;
    v.reason = reason;
    return v;
}

}  // namespace

RunVerdict checkInSandbox(const std::string& record, int claimedScore, const std::string& mode,
                          const std::string& content, const SandboxLimits& limits)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return failed("the check could not start");
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return failed("the check could not start");
    }
    if (child == 0) {
        close(pipeFds[0]);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's shadow memory alone is larger than any limit
        const rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        setrlimit(RLIMIT_AS, &memory);
#endif
        // The limit takes whole seconds, so it is rounded up: 20 stays 20, 0.5 becomes 1. The soft
        // limit raises SIGXCPU, the hard one a second later kills. A child that sleeps uses no CPU
        // time; the parent's deadline covers that.
        const rlim_t cpu = rlim_t(std::ceil(limits.seconds));
        const rlimit time{cpu, cpu + 1};
        setrlimit(RLIMIT_CPU, &time);
        const RunVerdict v = checkRun(record, claimedScore, mode, content);
        const nlohmann::json out = {
            {"accepted", v.accepted}, {"reason", v.reason}, {"score", v.score}, {"mode", v.mode}};
        // _exit skips the static destructors and the flush of stdio buffers, both copied from the
        // parent by the fork.
        _exit(writeAll(pipeFds[1], out.dump()) ? 0 : 1);
    }
    // While the parent held its own copy of the write end, read() would never report the end, and
    // each check would last until its deadline.
    close(pipeFds[1]);
    std::string reply;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.seconds);
    bool timedOut = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        reply.append(buffer, size_t(n));
    }
    close(pipeFds[0]);
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (timedOut) return failed("the check took longer than its limit");
    // With false the parser returns a discarded value instead of throwing. That is not an object,
    // so empty or cut-off output fails the test below.
    const nlohmann::json v = nlohmann::json::parse(reply, nullptr, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !v.is_object())
        return failed("the check stopped before its end (a limit or a fault)");
    RunVerdict verdict;
    verdict.accepted = v.value("accepted", false);
    verdict.reason = v.value("reason", "");
    verdict.score = v.value("score", 0);
    verdict.mode = v.value("mode", "");
    return verdict;
}
