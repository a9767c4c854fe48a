#include "tools/autoplay/LevelPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

std::string encodeOutcome(const LevelOutcome& o) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %.3f ", o.finished ? 1 : 0,
                  o.won ? 1 : 0, o.stars, o.coins, o.star1, o.star2, o.star3, o.levelType, o.customers, o.served,
                  o.lost, o.burns, o.loseType, o.taps, o.levelTime, o.gameSeconds);
    std::string error = o.error;
    std::replace(error.begin(), error.end(), '\n', ' ');
    return buf + error;
}

bool decodeOutcome(const std::string& line, LevelOutcome& o) {
    std::istringstream in(line);
    int finished = 0, won = 0;
    in >> finished >> won >> o.stars >> o.coins >> o.star1 >> o.star2 >> o.star3 >> o.levelType >> o.customers >>
        o.served >> o.lost >> o.burns >> o.loseType >> o.taps >> o.levelTime >> o.gameSeconds;
    if (!in) return false;
    o.finished = finished != 0;
    o.won = won != 0;
    in.get();
    std::getline(in, o.error);
    return true;
}

namespace {

bool writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
};

}  // namespace

std::vector<LevelOutcome> playLevels(const std::vector<LevelRun>& runs, int jobs, const LevelProgress& progress,
                                     double every) {
    std::vector<LevelOutcome> out(runs.size());
    for (LevelOutcome& o : out) o.error = "its worker stopped before playing it";
    if (runs.empty()) return out;
    jobs = std::clamp(jobs, 1, static_cast<int>(runs.size()));
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Worker> workers;
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            for (const Worker& other : workers) close(other.fd);
            for (size_t i = static_cast<size_t>(w); i < runs.size(); i += static_cast<size_t>(jobs))
                if (!writeAll(fds[1], std::to_string(i) + " " + encodeOutcome(playLevel(runs[i])) + "\n")) _exit(1);
            close(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        workers.push_back({pid, fds[0], {}});
    }

    size_t done = 0, open = workers.size();
    auto last = std::chrono::steady_clock::now();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (const Worker& w : workers)
            if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
        poll(fds.data(), fds.size(), 500);
        for (const pollfd& p : fds) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.fd == p.fd; });
            char buf[8192];
            const ssize_t n = read(w.fd, buf, sizeof buf);
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                --open;
                continue;
            }
            w.buffer.append(buf, static_cast<size_t>(n));
            for (size_t nl; (nl = w.buffer.find('\n')) != std::string::npos;) {
                const std::string line = w.buffer.substr(0, nl);
                w.buffer.erase(0, nl + 1);
                const size_t space = line.find(' ');
                const size_t index = std::strtoul(line.c_str(), nullptr, 10);
                if (space != std::string::npos && index < out.size() && decodeOutcome(line.substr(space + 1), out[index]))
                    ++done;
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (progress && (std::chrono::duration<double>(now - last).count() >= every || open == 0)) {
            last = now;
            progress(done, runs.size());
        }
    }
    for (const Worker& w : workers) {
        int status = 0;
        waitpid(w.pid, &status, 0);
    }
    return out;
}
