#include "platform/fs_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/paths.h"

namespace vendrel::platform::fs_watch {
namespace {

class InotifyWatch final : public Watch {
  public:
    InotifyWatch(int inotifyFd, int wakeFd, std::map<int, std::string> folders, Arrival arrival)
        : inotify_(inotifyFd),
          wake_(wakeFd),
          folders_(std::move(folders)),
          arrival_(std::move(arrival)),
          thread_([this] { loop(); }) {}

    ~InotifyWatch() override {
        stop();
        ::close(inotify_);
        ::close(wake_);
    }

    void stop() override {
        std::lock_guard lock(stopLock_);
        if (!thread_.joinable())
            return;
        const uint64_t one = 1;
        // An eventfd write of 1 cannot block or fail short while the counter is far from full.
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
        thread_.join();
    }

  private:
    // Sleeps in poll() until the kernel has events or stop() wakes it: no time-out, no polling.
    void loop() {
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0)
                return;
            if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
                return;
            const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && (errno == EINTR || errno == EAGAIN))
                    continue;
                return;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if ((event->mask & IN_IGNORED) != 0) {
                    folders_.erase(event->wd);
                    continue;
                }
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) == 0 || event->len == 0)
                    continue;
                const auto folder = folders_.find(event->wd);
                if (folder != folders_.end())
                    arrival_(folder->second, std::string(event->name));
            }
        }
    }

    const int inotify_;
    const int wake_;
    std::map<int, std::string> folders_;  // watch descriptor: logical folder; the thread's own
    Arrival arrival_;
    std::mutex stopLock_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Watch> Watch::start(const std::vector<std::string>& folders, Arrival arrival,
                                    std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<Watch> {
        if (error)
            *error = why;
        return nullptr;
    };
    const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd < 0)
        return fail(std::string("inotify: ") + std::strerror(errno));
    std::map<int, std::string> watched;
    std::string problems;
    for (const auto& folder : folders) {
        const int wd = ::inotify_add_watch(fd, platform::toHost(folder).c_str(),
                                           IN_CREATE | IN_MOVED_TO | IN_ONLYDIR | IN_DONT_FOLLOW);
        if (wd < 0)
            problems += (problems.empty() ? "" : "; ") + folder + ": " + std::strerror(errno);
        else
            watched.emplace(wd, folder);
    }
    if (watched.empty()) {
        ::close(fd);
        return fail(problems.empty() ? "no folder to watch" : problems);
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC);
    if (wake < 0) {
        ::close(fd);
        return fail(std::string("eventfd: ") + std::strerror(errno));
    }
    if (error)
        *error = problems;
    return std::make_unique<InotifyWatch>(fd, wake, std::move(watched), std::move(arrival));
}

}  // namespace vendrel::platform::fs_watch
