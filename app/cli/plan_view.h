// The removal plan on the command line: its JSON form (printed by `plan --json`, read back by
// `remove --plan` and `apply`, embedded in the exported fleet scripts) and its text form.
//
// The JSON form is versioned ("version", plan::Plan::kFormatVersion): a reader refuses a newer
// version rather than guess. It names the application ("appName", "bundleId", "installPath")
// and lists the items, each an object with "path", "size" (bytes, null when unknown),
// "source", "evidence", "mode" ("application" or "daemon": who removes it), "kind",
// "checked", "reason" (why it starts unchecked) and "location".
//
// Paths travel: from version 2 on, a path inside the user's home is written "~/..." (the
// install path too, for an application in ~/Applications), so one plan fits every machine and
// every home. Version 1 wrote this machine's folders and its "home"; a reader turns such paths
// into the "~" form with that home, so version 1 files travel as well.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/removal_plan.h"

namespace vendrel::cli {

nlohmann::json planJson(const plan::Plan& plan);

// What a plan file asks for: the application it was made for and the items it checks, with
// "~" for the home whatever version the file has.
struct PlanRequest {
    int version = 0;
    std::string appName;
    std::string bundleId;     // empty when the file names none
    std::string installPath;  // "~/Applications/Foo.app" for one in the home
    std::vector<std::string> checked;
};
// Reads a plan file; nullopt with `error` set when it is not a plan this version reads.
std::optional<PlanRequest> readPlanFile(const std::string& file, std::string& error);
// The same rules on a plan file's text (a user wrote it: anything may be in it).
std::optional<PlanRequest> parsePlanText(std::string_view text, std::string& error);

// "~" for `home` and "~/..." for a path inside it; any other path as it is. A home of fewer
// than two components ("/", "") holds nothing here.
std::string portablePath(std::string_view path, std::string_view home);
// The reverse: "~" and "~/..." inside `home`; anything else as it is.
std::string localPath(std::string_view portable, std::string_view home);

// Narrows `own` (the plan Vendrel built for the application on this machine) to what `request`
// checks, its "~" standing for `home` and its install path for `own`'s (the application may lie
// elsewhere on this machine). Returns the checked paths of the file, as the file writes them,
// that are no item of `own`: they go nowhere.
std::vector<std::string> narrowToRequest(plan::Plan& own, const PlanRequest& request,
                                         const std::string& home);

// The items grouped by location: checked ones with their size and evidence, unchecked ones
// with the reason they start unchecked.
void printPlan(std::ostream& out, const plan::Plan& plan);

}  // namespace vendrel::cli
