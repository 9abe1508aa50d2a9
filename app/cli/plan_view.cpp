#include "app/cli/plan_view.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "app/cli/printable.h"
#include "common/files.h"
#include "platform/paths.h"

namespace vendrel::cli {

using nlohmann::json;

json planJson(const plan::Plan& plan) {
    const std::string& home = plan.userHome;
    json items = json::array();
    for (const auto& i : plan.items)
        items.push_back({{"path", i.isAction() ? i.path : portablePath(i.path, home)},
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
            {"installPath", portablePath(plan.installPath, home)},
            {"bundleId", plan.bundleId},
            {"checkedCount", plan.checkedCount()},
            {"checkedSize", plan.checkedSize()},
            {"items", std::move(items)}};
}

std::string portablePath(std::string_view path, std::string_view home) {
    if (platform::pathComponents(home).size() < 2 || !platform::isWithin(path, home))
        return std::string(path);
    return "~" + std::string(path.substr(std::min(path.size(), home.size())));
}

std::string localPath(std::string_view portable, std::string_view home) {
    if (portable == "~" || portable.starts_with("~/"))
        return std::string(home) + std::string(portable.substr(1));
    return std::string(portable);
}

std::vector<std::string> narrowToRequest(plan::Plan& own, const PlanRequest& request,
                                         const std::string& home) {
    std::vector<std::string> wanted;
    std::unordered_map<std::string, std::string> asWritten;
    for (const auto& path : request.checked) {
        const std::string local =
            path == request.installPath ? own.installPath : localPath(path, home);
        asWritten.emplace(local, path);
        wanted.push_back(local);
    }
    std::vector<std::string> unknown;
    for (const auto& path : plan::narrowTo(own, wanted))
        unknown.push_back(asWritten.count(path) ? asWritten[path] : path);
    return unknown;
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
    // Version 1 wrote this machine's home; its paths travel once written with "~".
    std::string writtenHome;
    if (const auto home = j.find("home");
        version->get<int64_t>() == 1 && home != j.end() && home->is_string())
        writtenHome = home->get<std::string>();
    const auto stringOf = [&j](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    PlanRequest request;
    request.version = static_cast<int>(version->get<int64_t>());
    request.appName = stringOf("appName");
    request.bundleId = stringOf("bundleId");
    request.installPath = portablePath(installPath->get<std::string>(), writtenHome);
    for (const auto& item : *items) {
        const auto path = item.is_object() ? item.find("path") : item.end();
        const auto checked = item.is_object() ? item.find("checked") : item.end();
        if (path == item.end() || !path->is_string() || checked == item.end() ||
            !checked->is_boolean()) {
            error = "an item of the plan file lacks \"path\" or \"checked\"";
            return std::nullopt;
        }
        if (checked->get<bool>())
            request.checked.push_back(portablePath(path->get<std::string>(), writtenHome));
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
