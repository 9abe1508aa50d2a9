// Precision and recall of a removal, per location, on a fixture of real applications
// (tests/data/real_apps.json, or tests/data/other_apps.json: the applications the matching rules
// were not written against): for each application, a fresh volume with all of them installed,
// and the application removed as "remove --yes" removes it: the removal plan is built
// (plan::build), launch jobs are kept whole, and the one executor carries out the plan's checked
// items, the system ones as root. What the plan lists unchecked stays, as it does for the user.
//
//   build-dev/bench/bench_leftovers_bench [--engine-only] [--verbose] [fixture.json]
//   build-dev/bench/bench_leftovers_bench --make <folder> [fixture.json]
//
// --make writes one volume with every application of the fixture installed into <folder>
// (the user's home is "/Users/bench") and ends, so that whole commands can be timed on it.
// --engine-only builds the plan without the leftover finder and the registered components.
// "left" is a leftover of the removed application still in place; "taken" is an item of
// another application or a trap that went. Precision = removed / (removed + taken),
// recall = removed / leftovers. "Well-known places" are the folders every uninstaller is judged
// on: Application Support, Caches, Logs, Preferences (ByHost included), Saved Application State,
// HTTPStorages, WebKit, Containers, Group Containers, LaunchAgents and LaunchDaemons, in the
// home and in /Library. --verbose lists every leftover left in place, by location. The time is
// the plan's and the removal's, without the volume build.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../tests/support/real_apps.h"
#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_plan.h"

namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Counts {
    size_t leftovers = 0, removed = 0, taken = 0;
    void add(const Counts& c) {
        leftovers += c.leftovers;
        removed += c.removed;
        taken += c.taken;
    }
};

bool exists(const std::string& host) {
    std::error_code ec;
    return stdfs::symlink_status(host, ec).type() != stdfs::file_type::not_found;
}

// `location` as fixture::locationOf() writes it ("~/Library/Caches", "/Library/LaunchDaemons").
bool isWellKnown(std::string location) {
    if (location.rfind("~", 0) == 0)
        location.erase(0, 1);
    for (const char* place :
         {"Application Support", "Caches", "Logs", "Preferences", "Preferences/ByHost",
          "Saved Application State", "HTTPStorages", "WebKit", "Containers", "Group Containers",
          "LaunchAgents", "LaunchDaemons"})
        if (location == std::string("/Library/") + place)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool engineOnly = false;
    bool verbose = false;  // also lists each leftover left in place
    std::string fixture = VENDREL_SOURCE_DIR "/tests/data/real_apps.json";
    std::string makeFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--make" && i + 1 < argc)
            makeFolder = argv[++i];
        else if (arg == "--engine-only")
            engineOnly = true;
        else if (arg == "--verbose")
            verbose = true;
        else
            fixture = arg;
    }
    const std::string home = "/Users/bench";
    if (!makeFolder.empty()) {
        vendrel::fixture::buildRealAppsVolume(fixture, makeFolder, home);
        return 0;
    }
    char tmpl[] = "/tmp/vendrel-leftovers-bench-XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    const std::string root = tmpl;
    setenv("VENDREL_HOME", home.c_str(), 1);

    std::map<std::string, Counts> byLocation;
    std::map<std::string, std::vector<std::string>> missed;     // by location
    std::map<std::string, std::pair<size_t, size_t>> bySource;  // plan items: checked, unchecked
    std::vector<double> millis;
    double buildMillis = 0;
    const auto apps = vendrel::fixture::loadRealApps(fixture, home).apps;
    for (size_t target = 0; target < apps.size(); ++target) {
        // A volume of its own for each removal; all are cleared at the end, outside the times.
        const std::string volumeRoot = tmpl + ("/" + std::to_string(target));
        setenv("VENDREL_ROOT", volumeRoot.c_str(), 1);
        const auto buildStart = Clock::now();
        const auto volume = vendrel::fixture::buildRealAppsVolume(fixture, volumeRoot, home);
        buildMillis += std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();
        const auto& app = volume.apps[target];

        const auto start = Clock::now();
        vendrel::plan::Inputs in;
        in.installPath = app.bundle;
        in.appName = app.name;
        in.bundleId = app.identifier;
        in.userHome = home;
        in.withFinder = !engineOnly;
        auto plan = vendrel::plan::build(in);
        vendrel::plan::keepJobsWhole(plan);
        for (const auto& item : plan.items) {
            auto& [checked, unchecked] =
                bySource[item.source.rfind("command list: ", 0) == 0 ? std::string("command list")
                                                                     : item.source];
            ++(item.checked ? checked : unchecked);
        }
        vendrel::RemovalContext context(vendrel::Mode::User, home, home);
        vendrel::executor::Options options;
        options.asRoot = true;  // the system items as the daemon removes them
        vendrel::executor::execute(plan, context, options);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        for (size_t other = 0; other < volume.apps.size(); ++other) {
            for (const auto& item : volume.apps[other].items) {
                const std::string location = vendrel::fixture::locationOf(item, home);
                auto& c = byLocation[location];
                const bool gone = !exists(volumeRoot + item);
                if (other == target) {
                    ++c.leftovers;
                    c.removed += gone ? 1 : 0;
                    if (!gone)
                        missed[location].push_back(app.name + ": " + item);
                } else if (gone) {
                    ++c.taken;
                    std::printf("TAKEN removing %s: %s\n", app.name.c_str(), item.c_str());
                }
            }
        }
        for (const auto& item : volume.keep) {
            if (!exists(volumeRoot + item)) {
                ++byLocation[vendrel::fixture::locationOf(item, home)].taken;
                std::printf("TAKEN removing %s: trap %s\n", app.name.c_str(), item.c_str());
            }
        }
    }
    stdfs::remove_all(root);

    if (verbose) {
        for (const auto& [location, items] : missed) {
            std::printf("\nleft in %s (%zu)\n", location.c_str(), items.size());
            for (const auto& item : items)
                std::printf("  %s\n", item.c_str());
        }
    }
    std::printf("\n%s, %s, %zu applications\n", stdfs::path(fixture).filename().c_str(),
                engineOnly ? "plan without the finder" : "plan with the finder", apps.size());
    std::printf("%-52s %9s %8s %6s %6s %10s %8s\n", "location", "leftovers", "removed", "left",
                "taken", "precision", "recall");
    auto row = [](const std::string& name, const Counts& c) {
        const double precision = c.removed + c.taken == 0
                                     ? 100.0
                                     : 100.0 * double(c.removed) / double(c.removed + c.taken);
        const double recall =
            c.leftovers == 0 ? 100.0 : 100.0 * double(c.removed) / double(c.leftovers);
        std::printf("%-52s %9zu %8zu %6zu %6zu %9.1f%% %7.1f%%\n", name.c_str(), c.leftovers,
                    c.removed, c.leftovers - c.removed, c.taken, precision, recall);
    };
    Counts total;
    Counts wellKnown;
    for (const auto& [location, c] : byLocation) {
        row(location, c);
        total.add(c);
        if (isWellKnown(location))
            wellKnown.add(c);
    }
    row("well-known places", wellKnown);
    row("all documented leftovers", total);
    std::printf("\nplan items by source %39s %9s\n", "checked", "unchecked");
    for (const auto& [source, counts] : bySource)
        std::printf("%-60s %6zu %9zu\n", source.c_str(), counts.first, counts.second);
    std::sort(millis.begin(), millis.end());
    std::printf(
        "\nplan and removal time per application: median %.1f ms, slowest %.1f ms "
        "(building the volumes: %.0f ms in all)\n",
        millis[millis.size() / 2], millis.back(), buildMillis);
    return 0;
}
