#pragma once

// Runs a piece of a test in a child process (fork): to kill it at a chosen
// point, as a crash would, or to give it a limit on the size of the files
// it writes, as a full disk would, without touching the test process.
// The test processes run one thread, so the child may use everything the
// parent set up.

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildOutcome {
    bool Killed = false;  // ended by SIGKILL
    std::string Result;   // what `work` returned
};

// `fileSizeLimit` > 0: every write past that many bytes of a file fails
// (EFBIG) in the child.
inline ChildOutcome RunInChild(const std::function<std::string()>& work, long fileSizeLimit = 0)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {false, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(fileSizeLimit);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string result = work();
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.Result.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.Killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return outcome;
}

// Ends the calling process at once, as a crash or `kill -9` does.
inline void KillThisProcess()
{
    ::raise(SIGKILL);
}
