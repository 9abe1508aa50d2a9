// `Vendrel list [--show-apple] [--json] [--refresh]`: the catalogue, in catalogue order.
//
// Applications on the maker's malware list are marked: "!" before the name in the table,
// followed by the names the untrusted-applications tip would show (hidden ones included),
// and an "untrusted" flag in every JSON record. The list kept in the cache folder serves while
// it is fresh (no network at all); --refresh asks the server anyway, conditionally. When the
// server did not give the list, a line says from when the kept list is (after the table, or on
// standard error with --json, whose standard output stays the JSON array alone), or that there
// is none.
//
// Names, versions and identifiers come from other programs' Info.plist files: the table
// shows control characters escaped (a name must not be able to move the cursor or end a
// row early), and the JSON form replaces bytes that are not UTF-8.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/catalogue/catalogue.h"
#include "app/catalogue/malware_list.h"
#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

struct ListOptions {
    bool showApple = false;
    bool json = false;
    bool refresh = false;
};

// Terminal columns of a UTF-8 text, counting one per code point (continuation bytes are
// free). Good enough for the Latin, Cyrillic and Greek names most bundles carry.
size_t columns(const std::string& s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cuts a text to at most `width` columns, marking the cut with an ellipsis.
std::string fit(const std::string& s, size_t width) {
    if (columns(s) <= width)
        return s;
    size_t kept = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++kept == width)
            break;
    }
    return s.substr(0, i) + "\u2026";
}

// The malware list, remembering which bundles it flagged. By install path: records of hidden
// applications are dropped after the check, so an address could be reused by a later record.
//
// The list is compared only after the scan. When "/Applications" holds an application, the list
// is loaded beside the scan instead of after it: the kept list, and when that is not fresh the
// request to the server (libcurl's loading included). The kept list alone is a short read, but
// read on the main thread before the scan it left the scan's two halves running mostly one after
// the other on a two-processor machine (1.05 processors busy, 15.5 ms for 500 bundles; 1.4 and
// 11.1 ms with the read on its own thread). The thread is always joined: at the first
// comparison, or when the hook goes.
class FlaggingHook final : public UntrustedAppsHook {
  public:
    explicit FlaggingHook(bool refresh) : refresh_(refresh) {
        if (refresh_)
            list_.revalidateAtNextLoad();
    }
    ~FlaggingHook() override { joinDownload(); }

    void beginRebuild() override {
        joinDownload();
        flagged_.clear();
        list_.beginRebuild();
        if (applicationsInstalled()) {
            download_ = std::thread([this] {
                if (refresh_ || !list_.loadKept())
                    list_.load(refresh_);
            });
        }
    }
    void checkApplication(const InstalledApp& record) override {
        joinDownload();
        if (list_.checkName(record.name.get()))
            flagged_.insert(record.installPath.get());
    }
    bool isFlagged(const InstalledAppRef& record) const {
        return flagged_.count(record->installPath.get()) > 0;
    }
    std::vector<MalwareList::UntrustedApp> rows() const { return list_.untrustedApps(); }
    // What to say about the list when the server did not give it; empty otherwise.
    std::string sourceNote() const {
        const MalwareList::Source source = list_.source();
        if (source.error.empty())
            return {};
        if (source.origin == platform::http::Origin::None)
            return "No malware list: the maker's server did not give it (" + source.error + ").";
        return "Malware list of " + platform::formatLocalDay(source.fetched) +
               ", the copy kept from then: the maker's server did not give the list (" +
               source.error + ").";
    }

  private:
    static bool applicationsInstalled() {
        const auto names = platform::fs::contentsOfDirectory("/Applications");
        return std::any_of(names.begin(), names.end(), [](const std::string& name) {
            return platform::equals65(platform::pathExtension(name), "app");
        });
    }
    void joinDownload() {
        if (download_.joinable())
            download_.join();
    }

    bool refresh_;
    MalwareList list_;
    std::set<std::string> flagged_;
    std::thread download_;
};

struct Row {
    std::string name, version, identifier, installed, path;
};

void printTable(const std::vector<InstalledAppRef>& records, const FlaggingHook& untrusted) {
    constexpr size_t kNameMax = 34, kVersionMax = 14, kIdentifierMax = 40;
    std::vector<Row> rows;
    Row heading{"Name", "Version", "Bundle identifier", "Installed", "Path"};
    size_t wName = columns(heading.name), wVersion = columns(heading.version),
           wIdentifier = columns(heading.identifier), wInstalled = 19;
    for (const auto& r : records) {
        Row row{(untrusted.isFlagged(r) ? "! " : "") + fit(printable(r->name.get()), kNameMax),
                fit(printable(r->version.get()), kVersionMax),
                fit(printable(r->bundleId.get()), kIdentifierMax),
                r->installDate.get().value_or("unknown"), printable(r->installPath.get())};
        wName = std::max(wName, columns(row.name));
        wVersion = std::max(wVersion, columns(row.version));
        wIdentifier = std::max(wIdentifier, columns(row.identifier));
        rows.push_back(std::move(row));
    }
    auto pad = [](const std::string& s, size_t width) {
        return s + std::string(width - std::min(width, columns(s)), ' ');
    };
    auto print = [&](const Row& row) {
        std::cout << pad(row.name, wName) << "  " << pad(row.version, wVersion) << "  "
                  << pad(row.identifier, wIdentifier) << "  " << pad(row.installed, wInstalled)
                  << "  " << row.path << '\n';
    };
    print(heading);
    print(Row{std::string(wName, '-'), std::string(wVersion, '-'), std::string(wIdentifier, '-'),
              std::string(wInstalled, '-'), std::string(4, '-')});
    for (const auto& row : rows)
        print(row);
    std::cout << '\n'
              << rows.size() << (rows.size() == 1 ? " item" : " items")
              << " (applications and preference panes)\n";
    if (const std::string note = untrusted.sourceNote(); !note.empty())
        std::cout << printable(note) << '\n';
    const auto flagged = untrusted.rows();
    if (!flagged.empty()) {
        std::cout << "\n! Untrusted applications (on the malware list):\n";
        for (const auto& row : flagged)
            std::cout << "  " << printable(row.app_name) << '\n';
    }
}

// A JSON string literal of `s`, as nlohmann's dump would write it (no ASCII escaping, bytes
// that are not UTF-8 replaced). Catalogue texts are nearly always plain: those are copied as
// they stand; the rare one that needs escaping or repair is left to the library.
void appendJsonString(std::string& out, const std::string& s) {
    const bool plain =
        std::none_of(
            s.begin(), s.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; }) &&
        platform::isValidUtf8(s);
    if (!plain) {
        out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += s;
    out += '"';
}

// The records as a JSON array, byte for byte what nlohmann's dump(2) of the same objects gives,
// written straight out: building the document first was about a quarter of the command's work
// on a large catalogue.
void printJson(const std::vector<InstalledAppRef>& records, const FlaggingHook& untrusted) {
    if (records.empty()) {
        std::cout << "[]\n";
        return;
    }
    std::string out = "[\n";
    out.reserve(records.size() * 320);
    auto text = [&out](std::string_view key, const std::string& value) {
        out += "    \"";
        out += key;
        out += "\": ";
        appendJsonString(out, value);
        out += ",\n";
    };
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        out += "  {\n";
        text("name", r->name.get());
        text("version", r->version.get());
        text("bundleId", r->bundleId.get());
        if (auto installed = r->installDate.get())
            text("installDate", *installed);
        else
            out += "    \"installDate\": null,\n";
        text("installPath", r->installPath.get());
        out += "    \"untrusted\": ";
        out += untrusted.isFlagged(r) ? "true" : "false";
        out += i + 1 < records.size() ? "\n  },\n" : "\n  }\n";
    }
    out += "]\n";
    std::cout << out;
}

}  // namespace

void addListCommand(CLI::App& app, Outcome& outcome) {
    auto options = std::make_shared<ListOptions>();
    auto* cmd = app.add_subcommand("list", "List the installed applications and preference panes");
    cmd->add_flag("--show-apple", options->showApple, "Include Apple's own applications and panes");
    cmd->add_flag("--json", options->json,
                  "Print a JSON array of records (keys: the record's field names)");
    cmd->add_flag("--refresh", options->refresh,
                  "Ask the maker's server for the malware list even when the kept one is fresh");
    cmd->callback([options, &outcome] {
        FlaggingHook untrusted(options->refresh);
        Catalogue catalogue(&untrusted);
        catalogue.rebuild(options->showApple);
        if (options->json) {
            printJson(catalogue.apps, untrusted);
            if (const std::string note = untrusted.sourceNote(); !note.empty())
                std::cerr << "Vendrel: " << printable(note) << '\n';
        } else {
            printTable(catalogue.apps, untrusted);
        }
        outcome.exitCode = 0;
    });
}

}  // namespace vendrel::cli
