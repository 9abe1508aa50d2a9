// `Vendrel history [--json]`: the removals recorded in the user's home, oldest first (the
// order they happened in, so the newest is at the bottom of a terminal), each with its id
// (what `restore --id` takes), whether it finished, and every item it moved to the Trash with
// where it went. An item with no trashed place belongs to a removal cut short just as it
// began to move that item. An item deleted at once (the user chose not to use the Trash) is
// said so: "deleted": true in JSON, a key only such items have; null when its record's mark
// cannot be read.
//
// Times are ISO-8601 in UTC with milliseconds ("2026-12-13T10:00:00.123Z"), in both forms:
// one text whatever the machine's time zone, and sortable as text. An unfinished removal has
// no end time (null in JSON).
//
// Records lie in a folder the user can write: the table shows control characters escaped, and
// the JSON form replaces bytes that are not UTF-8.
#include <time.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "common/removal_history.h"
#include "platform/paths.h"

namespace vendrel::cli {
namespace {

struct HistoryOptions {
    bool json = false;
};

std::string utcTime(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const time_t seconds = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    struct tm tm {};
    if (!::gmtime_r(&seconds, &tm))
        return {};
    char text[40];
    const size_t n = ::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    char fraction[8];
    ::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(ms - seconds * 1000));
    return std::string(text, n) + fraction;
}

int history(const HistoryOptions& opt) {
    // As `restore` does: through sudo, the history of the administrator who asked.
    const auto removals = removal_history::load(platform::invokingUserHome());
    if (opt.json) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& r : removals) {
            auto items = nlohmann::ordered_json::array();
            for (const auto& i : r.items) {
                nlohmann::ordered_json item = {
                    {"originalPath", i.originalPath},
                    {"trashedPath", i.trashedPath.empty() ? nlohmann::ordered_json()
                                                          : nlohmann::ordered_json(i.trashedPath)}};
                if (i.deletion != removal_history::Deletion::No)
                    item["deleted"] =
                        i.deleted() ? nlohmann::ordered_json(true) : nlohmann::ordered_json();
                items.push_back(std::move(item));
            }
            out.push_back({{"id", r.id},
                           {"appName", r.appName},
                           {"installPath", r.installPath},
                           {"started", utcTime(r.started)},
                           {"ended", r.finished ? nlohmann::ordered_json(utcTime(r.ended))
                                                : nlohmann::ordered_json()},
                           {"finished", r.finished},
                           {"items", std::move(items)}});
        }
        std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
        return 0;
    }
    if (removals.empty()) {
        std::cout << "No removals recorded.\n";
        return 0;
    }
    for (const auto& r : removals) {
        std::cout << printable(r.id) << "  " << printable(r.appName) << " ("
                  << printable(r.installPath) << ")\n  started " << utcTime(r.started);
        if (r.finished)
            std::cout << ", ended " << utcTime(r.ended) << '\n';
        else
            std::cout << ", did not finish\n";
        for (const auto& i : r.items) {
            std::cout << "    " << printable(i.originalPath);
            if (i.deleted())
                std::cout << " (deleted at once)\n";
            else if (i.deletion == removal_history::Deletion::Unreadable)
                std::cout << " (its record does not say whether it was deleted)\n";
            else if (i.intentOnly())
                std::cout << " (was being moved when the removal stopped)\n";
            else
                std::cout << " -> " << printable(i.trashedPath) << '\n';
        }
    }
    return 0;
}

}  // namespace

void addHistoryCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<HistoryOptions>();
    auto* cmd = app.add_subcommand("history", "The removals recorded, oldest first");
    cmd->add_flag("--json", opt->json, "One JSON array of the removals");
    cmd->callback([opt, &outcome] { outcome.exitCode = history(*opt); });
}

}  // namespace vendrel::cli
