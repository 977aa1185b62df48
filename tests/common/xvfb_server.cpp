/*
 * Starts an Xvfb child and learns its display over a pipe: the constructor blocks until the server
 * reports a number, exits or 20 s pass. On failure why_ holds the reason. The destructor stops and
 * reaps the child.
 */
#include "common/xvfb_server.h"

#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bus::test {

XvfbServer::XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe";
        return;
    }
    const std::string fd = std::to_string(fds[1]);  // made before fork: the child only execs
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit skips the atexit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // Were this write end left open, read would see no end of file after the child died.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        why_ = "cannot fork";
        return;
    }
    // The server writes its display number and a newline when it is ready.
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1) break;  // the server ended
        if (c == '\n') {
            display_ = ":" + number;
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (display_.empty()) why_ = "Xvfb did not say which display it took within 20 s";
}

XvfbServer::~XvfbServer() {
    // A failed fork leaves -1 here, and kill(-1) would signal every process it may.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 150 tries 20 ms apart give about 3 s before SIGKILL.
    for (int i = 0; i < 150; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        usleep(20000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace bus::test
