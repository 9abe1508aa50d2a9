// Building one application's removal plan on the volume of real applications
// (tests/data/real_apps.json, every application installed): both dry runs of the extended
// delete engine, the leftover finder, the sizes. Nothing waits: the plan has no fixed waits.
// Side by side in the same run, the finder alone, which the analysis ran before plans existed,
// so the ratio says what the plan adds.
//
//   build-rel/bench/bench_plan_bench [runs] [fixture.json]
//
// Prints, over every application and run, the median and the slowest plan, and the same for
// the finder alone.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/support/real_apps.h"
#include "common/leftover_finder.h"
#include "common/removal_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::string fixture =
        argc > 2 ? argv[2] : VENDREL_SOURCE_DIR "/tests/data/real_apps.json";
    const std::string home = "/Users/bench";
    char tmpl[] = "/tmp/vendrel-plan-bench-XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    setenv("VENDREL_ROOT", tmpl, 1);
    setenv("VENDREL_HOME", home.c_str(), 1);
    const auto volume = vendrel::fixture::buildRealAppsVolume(fixture, tmpl, home);

    std::vector<double> plans, finders;
    size_t items = 0;
    for (int run = 0; run < runs; ++run) {
        for (const auto& app : volume.apps) {
            vendrel::plan::Inputs in;
            in.installPath = app.bundle;
            in.appName = app.bundleName;
            in.bundleId = app.identifier;
            in.userHome = home;
            auto start = Clock::now();
            const auto plan = vendrel::plan::build(in);
            plans.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            items += plan.items.size();

            start = Clock::now();
            const auto ownership = vendrel::leftovers::Ownership::forRemoval(
                app.bundle, app.bundleName, app.identifier, home);
            const auto findings = vendrel::leftovers::findLeftovers(*ownership, home);
            finders.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::printf("%zu applications x %d runs, %zu plan items per run\n", volume.apps.size(), runs,
                items / static_cast<size_t>(runs));
    std::printf("plan of one application:   median %.2f ms, slowest %.2f ms (goal: under 200 ms)\n",
                median(plans), *std::max_element(plans.begin(), plans.end()));
    std::printf("finder alone (baseline):   median %.2f ms, slowest %.2f ms\n", median(finders),
                *std::max_element(finders.begin(), finders.end()));
    std::printf("ratio of medians: %.2f\n", median(plans) / std::max(median(finders), 1e-9));
    std::filesystem::remove_all(tmpl);
    return 0;
}
