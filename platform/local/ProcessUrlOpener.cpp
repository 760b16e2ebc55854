#include "local/ProcessUrlOpener.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define ORBITRA_HAS_PROCESSES 1
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#else
#define ORBITRA_HAS_PROCESSES 0
#endif

namespace orbitra {

#if ORBITRA_HAS_PROCESSES

namespace {

// Runs in the forked child: starts the program in a grandchild and exits at once, so the program
// is never left as our child to reap. A failed exec writes its errno to the pipe; a successful
// one closes the pipe (close-on-exec) without writing.
[[noreturn]] void launchDetached(char* const argv[], int reportFd) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
        execvp(argv[0], argv);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(reportFd, &error, sizeof error);
        _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
}

bool childSucceeded(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// True when the pipe closed without a report of a failed exec.
bool execSucceeded(int reportFd) {
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(reportFd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == 0;
}

bool makeReportPipe(int fds[2]) {
    if (pipe(fds) != 0) {
        return false;
    }
    if (fcntl(fds[0], F_SETFD, FD_CLOEXEC) == 0 && fcntl(fds[1], F_SETFD, FD_CLOEXEC) == 0) {
        return true;
    }
    close(fds[0]);
    close(fds[1]);
    return false;
}

}  // namespace

bool ProcessUrlOpener::open(const std::string& url) {
    // Built before forking: the child only execs.
    std::string program = program_;
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    int fds[2];
    if (!makeReportPipe(fds)) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        launchDetached(argv, fds[1]);
    }
    close(fds[1]);
    const bool started = child > 0 && childSucceeded(child) && execSucceeded(fds[0]);
    close(fds[0]);
    return started;
}

#else

bool ProcessUrlOpener::open(const std::string& /*url*/) { return false; }

#endif

}  // namespace orbitra
