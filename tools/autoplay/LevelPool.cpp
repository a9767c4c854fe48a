/*
 * Plays a list of levels in parallel by forking worker processes and gathering their outcomes
 * through pipes. The parent sends run numbers as lines of text; a worker plays that run from its
 * inherited copy of the list and answers with the number and the encoded outcome. Results are
 * stored by that number, so they keep the order of the runs whichever worker finishes first.
 * Closing the order pipe tells a worker to stop, and end of file on its result pipe tells the
 * parent that it has gone.
 */
#include "tools/autoplay/LevelPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

// The field order must match decodeOutcome. The error comes last because it may contain spaces,
// and its newlines are replaced because a newline ends the message.
std::string encodeOutcome(const LevelOutcome& o) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %.3f %.4f ",
                  o.finished ? 1 : 0, o.won ? 1 : 0, o.stars, o.coins, o.star1, o.star2, o.star3, o.levelType,
                  o.customers, o.served, o.lost, o.burns, o.loseType, o.taps, o.levelTime, o.gameSeconds,
                  o.shortestGap);
    std::string error = o.error;
    std::replace(error.begin(), error.end(), '\n', ' ');
    return buf + error;
}

bool decodeOutcome(const std::string& line, LevelOutcome& o) {
    std::istringstream in(line);
    int finished = 0, won = 0;
    in >> finished >> won >> o.stars >> o.coins >> o.star1 >> o.star2 >> o.star3 >> o.levelType >>
        o.customers >> o.served >> o.lost >> o.burns >> o.loseType >> o.taps >> o.levelTime >>
        o.gameSeconds >> o.shortestGap;
    if (!in) return false;
    o.finished = finished != 0;
    o.won = won != 0;
    // Skips the one space after the last number. An empty error then reads as an empty string,
    // which clears the text playLevels had put there beforehand.
    in.get();
    std::getline(in, o.error);
    return true;
}

namespace {

// write may accept only part of the text, so the loop goes on from where it stopped.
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
    int fd = -1;     // results from the worker
    int order = -1;  // run numbers to the worker
    std::string buffer;
    int busy = 0;  // runs handed out and not yet answered
};

// Reads run numbers one line each from `in` until it closes, plays each and writes its outcome to `out`.
[[noreturn]] void serve(const std::vector<LevelRun>& runs, int in, int out) {
    std::string pending;
    char buf[256];
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n <= 0) break;
        pending.append(buf, static_cast<size_t>(n));
        // One read can bring several numbers or only part of one; an unfinished line waits in
        // pending for the next read.
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            const size_t i = std::strtoul(pending.c_str(), nullptr, 10);
            pending.erase(0, nl + 1);
            if (i >= runs.size()) continue;
            if (!writeAll(out, std::to_string(i) + " " + encodeOutcome(playLevel(runs[i])) + "\n")) _exit(1);
        }
    }
    // _exit skips the exit handlers and output buffers that the child inherited from the parent.
    _exit(0);
}

}  // namespace

std::vector<LevelOutcome> playLevels(const std::vector<LevelRun>& runs, int jobs,
                                     const LevelProgress& progress, double every) {
    std::vector<LevelOutcome> out(runs.size());
    // The message stays on a run that is never answered, for instance when its worker dies or none
    // could be started.
    for (LevelOutcome& o : out) o.error = "its worker stopped before playing it";
    if (runs.empty()) return out;
    jobs = std::clamp(jobs, 1, static_cast<int>(runs.size()));
    // Text still in the buffers would be copied into each child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Worker> workers;
    for (int w = 0; w < jobs; ++w) {
        int results[2], orders[2];
        // A failed pipe or fork only ends the recruiting; the workers started so far share all the
        // runs.
        if (pipe(results) != 0) break;
        if (pipe(orders) != 0) {
            close(results[0]);
            close(results[1]);
            break;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            for (int fd : {results[0], results[1], orders[0], orders[1]}) close(fd);
            break;
        }
        if (pid == 0) {
            close(results[0]);
            close(orders[1]);
            // A child inherits the parent's ends of the earlier workers' pipes. If it kept an
            // order pipe open, that worker would not see end of file when the parent closes its
            // own end.
            for (const Worker& other : workers) {
                close(other.fd);
                close(other.order);
            }
            serve(runs, orders[0], results[1]);
        }
        // The parent gives up its copy of the writing end, otherwise reading the results would not
        // reach end of file after the worker exits.
        close(results[1]);
        close(orders[0]);
        workers.push_back({pid, results[0], orders[1], {}, 0});
    }

    // Each worker gets a run to start with and the next whenever it answers, so none stands idle while
    // others still have long levels to play.
    size_t next = 0, done = 0;
    auto handOut = [&](Worker& w) {
        if (w.order < 0) return;
        if (next < runs.size() && writeAll(w.order, std::to_string(next) + "\n")) {
            ++next;
            ++w.busy;
        } else {
            close(w.order);
            w.order = -1;
        }
    };
    for (Worker& w : workers) handOut(w);
    size_t open = workers.size();
    auto last = std::chrono::steady_clock::now();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (const Worker& w : workers)
            if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
        // The half-second limit lets progress be reported while all workers are busy with long
        // levels.
        poll(fds.data(), fds.size(), 500);
        for (const pollfd& p : fds) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w =
                *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.fd == p.fd; });
            char buf[8192];
            const ssize_t n = read(w.fd, buf, sizeof buf);
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                if (w.order >= 0) close(w.order);
                w.order = -1;
                --open;
                continue;
            }
            w.buffer.append(buf, static_cast<size_t>(n));
            for (size_t nl; (nl = w.buffer.find('\n')) != std::string::npos;) {
                const std::string line = w.buffer.substr(0, nl);
                w.buffer.erase(0, nl + 1);
                const size_t space = line.find(' ');
                // The line "17 1 1 3 ..." belongs to run 17, and what follows the first space goes
                // to decodeOutcome.
                const size_t index = std::strtoul(line.c_str(), nullptr, 10);
                if (space != std::string::npos && index < out.size() &&
                    decodeOutcome(line.substr(space + 1), out[index]))
                    ++done;
                --w.busy;
                handOut(w);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // Reports at most once per interval, and once more when the last worker has gone, so the
        // final count is shown.
        if (progress && (std::chrono::duration<double>(now - last).count() >= every || open == 0)) {
            last = now;
            progress(done, runs.size());
        }
    }
    // Every result pipe has closed by now; waiting for each child keeps it from staying behind as
    // a zombie.
    for (const Worker& w : workers) {
        int status = 0;
        waitpid(w.pid, &status, 0);
    }
    return out;
}
