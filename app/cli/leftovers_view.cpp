#include "app/cli/leftovers_view.h"

#include <algorithm>

#include "app/cli/printable.h"
#include "common/files.h"

namespace vendrel::cli {

nlohmann::json findingsJson(const std::vector<leftovers::Finding>& findings) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : findings) {
        out.push_back({{"path", f.path},
                       {"location", f.location},
                       {"rule", std::string(leftovers::toString(f.rule))},
                       {"evidence", f.evidence},
                       {"sizeBytes", f.size ? nlohmann::json(*f.size) : nlohmann::json()},
                       {"system", f.system}});
    }
    return out;
}

void printFindings(std::ostream& out, const std::vector<leftovers::Finding>& findings) {
    // Sizes right-aligned in one column, so that the paths start together.
    size_t width = 0;
    for (const auto& f : findings)
        width = std::max(width, files::sizeText(f.size).size());
    for (const auto& f : findings) {
        const std::string size = files::sizeText(f.size);
        out << "  " << std::string(width - size.size(), ' ') << size << "  " << printable(f.path)
            << "  (" << leftovers::toString(f.rule) << ": " << printable(f.evidence)
            << (f.system ? ", needs administrator rights" : "") << ")\n";
    }
}

std::string findingsSummary(const std::vector<leftovers::Finding>& findings) {
    return std::to_string(findings.size()) + (findings.size() == 1 ? " item (" : " items (") +
           files::sizeText(leftovers::totalSize(findings)) + ")";
}

}  // namespace vendrel::cli
