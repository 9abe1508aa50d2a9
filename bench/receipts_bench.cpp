// What one application's plan spends on the volume's installer receipts: a volume with 2,000
// receipts (the application's package family of three among them; one receipt in a hundred with a
// payload of 5,000 entries, as large suites and system packages have, the others with 40), and the
// time of finding everything the application registered (registered::find, which reads every
// receipt and the boms that can concern the application) beside the time of only reading every
// receipt's two files, in the same run.
//
//   build-rel/bench/bench_receipts_bench [receipts] [runs]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/leftover_match.h"
#include "common/registered_components.h"
#include "platform/fs.h"
#include "platform/package_receipts.h"

namespace {

namespace receipts = vendrel::platform::receipts;
using Clock = std::chrono::steady_clock;

double medianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

std::vector<receipts::PayloadEntry> payload(const std::string& folder, int files) {
    std::vector<receipts::PayloadEntry> out{
        {folder + "/Contents/Info.plist", receipts::EntryType::File}};
    for (int i = 0; i < files; ++i)
        out.push_back({folder + "/Contents/Resources/part" + std::to_string(i / 50) + "/file" +
                           std::to_string(i) + ".dat",
                       receipts::EntryType::File});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    char tmpl[] = "/tmp/vendrel-receipts-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    const std::string root = tmpl;
    ::setenv("VENDREL_ROOT", root.c_str(), 1);
    ::setenv("VENDREL_HOME", "/Users/bench", 1);
    const auto date = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

    std::filesystem::create_directories(root + "/Applications/Foo.app/Contents");
    receipts::writeReceipt({"com.foo.pkg.app", "1", "/", date},
                           payload("Applications/Foo.app", 300));
    // The support folder's files are on the volume (the bundle's go with the bundle): each is
    // looked up among the other receipts, and "Info.plist" is in every one of them.
    const auto support = payload("Library/Application Support/Foo/Foo Helper.app", 40);
    receipts::writeReceipt({"com.foo.pkg.support", "1", "/", date}, support);
    for (const auto& file : support) {
        const std::string host = root + "/" + file.path;
        std::filesystem::create_directories(std::filesystem::path(host).parent_path());
        std::FILE* f = std::fopen(host.c_str(), "w");
        if (f)
            std::fclose(f);
    }
    receipts::writeReceipt(
        {"com.foo.pkg.helper", "1", "/", date},
        {{"Library/PrivilegedHelperTools/com.foo.helper", receipts::EntryType::File}});
    for (int i = 3; i < count; ++i) {
        const std::string vendor = "com.vendor" + std::to_string(i);
        const int files = i % 100 == 0 ? 5000 : 40;
        receipts::writeReceipt({vendor + ".pkg", "1", "/", date + std::chrono::hours(i)},
                               payload("Applications/Product" + std::to_string(i) + ".app", files));
    }

    vendrel::leftovers::AppIdentity app;
    app.bundlePath = "/Applications/Foo.app";
    app.identifier = "com.foo.Foo";
    app.names = {"Foo"};
    const vendrel::leftovers::Ownership ownership(app, {});

    std::vector<double> findMs, readMs, parsedMs;
    size_t found = 0, bytes = 0;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        found = vendrel::registered::find(ownership, "/Users/bench").size();
        findMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        start = Clock::now();
        bytes = 0;
        for (const auto& id : receipts::receiptIds()) {
            for (const auto& path : {receipts::receiptPlistPath(id), receipts::receiptBomPath(id)})
                if (auto data = vendrel::platform::fs::readFile(path, receipts::kMaxBomBytes))
                    bytes += data->size();
        }
        readMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        start = Clock::now();
        std::vector<std::string> kept;
        for (const auto& id : receipts::receiptIds()) {
            if (receipts::readReceipt(id))
                if (auto data = vendrel::platform::fs::readFile(receipts::receiptBomPath(id),
                                                                receipts::kMaxBomBytes))
                    kept.push_back(std::move(*data));
        }
        parsedMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("%d receipts (%.1f MB), median of %d runs:\n", count, double(bytes) / 1e6, runs);
    std::printf("  finding the application's registered items: %.1f ms (%zu items)\n",
                medianMs(findMs), found);
    std::printf("  only reading every receipt's two files:      %.1f ms\n", medianMs(readMs));
    std::printf("  reading every receipt, its plist parsed:     %.1f ms\n", medianMs(parsedMs));
    std::filesystem::remove_all(root);
    return 0;
}
