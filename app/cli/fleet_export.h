// What a fleet's management engine runs to remove one application: Munki's pkginfo with its
// two scripts, the same removal script alone (for Fleet's policy automation or any engine that
// runs a script), and an osquery query that lists what of the application is still on a Mac.
//
// Everything is built from Vendrel's plan for the application and embeds its JSON form (paths
// inside a home written "~/..."): the removal script hands it to the installed Vendrel's
// `apply`, which looks for each item itself on the machine, so a script can only narrow what
// Vendrel removes there. The scripts act for every home in "/Users" (Munki and Fleet run them
// as root, outside any user's session), and they honour VENDREL_ROOT as Vendrel does, so that
// they run against a volume mounted in a folder too.
#pragma once

#include <string>
#include <string_view>

#include "common/removal_plan.h"
#include "platform/plist.h"

namespace vendrel::cli::fleet {

// Where the exported scripts call Vendrel unless told otherwise: the program inside the
// application as it is installed on a Mac.
inline constexpr std::string_view kDefaultVendrel =
    "/Applications/Vendrel.app/Contents/MacOS/Vendrel";

// The bundle as Munki's "installs" item describes it (Info.plist values; empty when missing).
struct BundleInfo {
    std::string name;
    std::string identifier;
    std::string shortVersion;
    std::string version;
};
BundleInfo readBundleInfo(const std::string& installPath);

// A bash script that writes `plan` to a temporary file and runs `vendrel apply` on it, once
// for each home in /Users. Exits 0 when everything checked is gone, 1 when something remains,
// 2 when Vendrel is missing or refuses the plan.
std::string removalScript(const plan::Plan& plan, std::string_view vendrel);
// A bash script that exits 0 while the application's bundle or a checked item of `plan` is
// present (in any home in /Users for "~" items), 1 once none is: Munki's uninstallcheck.
std::string checkScript(const plan::Plan& plan);
// Munki's pkginfo for removing the application: keys and types as Munki documents them.
platform::plist::Dictionary munkiPkginfo(const plan::Plan& plan, const BundleInfo& bundle,
                                         std::string_view vendrel);
// One SQL statement over osquery's apps, launchd, package_receipts and file tables: a row
// ("item" as the plan writes it, "path" on the machine, "source" the table) for each checked
// item of `plan` still present, in any home for "~" items. With `asPolicy`, a Fleet policy:
// one row (it passes) when nothing is left, none (it fails) while something is.
std::string osqueryQuery(const plan::Plan& plan, bool asPolicy = false);

}  // namespace vendrel::cli::fleet
