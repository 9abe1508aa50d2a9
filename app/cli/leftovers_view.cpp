#include "app/cli/leftovers_view.h"

#include <algorithm>

#include "app/cli/printable.h"
#include "common/files.h"
#include "platform/paths.h"

namespace vendrel::cli {
namespace {

struct PlanState {
    bool checked = false;
    std::string reason;
};

// The finding's item in the plan, or the deepest item holding it.
PlanState stateIn(const plan::Plan& plan, const std::string& path) {
    const plan::Item* holder = plan.find(path);
    if (!holder) {
        for (const auto& item : plan.items)
            if (!item.isAction() && platform::isWithin(path, item.path, /*strictlyBelow=*/true) &&
                (!holder || item.path.size() > holder->path.size()))
                holder = &item;
    }
    if (!holder)
        return {false, "not in the removal plan"};
    return {holder->checked, holder->reason};
}

}  // namespace

nlohmann::json findingsJson(const std::vector<leftovers::Finding>& findings,
                            const plan::Plan& plan) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : findings) {
        const PlanState state = stateIn(plan, f.path);
        out.push_back({{"path", f.path},
                       {"location", f.location},
                       {"rule", std::string(leftovers::toString(f.rule))},
                       {"evidence", f.evidence},
                       {"sizeBytes", f.size ? nlohmann::json(*f.size) : nlohmann::json()},
                       {"system", f.system},
                       {"checked", state.checked},
                       {"reason", state.reason}});
    }
    return out;
}

void printFindings(std::ostream& out, const std::vector<leftovers::Finding>& findings,
                   const plan::Plan& plan) {
    // Sizes right-aligned in one column, so that the paths start together.
    size_t width = 0;
    for (const auto& f : findings)
        width = std::max(width, files::sizeText(f.size).size());
    for (const auto& f : findings) {
        const PlanState state = stateIn(plan, f.path);
        const std::string size = files::sizeText(f.size);
        out << "  [" << (state.checked ? 'x' : ' ') << "] " << std::string(width - size.size(), ' ')
            << size << "  " << printable(f.path) << "  (" << leftovers::toString(f.rule) << ": "
            << printable(f.evidence) << (f.system ? ", needs administrator rights" : "") << ")\n";
        if (!state.checked)
            out << "        unchecked: " << printable(state.reason) << "\n";
    }
}

std::string findingsSummary(const std::vector<leftovers::Finding>& findings) {
    return std::to_string(findings.size()) + (findings.size() == 1 ? " item (" : " items (") +
           files::sizeText(leftovers::totalSize(findings)) + ")";
}

}  // namespace vendrel::cli
