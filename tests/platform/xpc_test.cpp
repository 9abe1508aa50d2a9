// The XPC stand-in over real local sockets on a temporary volume: framing limits, one thread
// per connection, each user's share of the connections, shutdown, and the identity of the
// process at the other end.
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "platform/xpc.h"
#include "tests/support/volume.h"

namespace vendrel::platform::xpc {
namespace {

constexpr std::string_view kService = "com.example.TestService";

// A listener of its own serving on a background thread, stopped and joined at the end.
struct Served {
    explicit Served(Listener::Handler handler, std::string_view service = kService) {
        std::string error;
        listener = Listener::create(service, &error);
        if (!listener)
            throw std::runtime_error(error);
        thread = std::thread([this, handler] { listener->run(handler); });
    }
    ~Served() {
        listener->stop();
        thread.join();
    }
    std::unique_ptr<Listener> listener;
    std::thread thread;
};

TEST(Xpc, FramesUpToTheCapArriveWholeAndOthersEndTheConnection) {
    test::TempVolume vol;
    Served served([](Connection& c, const PeerIdentity&) {
        while (auto frame = c.receive())
            c.send(std::to_string(frame->size()));
    });
    for (size_t size : {size_t{0}, size_t{1}, size_t{kMaxFramePayload}}) {
        SCOPED_TRACE(size);
        auto c = connectToService(kService);
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->send(std::string(size, 'x')));
        EXPECT_EQ(c->receive(10), std::to_string(size));
    }
    auto c = connectToService(kService);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->send(std::string(kMaxFramePayload + 1, 'x')));

    struct Raw {
        const char* name;
        std::string bytes;
    };
    const Raw raws[] = {
        {"length over the cap", std::string("\x00\x01\x00\x01", 4)},
        {"truncated payload", std::string("\x00\x00\x00\x10"
                                          "abc",
                                          7)},
        {"truncated header", std::string("\x00\x00", 2)},
    };
    for (const auto& r : raws) {
        SCOPED_TRACE(r.name);
        auto raw = connectToService(kService);
        ASSERT_TRUE(raw);
        ASSERT_EQ(::send(raw->fd(), r.bytes.data(), r.bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(r.bytes.size()));
        ::shutdown(raw->fd(), SHUT_WR);
        EXPECT_EQ(raw->receive(10), std::nullopt);
    }
}

TEST(Xpc, EachConnectionIsServedOnItsOwnThreadAndStopWaitsForWorkInProgress) {
    test::TempVolume vol;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> finished{0};
    auto served = std::make_unique<Served>([&](Connection& c, const PeerIdentity&) {
        while (auto frame = c.receive()) {
            if (*frame == "slow")
                released.wait();
            c.send("done " + *frame);
            ++finished;
        }
    });
    auto slow = connectToService(kService);
    auto idle = connectToService(kService);  // open, never sends: must not hold up the stop
    ASSERT_TRUE(slow && idle && slow->send("slow"));
    auto fast = connectToService(kService);
    ASSERT_TRUE(fast && fast->send("fast"));
    EXPECT_EQ(fast->receive(10), "done fast");  // not queued behind the slow one

    auto stopped = std::async(std::launch::async, [&] { served.reset(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    release.set_value();
    stopped.get();
    EXPECT_EQ(slow->receive(10), "done slow");
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(connectToService(kService), nullptr);
}

// Attack: one user opens connections and never speaks. It may hold a few places, never all
// of them: the rest of its connections are closed at once, and another user is served while
// its stalled connections are still open.
TEST(Xpc, OneUserCannotFillTheListener) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    test::TempVolume vol;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<uint32_t, int> held;  // connections in the handler, by uid
    bool release = false;
    Served served([&](Connection&, const PeerIdentity& p) {
        std::unique_lock lock(mutex);
        ++held[p.uid];
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    // Lets the handlers go however the test ends, before the listener is stopped.
    struct Release {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& release;
        ~Release() {
            std::lock_guard lock(mutex);
            release = true;
            changed.notify_all();
        }
    } releaseAtEnd{mutex, changed, release};
    for (const char* folder :
         {"/", "/private", "/private/var", "/private/var/run", "/private/var/run/vendrel-xpc"})
        ::chmod(vol.host(folder).c_str(), 0755);

    // The stranger: opens twice the listener's whole capacity, then counts those the listener
    // closed (end of stream at once) and tells the parent, holding the others open.
    constexpr uid_t kStranger = 65534;
    constexpr int kOpened = 2 * static_cast<int>(kMaxConnections);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kStranger, kStranger, kStranger) != 0 ||
            ::setresuid(kStranger, kStranger, kStranger) != 0)
            ::_exit(3);
        std::vector<std::unique_ptr<Connection>> mine;
        for (int i = 0; i < kOpened; ++i)
            if (auto c = connectToService(kService))
                mine.push_back(std::move(c));
        // Closed at accept: the end of stream comes. Held: nothing ever comes. Counted until
        // a second passes without another closing.
        std::vector<pollfd> open;
        for (auto& c : mine)
            open.push_back({c->fd(), POLLIN, 0});
        int closed = 0;
        while (!open.empty() && ::poll(open.data(), open.size(), 1000) > 0) {
            for (auto& p : open)
                if (p.revents)
                    ++closed;
            std::erase_if(open, [](const pollfd& p) { return p.revents != 0; });
        }
        const char line = static_cast<char>(closed);
        (void)!::write(report[1], &line, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(report[1]);
    char closed = 0;
    ASSERT_EQ(::read(report[0], &closed, 1), 1);
    ::close(report[0]);
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] {
            return held[kStranger] == static_cast<int>(kMaxConnectionsPerUser);
        });
        EXPECT_EQ(held[kStranger], static_cast<int>(kMaxConnectionsPerUser));
    }
    EXPECT_EQ(closed, kOpened - static_cast<int>(kMaxConnectionsPerUser));

    // Another user, while the stranger's connections are still open.
    auto other = connectToService(kService);
    ASSERT_TRUE(other);
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return held[0] == 1; }));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TEST(Xpc, PeerIsTheExecutableOnTheVolumeWhileItLives) {
    test::TempVolume vol;
    const std::string logical = "/Applications/Probe.app/Contents/MacOS/Probe";
    std::filesystem::create_directories(vol.host("/Applications/Probe.app/Contents/MacOS"));
    std::filesystem::copy_file(test::builtProgram("Vendrel"), vol.host(logical));

    // A client that sends and waits for its answer is identified by its executable's logical
    // path; one outside the volume is not identified at all.
    // The application's client speaks to the daemon's service.
    constexpr std::string_view kDaemonService = "com.Vendrel.Ostrand.DaemonServer";
    std::promise<PeerIdentity> seen;
    {
        Served served(
            [&](Connection& c, const PeerIdentity& p) {
                seen.set_value(p);
                c.receive(5);
            },
            kDaemonService);
        std::string cmd = vol.host(logical) + " daemon-send kill-self --timeout 2 >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
        auto future = seen.get_future();
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        auto peer = future.get();
        EXPECT_EQ(peer.executable, logical) << peer.problem;
        EXPECT_GT(peer.pid, 0);
    }

    // A client that is gone by the time its connection is accepted cannot be vouched for.
    std::string error;
    int fd = listenAt(serviceSocketPath(kDaemonService), &error);
    ASSERT_GE(fd, 0) << error;
    std::string cmd = vol.host(logical) + " daemon-send kill-self --timeout 0 >/dev/null 2>&1";
    (void)std::system(cmd.c_str());
    int c = ::accept(fd, nullptr, nullptr);
    ASSERT_GE(c, 0);
    auto late = identifyPeer(c);
    EXPECT_EQ(late.executable, std::nullopt);
    EXPECT_FALSE(late.problem.empty());
    ::close(c);
    ::close(fd);

    auto self = [] {
        int pair[2];
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair);
        auto p = identifyPeer(pair[0]);
        ::close(pair[0]);
        ::close(pair[1]);
        return p;
    }();
    EXPECT_EQ(self.pid, ::getpid());
    EXPECT_EQ(self.executable, std::nullopt);  // the test program lies outside the volume
}

}  // namespace
}  // namespace vendrel::platform::xpc
