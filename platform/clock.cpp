#include "platform/clock.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace vendrel::platform {

double timeScale() {
    const char* v = std::getenv("VENDREL_TIME_SCALE");
    if (!v || !*v)
        return 1.0;
    char* end = nullptr;
    double d = std::strtod(v, &end);
    return (end != v && d >= 0.0 && d <= 100.0) ? d : 1.0;
}

void sleepSeconds(double seconds) {
    double s = seconds * timeScale();
    if (s > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

bool waitUntil(double boundSeconds, const std::function<bool()>& happened) {
    // Short steps: what is waited for (a process ending after SIGKILL) usually takes a few
    // milliseconds, and each question is cheap.
    constexpr auto kStep = std::chrono::milliseconds(10);
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(boundSeconds * timeScale()));
    for (;;) {
        if (happened())
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return false;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kStep, end - now));
    }
}

std::string formatLocalDateTime(std::chrono::system_clock::time_point t) {
    time_t secs = std::chrono::system_clock::to_time_t(t);
    struct tm tm {};
    ::localtime_r(&secs, &tm);
    char buf[32];
    size_t n = ::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(buf, n);
}

std::string formatLocalDay(std::chrono::system_clock::time_point t) {
    // Not %b: the month's name would follow the C library's locale.
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t secs = std::chrono::system_clock::to_time_t(t);
    struct tm tm {};
    ::localtime_r(&secs, &tm);
    return std::to_string(tm.tm_mday) + " " + kMonths[tm.tm_mon % 12] + " " +
           std::to_string(tm.tm_year + 1900);
}

}  // namespace vendrel::platform
