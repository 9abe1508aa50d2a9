// How the command line shows the leftover finder's findings and what became of them.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "common/leftover_finder.h"
#include "common/removal_plan.h"

namespace vendrel::cli {

// Each finding with the removal plan's word on it: whether it starts checked, and why not
// ("checked", "reason"), as `plan` shows it. A finding the plan lists inside another item has
// that item's state.
nlohmann::json findingsJson(const std::vector<leftovers::Finding>& findings,
                            const plan::Plan& plan);
// One line per finding: the plan's check mark, size, path, and the rule with what it matched
// on; an unchecked one's reason below it.
void printFindings(std::ostream& out, const std::vector<leftovers::Finding>& findings,
                   const plan::Plan& plan);
// "12 items (3.4 MB)".
std::string findingsSummary(const std::vector<leftovers::Finding>& findings);

}  // namespace vendrel::cli
