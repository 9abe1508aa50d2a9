// Applying a plan of 50 items: `Vendrel apply <plan> --yes` on a fresh copy of a volume where
// an application left 49 items in the user's and the system's library folders, timed as a whole
// process, against `Vendrel remove <app> --yes` of the same application on another fresh copy
// in the same run (the removal that does not read a plan). The fixed waits of a removal are
// scaled to nothing (VENDREL_TIME_SCALE=0) and the maker's server is a closed local port, so
// what is timed is Vendrel's own work: start, analysis, plan, narrowing, removal, history and the
// look afterwards.
//
//   [TMPDIR=folder] build-rel/bench/bench_apply_bench build-rel/Vendrel [runs] [items]
//
// Prints the plan's size and the median and slowest run of each command.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kHome = "/Users/bench";
const std::string kId = "org.bench.fifty";

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The application and `items - 1` leftovers, each carrying its identifier, spread over the
// places the removers look in.
void makeVolume(const fs::path& root, int items) {
    write(root / "Applications/Bench Fifty.app/Contents/Info.plist",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
          "<key>CFBundleName</key><string>Bench Fifty</string>"
          "<key>CFBundleIdentifier</key><string>" +
              kId + "</string></dict></plist>\n");
    fs::create_directories(root / "Applications/Vendrel.app/Contents");
    const char* places[] = {"Users/bench/Library/Caches", "Users/bench/Library/Application Support",
                            "Users/bench/Library/Logs", "Library/Application Support",
                            "Library/Caches"};
    for (int i = 1; i < items; ++i) {
        const std::string name = kId + ".part" + std::to_string(i);
        write(root / places[i % 5] / name / "data", std::string(4096, 'x'));
    }
}

// Runs Vendrel with the volume's variables; its exit code.
int run(std::vector<std::string> args, const fs::path& root, const std::string& out) {
    std::vector<std::string> env{"VENDREL_ROOT=" + root.string(), "VENDREL_HOME=" + kHome,
                                 "VENDREL_TIME_SCALE=0", "VENDREL_SERVER_URL=http://127.0.0.1:9",
                                 "VENDREL_APP_BUNDLE=/Applications/Vendrel.app"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("VENDREL_", 0) != 0)
            env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <Vendrel> [runs] [items]\n", argv[0]);
        return 2;
    }
    const std::string vendrel = fs::absolute(argv[1]).string();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 11;
    const int items = argc > 3 ? std::max(2, atoi(argv[3])) : 50;
    // TMPDIR picks the file system: the removal's history is flushed to disk before and
    // after every move, so a disk that other work keeps busy shows in the figures.
    const char* tmp = getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/vendrel-apply-bench-XXXXXX";
    if (!mkdtemp(tmpl.data()))
        return 1;
    const fs::path base(tmpl);
    const fs::path model = base / "model", work = base / "work";
    const std::string out = (base / "out.txt").string(), planFile = (base / "plan.json").string();
    makeVolume(model, items);
    if (run({vendrel, "plan", "/Applications/Bench Fifty.app", "--json"}, model, planFile) != 0) {
        std::fprintf(stderr, "plan failed\n");
        return 1;
    }
    std::ifstream planText(planFile);
    const std::string text((std::istreambuf_iterator<char>(planText)), {});
    size_t checked = 0;
    for (size_t at = 0; (at = text.find("\"checked\": true", at)) != std::string::npos; ++at)
        ++checked;

    std::vector<double> applies, removes;
    for (int i = 0; i < runs; ++i) {
        for (bool apply : {true, false}) {
            fs::remove_all(work);
            fs::copy(model, work, fs::copy_options::recursive);
            const auto start = Clock::now();
            const int code =
                apply
                    ? run({vendrel, "apply", planFile, "--yes"}, work, out)
                    : run({vendrel, "remove", "/Applications/Bench Fifty.app", "--yes"}, work, out);
            const double s = std::chrono::duration<double>(Clock::now() - start).count();
            if (code != 0) {
                std::fprintf(stderr, "%s exited %d\n", apply ? "apply" : "remove", code);
                return 1;
            }
            // A run that removed nothing would time nothing.
            size_t left = 0;
            for (auto it = fs::recursive_directory_iterator(work);
                 it != fs::recursive_directory_iterator(); ++it) {
                if (it->path().filename() == ".Trash")
                    it.disable_recursion_pending();
                else
                    left += it->path().filename().string().rfind(kId, 0) == 0;
            }
            if (fs::exists(work / "Applications/Bench Fifty.app") || left != 0) {
                std::fprintf(stderr, "%s left %zu items\n", apply ? "apply" : "remove", left);
                return 1;
            }
            (apply ? applies : removes).push_back(s);
        }
    }
    fs::remove_all(base);
    std::printf("plan: %zu items checked\n", checked);
    std::printf("apply:  median %.3f s, slowest %.3f s (%d runs)\n", median(applies),
                *std::max_element(applies.begin(), applies.end()), runs);
    std::printf("remove: median %.3f s, slowest %.3f s\n", median(removes),
                *std::max_element(removes.begin(), removes.end()));
    return 0;
}
