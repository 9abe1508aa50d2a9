// The removal plan on the command line: its JSON form (printed by `plan --json`, read back by
// `remove --plan`) and its text form.
//
// The JSON form is versioned ("version", plan::Plan::kFormatVersion): a reader refuses a newer
// version rather than guess. Each item is an object with "path", "size" (bytes, null when
// unknown), "source", "evidence", "mode" ("application" or "daemon": who removes it), "kind",
// "checked", "reason" (why it starts unchecked) and "location".
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/removal_plan.h"

namespace vendrel::cli {

nlohmann::json planJson(const plan::Plan& plan);

// What a plan file asks for: the application it was made for and the items it checks.
struct PlanRequest {
    std::string installPath;
    std::vector<std::string> checked;
};
// Reads a plan file; nullopt with `error` set when it is not a plan this version reads.
std::optional<PlanRequest> readPlanFile(const std::string& file, std::string& error);
// The same rules on a plan file's text (a user wrote it: anything may be in it).
std::optional<PlanRequest> parsePlanText(std::string_view text, std::string& error);

// The items grouped by location: checked ones with their size and evidence, unchecked ones
// with the reason they start unchecked.
void printPlan(std::ostream& out, const plan::Plan& plan);

}  // namespace vendrel::cli
