#include "common/request_files.h"

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"
#include "platform/uuid.h"

namespace vendrel::request_files {
namespace {

namespace plist = platform::plist;

const std::string* stringAt(const plist::Array& array, size_t index, std::string_view key) {
    if (index >= array.size())
        return nullptr;
    const plist::Dictionary* d = array[index].dictionary();
    return d ? plist::stringForKey(*d, key) : nullptr;
}

}  // namespace

std::string folderListPath(std::string_view contentsFolder) {
    return platform::appendPathComponent(contentsFolder, kFolderListName);
}

std::string commandListPath(std::string_view contentsFolder) {
    return platform::appendPathComponent(contentsFolder, kCommandListName);
}

std::string planListPath(std::string_view contentsFolder) {
    return platform::appendPathComponent(contentsFolder, kPlanListName);
}

bool writeFolderList(std::string_view contentsFolder, const FolderList& list) {
    plist::Dictionary first{{"AppName", list.appName}, {"Publisher", list.bundleId}};
    if (!list.formerIdentifier.empty())
        first.emplace("FormerApplication", list.formerIdentifier);
    const plist::Array entries = {
        std::move(first),
        plist::Dictionary{{"IsDirPath", list.isFolder}, {"FilePath", list.installPath}},
        plist::Dictionary{{"CurrentUserHomeDirPath", list.userHome}},
    };
    return plist::writeXmlFile(folderListPath(contentsFolder), entries);
}

bool writeCommandList(std::string_view contentsFolder, const CommandList& list) {
    const plist::Array entries = {
        plist::Dictionary{{"RemovalCml", list.commands}, {"FilePath", list.installPath}},
    };
    return plist::writeXmlFile(commandListPath(contentsFolder), entries);
}

bool writePlanList(std::string_view contentsFolder, const PlanList& list) {
    plist::Array entries;
    entries.reserve(list.paths.size() + 1);
    plist::Dictionary head{{"FilePath", list.installPath}};
    if (list.deleteAtOnce)
        head["DeleteAtOnce"] = "YES";
    if (!list.removalId.empty())
        head["RemovalId"] = list.removalId;
    entries.emplace_back(std::move(head));
    for (const auto& path : list.paths)
        entries.emplace_back(plist::Dictionary{{"PlanItem", path}});
    return plist::writeXmlFile(planListPath(contentsFolder), entries);
}

// Beyond the count and "IsDirPath", a folder list is ignored when it lacks what the daemon
// needs to act safely: a "FilePath" to remove, and the home folder that takes the place of
// "~" (an empty one would turn "~/Library/..." into "/Library/..."). Missing display names
// read as empty strings.
ReadStatus readFolderList(std::string_view contentsFolder, FolderList& out) {
    const std::optional<plist::Value> root = plist::readFile(folderListPath(contentsFolder));
    return root ? parseFolderList(*root, out) : ReadStatus::Missing;
}

ReadStatus parseFolderList(const plist::Value& root, FolderList& out) {
    const plist::Array* array = root.array();
    if (!array)
        return ReadStatus::Missing;
    if (array->size() != 3)
        return ReadStatus::Ignored;
    const std::string* isDirPath = stringAt(*array, 1, "IsDirPath");
    if (!isDirPath || !platform::equals65(*isDirPath, "YES"))
        return ReadStatus::Ignored;
    const std::string* filePath = stringAt(*array, 1, "FilePath");
    const std::string* home = stringAt(*array, 2, "CurrentUserHomeDirPath");
    if (!filePath || filePath->empty() || !home || home->empty())
        return ReadStatus::Ignored;

    const std::string* appName = stringAt(*array, 0, "AppName");
    const std::string* publisher = stringAt(*array, 0, "Publisher");
    const std::string* former = stringAt(*array, 0, "FormerApplication");
    out.formerIdentifier = former ? *former : std::string();
    out.appName = appName ? *appName : std::string();
    out.bundleId = publisher ? *publisher : std::string();
    out.isFolder = *isDirPath;
    out.installPath = *filePath;
    out.userHome = *home;
    return ReadStatus::Ok;
}

// A list without "FilePath" cannot be tied to a folder list, so it reads as absent.
std::optional<CommandList> readCommandList(std::string_view contentsFolder) {
    const std::optional<plist::Value> root = plist::readFile(commandListPath(contentsFolder));
    return root ? parseCommandList(*root) : std::nullopt;
}

std::optional<CommandList> parseCommandList(const plist::Value& root) {
    const plist::Array* array = root.array();
    if (!array || array->empty())
        return std::nullopt;
    const std::string* cml = stringAt(*array, 0, "RemovalCml");
    const std::string* filePath = stringAt(*array, 0, "FilePath");
    if (!cml || cml->empty() || !filePath || filePath->empty())
        return std::nullopt;
    return CommandList{*cml, *filePath};
}

std::optional<PlanList> readPlanList(std::string_view contentsFolder) {
    const std::optional<plist::Value> root = plist::readFile(planListPath(contentsFolder));
    return root ? parsePlanList(*root) : std::nullopt;
}

// All or nothing: a list with one bad entry is not partly obeyed.
std::optional<PlanList> parsePlanList(const plist::Value& root) {
    const plist::Array* array = root.array();
    if (!array || array->empty() || array->size() > kMaxPlanItems + 1)
        return std::nullopt;
    const std::string* filePath = stringAt(*array, 0, "FilePath");
    if (!filePath || filePath->empty())
        return std::nullopt;
    PlanList list{*filePath, {}, false};
    if (const plist::Dictionary* head = (*array)[0].dictionary())
        if (const std::string* once = plist::stringForKey(*head, "DeleteAtOnce"))
            list.deleteAtOnce = *once == "YES";
    if (const plist::Dictionary* head = (*array)[0].dictionary())
        if (const std::string* id = plist::stringForKey(*head, "RemovalId");
            id && isRequestName(*id))
            list.removalId = *id;
    for (size_t i = 1; i < array->size(); ++i) {
        const std::string* path = stringAt(*array, i, "PlanItem");
        if (!path || path->empty())
            return std::nullopt;
        list.paths.push_back(*path);
    }
    return list;
}

void removeFolderList(std::string_view contentsFolder) {
    platform::fs::removeItem(folderListPath(contentsFolder));
}

void removeCommandList(std::string_view contentsFolder) {
    platform::fs::removeItem(commandListPath(contentsFolder));
}

void removePlanList(std::string_view contentsFolder) {
    platform::fs::removeItem(planListPath(contentsFolder));
}

}  // namespace vendrel::request_files

namespace vendrel::request_files {

bool isRequestName(std::string_view name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-'))
            return false;
    return true;
}

std::string requestFolder(std::string_view contentsFolder, std::string_view name) {
    return platform::appendPathComponent(
        platform::appendPathComponent(contentsFolder, kRequestsFolderName), name);
}

std::string createRequestFolder(std::string_view contentsFolder) {
    const std::string requests = platform::appendPathComponent(contentsFolder, kRequestsFolderName);
    // Whoever comes first makes the shared folder; a second maker finds it there.
    platform::fs::createDirectoryExclusively(requests, 01777);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = platform::newUuidString();
        if (platform::fs::createDirectoryExclusively(requestFolder(contentsFolder, name), 0755))
            return name;
    }
    return {};
}

void removeRequestFolder(std::string_view contentsFolder, std::string_view name) {
    if (!isRequestName(name))
        return;
    const std::string folder = requestFolder(contentsFolder, name);
    removeFolderList(folder);
    removeCommandList(folder);
    removePlanList(folder);
    if (platform::fs::contentsOfDirectory(folder).empty())
        platform::fs::removeItem(folder);
}

}  // namespace vendrel::request_files
