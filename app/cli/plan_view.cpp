#include "app/cli/plan_view.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/cli/printable.h"
#include "common/files.h"

namespace vendrel::cli {

using nlohmann::json;

json planJson(const plan::Plan& plan) {
    json items = json::array();
    for (const auto& i : plan.items)
        items.push_back({{"path", i.path},
                         {"size", i.size ? json(*i.size) : json(nullptr)},
                         {"source", i.source},
                         {"evidence", i.evidence},
                         {"mode", std::string(plan::toString(i.remover))},
                         {"kind", std::string(plan::toString(i.kind))},
                         {"checked", i.checked},
                         {"reason", i.reason},
                         {"location", i.location}});
    return {{"version", plan::Plan::kFormatVersion},
            {"appName", plan.appName},
            {"installPath", plan.installPath},
            {"bundleId", plan.bundleId},
            {"home", plan.userHome},
            {"checkedCount", plan.checkedCount()},
            {"checkedSize", plan.checkedSize()},
            {"items", std::move(items)}};
}

std::optional<PlanRequest> readPlanFile(const std::string& file, std::string& error) {
    // A plan file is a few hundred items; anything far larger is not one.
    constexpr std::streamoff kMaxBytes = 16 * 1024 * 1024;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the plan file \"" + file + "\"";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    if (in.tellg() > kMaxBytes) {
        error = "the plan file \"" + file + "\" is too large to be a plan";
        return std::nullopt;
    }
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    auto request = parsePlanText(text.str(), error);
    if (!request && error.empty())
        error = "the plan file \"" + file + "\" is not JSON";
    return request;
}

std::optional<PlanRequest> parsePlanText(std::string_view text, std::string& error) {
    error.clear();
    const json j = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;  // the caller names the file
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        error = "the plan file has no \"version\"";
        return std::nullopt;
    }
    if (version->get<int64_t>() > plan::Plan::kFormatVersion || version->get<int64_t>() < 1) {
        error = "the plan file's version " + std::to_string(version->get<int64_t>()) +
                " is not one this Vendrel reads (it reads " +
                std::to_string(plan::Plan::kFormatVersion) + ")";
        return std::nullopt;
    }
    const auto installPath = j.find("installPath");
    const auto items = j.find("items");
    if (installPath == j.end() || !installPath->is_string() || items == j.end() ||
        !items->is_array()) {
        error = "the plan file lacks \"installPath\" or \"items\"";
        return std::nullopt;
    }
    PlanRequest request{installPath->get<std::string>(), {}};
    for (const auto& item : *items) {
        const auto path = item.is_object() ? item.find("path") : item.end();
        const auto checked = item.is_object() ? item.find("checked") : item.end();
        if (path == item.end() || !path->is_string() || checked == item.end() ||
            !checked->is_boolean()) {
            error = "an item of the plan file lacks \"path\" or \"checked\"";
            return std::nullopt;
        }
        if (checked->get<bool>())
            request.checked.push_back(path->get<std::string>());
    }
    return request;
}

void printPlan(std::ostream& out, const plan::Plan& plan) {
    std::string location;
    for (const auto& i : plan.items) {
        if (i.location != location) {
            location = i.location;
            out << "  " << printable(location) << "\n";
        }
        std::ostringstream size;
        if (!i.isAction())
            size << files::sizeText(i.size.value_or(0));
        out << "    [" << (i.checked ? 'x' : ' ') << "] " << printable(i.path);
        if (!size.str().empty())
            out << "  (" << size.str() << ")";
        out << "\n        " << printable(i.evidence) << "; " << plan::toString(i.kind)
            << ", by the " << plan::toString(i.remover);
        if (!i.reason.empty())
            out << "\n        unchecked: " << printable(i.reason);
        out << "\n";
    }
}

}  // namespace vendrel::cli
