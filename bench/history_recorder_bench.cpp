// What writing the removal history ahead costs per move: a removal of N items moved to the
// Trash one by one, each with the Recorder's willMove before and moved after, against the
// same N moves alone, in the same run on the same file system.
//
//   build-rel/bench/bench_history_recorder_bench [items] [folder]
//
// Each Recorder call rewrites the whole record (temporary file, fsync, rename), so the cost
// grows with the items already recorded; the figure printed is the mean over the removal.
// The volume is made in `folder` (default: the temporary folder); the fsyncs make the figure
// depend on the disk under it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/removal_history.h"
#include "platform/trash.h"

namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kHome = "/Users/bench";

std::vector<std::string> makeItems(const stdfs::path& root, int count, const std::string& round) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        const std::string logical =
            kHome + "/Library/Caches/com.bench." + round + std::to_string(i) + "/Cache.db";
        stdfs::create_directories((root.string() + logical.substr(0, logical.rfind('/'))));
        std::ofstream(root.string() + logical) << "cache " << i;
        items.push_back(logical.substr(0, logical.rfind('/')));
    }
    return items;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const std::string base = argc > 2 ? argv[2] : stdfs::temp_directory_path().string();
    std::string pattern = base + "/vendrel-history-bench-XXXXXX";
    if (count <= 0 || !::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "usage: %s [items > 0] [writable folder]\n", argv[0]);
        return 2;
    }
    const stdfs::path root = pattern;
    ::setenv("VENDREL_ROOT", root.c_str(), 1);
    ::setenv("VENDREL_HOME", kHome.c_str(), 1);

    // The moves alone.
    const auto bare = makeItems(root, count, "bare");
    const auto bareStart = Clock::now();
    for (const auto& item : bare)
        if (!vendrel::platform::trash::moveToTrash(item).moved) {
            std::fprintf(stderr, "could not move %s\n", item.c_str());
            return 1;
        }
    const auto bareTime = Clock::now() - bareStart;

    // The same moves, recorded ahead.
    const auto recorded = makeItems(root, count, "recorded");
    const auto recordedStart = Clock::now();
    {
        vendrel::removal_history::Recorder recorder(kHome, "Bench", "/Applications/Bench.app",
                                                    std::chrono::system_clock::now());
        for (const auto& item : recorded) {
            recorder.willMove(item);
            const auto moved = vendrel::platform::trash::moveToTrash(item);
            if (!moved.moved) {
                std::fprintf(stderr, "could not move %s\n", item.c_str());
                return 1;
            }
            recorder.moved(item, moved.trashedPath);
        }
        recorder.finish(std::chrono::system_clock::now());
        if (!recorder.durable()) {
            std::fprintf(stderr, "the record could not be written\n");
            return 1;
        }
    }
    const auto recordedTime = Clock::now() - recordedStart;

    const double perMoveBare = seconds(bareTime) / count * 1e3;
    const double perMoveRecorded = seconds(recordedTime) / count * 1e3;
    std::printf("%d moves on %s\n", count, base.c_str());
    std::printf("  moves alone:          %8.3f s  %7.3f ms a move\n", seconds(bareTime),
                perMoveBare);
    std::printf("  moves recorded ahead: %8.3f s  %7.3f ms a move\n", seconds(recordedTime),
                perMoveRecorded);
    std::printf("  the record's cost:    %7.3f ms a move (%.2fx the moves alone)\n",
                perMoveRecorded - perMoveBare, perMoveRecorded / perMoveBare);
    stdfs::remove_all(root);
    return 0;
}
