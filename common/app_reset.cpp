#include "common/app_reset.h"

#include <algorithm>

#include "common/leftover_finder.h"
#include "common/leftover_match.h"
#include "platform/paths.h"

namespace vendrel::app_reset {
namespace {

constexpr const char* kDataFolders[] = {
    "Library/Application Support",
    "Library/Caches",
    "Library/Preferences",
    "Library/Containers",
    "Library/Group Containers",
    "Library/Application Scripts",
    "Library/Saved Application State",
    "Library/Logs",
    "Library/HTTPStorages",
    "Library/WebKit",
    "Library/Cookies",
};

// The recent-documents lists live below Application Support but are the system's record of the
// application, not its data; crash reports are the system's too.
constexpr const char* kNotData[] = {
    "Library/Application Support/com.apple.sharedfilelist",
    "Library/Logs/DiagnosticReports",
};

}  // namespace

plan::Plan planFor(const std::string& installPath, const std::string& name,
                   const std::string& identifier, const std::string& home) {
    plan::Plan p;
    p.appName = name;
    p.installPath = installPath;
    p.bundleId = identifier;
    p.userHome = home;
    const auto ownership = leftovers::Ownership::forRemoval(installPath, name, identifier, home);
    for (const auto& f : leftovers::findLeftovers(*ownership, home)) {
        if (f.system || f.rule == leftovers::Rule::ProgramPath ||
            f.rule == leftovers::Rule::DotFolder)
            continue;
        const auto inside = [&](const char* folder) {
            return platform::isWithin(f.path, platform::appendPathComponent(home, folder),
                                      /*strictlyBelow=*/true);
        };
        if (std::none_of(std::begin(kDataFolders), std::end(kDataFolders), inside) ||
            std::any_of(std::begin(kNotData), std::end(kNotData), inside))
            continue;
        plan::Item item;
        item.path = f.path;
        item.size = f.size;
        item.source = "reset: " + std::string(leftovers::toString(f.rule));
        item.evidence = plan::findingEvidence(f);
        item.location = f.location;
        item.nameOnly = f.rule == leftovers::Rule::Name || f.rule == leftovers::Rule::VendorFolder;
        item.checked = !item.nameOnly;
        if (item.nameOnly)
            item.reason =
                "matched by the application's name alone (no identifier links it to the "
                "application)";
        p.items.push_back(std::move(item));
    }
    std::stable_sort(p.items.begin(), p.items.end(), [](const plan::Item& a, const plan::Item& b) {
        return a.location != b.location ? a.location < b.location : a.path < b.path;
    });
    return p;
}

}  // namespace vendrel::app_reset
