#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace orbitra::test {

// A virtual X display of the test's own (Xvfb, rendered by Mesa's software GL). Xvfb picks a free
// display number itself and writes it to a pipe (-displayfd), so parallel test runs never clash.
class XvfbDisplay {
public:
    XvfbDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1800x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        const std::string number = readLine(fds[0]);
        close(fds[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        }
        display_ = ":" + number;
    }
    ~XvfbDisplay() { stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // The DISPLAY value to give a window program.
    const std::string& display() const { return display_; }

private:
    // The pipe is read to the end of the line: closed after part of it, Xvfb fails to write the
    // rest ("Cannot write display number") and exits.
    static std::string readLine(int fd) {
        std::string line;
        char c = 0;
        for (;;) {
            const ssize_t got = read(fd, &c, 1);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return {};  // Xvfb ended before it wrote a whole line
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace orbitra::test
