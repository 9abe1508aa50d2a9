#include "app/cli/fleet_export.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/cli/plan_view.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::cli::fleet {
namespace {

using platform::plist::Array;
using platform::plist::Dictionary;

// A word for the shell: single quotes, with each quote written '\''. Keeps every byte,
// line feeds included.
std::string shellQuoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// A name inside a shell comment: a line feed or carriage return in an application's name (it
// comes from the bundle's Info.plist) would end the comment and make the rest of the name a
// command run as root on every Mac.
std::string commentText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

// An SQL string literal.
std::string sqlQuoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

// What SQLite's length() and substr() count in UTF-8 text: characters, not bytes.
size_t sqlLength(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The plan as the scripts carry it: its JSON, paths with "~" for the home. The JSON escapes
// every control character, so no line of it is the here-document's end marker.
std::string planText(const plan::Plan& plan) {
    return planJson(plan).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The checked items that are files (not command-list actions), as the plan file writes them:
// the bundle first.
std::vector<std::string> checkedFiles(const plan::Plan& plan) {
    std::vector<std::string> out;
    for (const auto& item : plan.items)
        if (item.checked && !item.isAction())
            out.push_back(portablePath(item.path, plan.userHome));
    return out;
}

bool isWithinPortable(std::string_view path, std::string_view folder) {
    return platform::isWithin(path, folder, /*strictlyBelow=*/true);
}

// The WHERE condition that finds `item` by a table's "path" column: "~/x" stands for "x" in
// any home in /Users (not /Users/Shared); LIKE lets osquery's file table expand the homes, and
// the comparisons after it make the match exact, one folder deep and without case as a Mac's
// volume compares names (LIKE alone takes "_" for any character and "%" for any text).
std::string pathCondition(const std::string& item) {
    if (!item.starts_with("~/"))
        return "path = " + sqlQuoted(item);
    const std::string suffix = item.substr(1);
    const std::string skip = std::to_string(7 + sqlLength(suffix));  // "/Users/" and the suffix
    return "path LIKE " + sqlQuoted("/Users/%" + suffix) + " AND path NOT LIKE '/Users/Shared/%'" +
           " AND lower(substr(path, -" + std::to_string(sqlLength(suffix)) + ")) = lower(" +
           sqlQuoted(suffix) + ")" + " AND length(path) > " + skip +
           " AND instr(substr(path, 8, length(path) - " + skip + "), '/') = 0";
}

std::string selectRow(std::string_view table, const std::string& item,
                      const std::string& condition) {
    return "SELECT '" + std::string(table) + "' AS source, " + sqlQuoted(item) +
           " AS item, path FROM " + std::string(table) + " WHERE " + condition;
}

// A Munki item name: the bundle's name without ".app" and without what Munki's names avoid
// (spaces, slashes, quotes).
std::string munkiName(const plan::Plan& plan) {
    const std::string base =
        platform::deletingPathExtension(platform::lastPathComponent(plan.installPath));
    std::string out;
    for (char c : base)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_' || c == '-' || c == '+')
            out += c;
    return out.empty() ? "Application" : out;
}

// The processes the removal stops: the application itself (by its bundle's name, as Munki
// names blocking applications) and what the maker's list kills.
Array blockingApplications(const plan::Plan& plan) {
    Array out{platform::lastPathComponent(plan.installPath)};
    for (const auto& item : plan.items) {
        if (!item.checked || !item.isAction() || !item.path.starts_with("killall "))
            continue;
        std::istringstream words(item.path.substr(8));
        for (std::string word; words >> word;)
            if (!word.starts_with("-") && std::find(out.begin(), out.end(), word) == out.end())
                out.emplace_back(word);
    }
    return out;
}

}  // namespace

BundleInfo readBundleInfo(const std::string& installPath) {
    BundleInfo out;
    const auto info = platform::plist::readDictionary(
        platform::appendPathComponent(installPath, "Contents/Info.plist"));
    if (!info)
        return out;
    const auto text = [&info](std::string_view key) {
        const std::string* v = platform::plist::stringForKey(*info, key);
        return v ? platform::trimWhitespaceAndNewlines(*v) : std::string();
    };
    out.name = text("CFBundleName");
    out.identifier = text("CFBundleIdentifier");
    out.shortVersion = text("CFBundleShortVersionString");
    out.version = text("CFBundleVersion");
    return out;
}

std::string removalScript(const plan::Plan& plan, std::string_view vendrel) {
    std::ostringstream s;
    s << "#!/bin/bash\n"
         "# Removes "
      << commentText(plan.appName)
      << " with Vendrel, as far as the removal plan below checks.\n"
         "# Vendrel looks for each item itself on this Mac and takes only what it finds for\n"
         "# the application. It runs once for each home in /Users, so that each user's own\n"
         "# items go too. Exit status: 0 when everything checked is gone, 1 when something\n"
         "# remains, 2 when Vendrel is missing or cannot read the plan.\n"
         "vendrel="
      << shellQuoted(vendrel)
      << "\n"
         "root=\"${VENDREL_ROOT%/}\"\n"
         "# On a volume mounted in a folder, the Vendrel installed on it.\n"
         "if [ ! -x \"$vendrel\" ] && [ -x \"$root$vendrel\" ]; then vendrel=\"$root$vendrel\"; "
         "fi\n"
         "if [ ! -x \"$vendrel\" ]; then\n"
         "    echo \"Vendrel is not installed at $vendrel\" >&2\n"
         "    exit 2\n"
         "fi\n"
         "plan=$(mktemp \"${TMPDIR:-/tmp}/vendrel-plan.XXXXXX\") || exit 2\n"
         "trap 'rm -f \"$plan\"' EXIT\n"
         "cat >\"$plan\" <<'VENDREL_PLAN'\n"
      << planText(plan)
      << "\nVENDREL_PLAN\n"
         "status=0\n"
         "apply_for() {  # $1: a home, or nothing for Vendrel's own\n"
         "    if [ -n \"$1\" ]; then\n"
         "        VENDREL_HOME=\"$1\" \"$vendrel\" apply \"$plan\" --yes\n"
         "    else\n"
         "        \"$vendrel\" apply \"$plan\" --yes\n"
         "    fi\n"
         "    code=$?\n"
         "    if [ \"$code\" -gt \"$status\" ]; then status=$code; fi\n"
         "}\n"
         "homes=0\n"
         "for home in \"$root\"/Users/*/; do\n"
         "    user=${home%/}\n"
         "    user=${user##*/}\n"
         "    if [ ! -d \"$home\" ] || [ \"$user\" = Shared ]; then continue; fi\n"
         "    homes=$((homes + 1))\n"
         "    apply_for \"/Users/$user\"\n"
         "done\n"
         "if [ \"$homes\" -eq 0 ]; then apply_for \"\"; fi\n"
         "exit \"$status\"\n";
    return s.str();
}

std::string checkScript(const plan::Plan& plan) {
    std::ostringstream s;
    s << "#!/bin/bash\n"
         "# Exits 0 while "
      << commentText(plan.appName)
      << " or an item its removal plan checks is still on this Mac (a\n"
         "# removal is needed), 1 once none is. \"~/\" items are looked for in every home in "
         "/Users.\n"
         "root=\"${VENDREL_ROOT%/}\"\n"
         "present() {\n"
         "    case \"$1\" in\n"
         "    \"~/\"*)\n"
         "        for home in \"$root\"/Users/*/; do\n"
         "            user=${home%/}\n"
         "            if [ \"${user##*/}\" = Shared ]; then continue; fi\n"
         "            if [ -e \"$home${1#\"~/\"}\" ] || [ -L \"$home${1#\"~/\"}\" ]; then return "
         "0; "
         "fi\n"
         "        done\n"
         "        return 1 ;;\n"
         "    *) [ -e \"$root$1\" ] || [ -L \"$root$1\" ] ;;\n"
         "    esac\n"
         "}\n"
         "for item in";
    for (const auto& item : checkedFiles(plan))
        s << " \\\n    " << shellQuoted(item);
    s << "; do\n"
         "    if present \"$item\"; then exit 0; fi\n"
         "done\n"
         "exit 1\n";
    return s.str();
}

Dictionary munkiPkginfo(const plan::Plan& plan, const BundleInfo& bundle,
                        std::string_view vendrel) {
    Dictionary info;
    info["name"] = munkiName(plan);
    info["display_name"] = plan.appName;
    info["description"] = "Removes " + plan.appName +
                          " with everything it left behind that Vendrel's removal plan checks.";
    info["version"] = !bundle.shortVersion.empty() ? bundle.shortVersion
                      : !bundle.version.empty()    ? bundle.version
                                                   : std::string("1.0");
    info["catalogs"] = Array{"production"};
    info["installer_type"] = "nopkg";
    // Munki's installs paths are absolute: an application in a home has none, and the
    // uninstall check alone tells whether it is there.
    if (plan.installPath.front() == '/' && !isWithinPortable(plan.installPath, plan.userHome)) {
        // A preference pane is a bundle to Munki, not an application.
        const bool isApp = platform::equals65(platform::pathExtension(plan.installPath), "app");
        Dictionary app{{"type", isApp ? "application" : "bundle"}, {"path", plan.installPath}};
        if (!bundle.identifier.empty())
            app["CFBundleIdentifier"] = bundle.identifier;
        if (!bundle.name.empty())
            app["CFBundleName"] = bundle.name;
        if (!bundle.shortVersion.empty()) {
            app["CFBundleShortVersionString"] = bundle.shortVersion;
            app["version_comparison_key"] = "CFBundleShortVersionString";
        }
        if (!bundle.version.empty())
            app["CFBundleVersion"] = bundle.version;
        info["installs"] = Array{std::move(app)};
    }
    info["uninstallable"] = true;
    info["uninstall_method"] = "uninstall_script";
    info["uninstall_script"] = removalScript(plan, vendrel);
    info["uninstallcheck_script"] = checkScript(plan);
    info["unattended_uninstall"] = true;
    info["blocking_applications"] = blockingApplications(plan);
    return info;
}

std::string osqueryQuery(const plan::Plan& plan, bool asPolicy) {
    std::vector<std::string> rows;
    const std::string id = platform::trimWhitespaceAndNewlines(plan.bundleId);
    for (const auto& item : checkedFiles(plan)) {
        const std::string name = platform::lastPathComponent(item);
        if (item == portablePath(plan.installPath, plan.userHome)) {
            std::string condition = "(" + pathCondition(item) + ")";
            if (!id.empty() && id != "N/A")
                condition += " OR bundle_identifier = " + sqlQuoted(id);
            rows.push_back(selectRow("apps", item, condition));
        } else if (platform::pathExtension(name) == "plist" &&
                   (isWithinPortable(item, "/Library/LaunchDaemons") ||
                    isWithinPortable(item, "/Library/LaunchAgents") ||
                    item.starts_with("~/Library/LaunchAgents/"))) {
            rows.push_back(selectRow("launchd", item, pathCondition(item)));
        } else if (platform::pathExtension(name) == "plist" &&
                   isWithinPortable(item, "/private/var/db/receipts")) {
            // Found by the package's identifier, whichever spelling of the receipts folder
            // osquery reports.
            rows.push_back(
                selectRow("package_receipts", item,
                          "package_id = " + sqlQuoted(platform::deletingPathExtension(name))));
        } else {
            rows.push_back(selectRow("file", item, pathCondition(item)));
        }
    }
    std::string query;
    for (const auto& row : rows)
        query += (query.empty() ? "" : "\nUNION ALL\n") + row;
    if (asPolicy)
        return "SELECT 1 AS removed WHERE NOT EXISTS (\n" + query + "\n);";
    return query + ";";
}

}  // namespace vendrel::cli::fleet
