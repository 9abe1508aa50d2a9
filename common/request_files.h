// The two request files through which the application tells the daemon what to remove:
// Delete_FoldersFiles.txt (the folder list) and Delete_Cml.txt (the command list), XML
// property lists (an array of string dictionaries) in the running bundle's Contents folder.
// The writer (application) and the reader (daemon) both build this one module, so the
// layout cannot drift apart.
//
// Binding the two files to one analysis. Both files outlive the request that used them, so
// a stale file could make the root daemon act for the wrong application. Three rules close
// that:
//   1. Every analysis removes the folder list before it walks the bundle, and the removal
//      database client removes the command list before it downloads, so after an analysis
//      both files belong to it or do not exist.
//   2. The command list carries, besides "RemovalCml", the key "FilePath": the install path
//      it was downloaded for. Readers ignore the key's absence in no case: a command list
//      without "FilePath", or with a "FilePath" other than the folder list's, is not run.
//      (Readers look keys up by name, so the extra key leaves the layout intact.)
//   3. The daemon re-checks the folder list's "FilePath" against the allowed locations
//      before it acts (see daemon/).
//
// A third file, Delete_Plan.txt (the plan list), is written only when the user has confirmed
// a removal: the items of the removal plan (common/removal_plan.h) that the daemon removes and
// the user left checked, by path (a command list's action by its line). It is bound to the
// folder list by "FilePath" like the command list, and it is a choice, not an order: the
// daemon builds the same plan itself and acts only on what both name. Without a plan list the
// daemon removes the bundle alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plist.h"

namespace vendrel::request_files {

inline constexpr std::string_view kFolderListName = "Delete_FoldersFiles.txt";
inline constexpr std::string_view kCommandListName = "Delete_Cml.txt";
inline constexpr std::string_view kPlanListName = "Delete_Plan.txt";
// A longer plan list is not read: no application leaves that many items outside the user's
// home, and the daemon searches the volume for each request.
inline constexpr size_t kMaxPlanItems = 4096;
// Where the daemon reads them: the installed application's Contents folder.
inline constexpr std::string_view kInstalledContentsFolder = "/Applications/Vendrel.app/Contents";

// Request folders. Each removal writes its three files into a folder of its own,
// "<Contents>/Requests/<name>", made exclusively with a fresh name, and names that folder in its
// message to the daemon: two removals, or a removal and an analysis, started at once never
// overwrite or read each other's files. "Requests" is shared by every user of the machine
// (mode 01777, so that nobody removes another's folder); a request folder is its maker's, and
// the daemon acts on one only when it belongs to the caller (common/daemon_request.h).
inline constexpr std::string_view kRequestsFolderName = "Requests";
// 1 to 64 letters, digits and "-": a name that cannot leave the Requests folder.
bool isRequestName(std::string_view name);
std::string requestFolder(std::string_view contentsFolder, std::string_view name);
// Makes a new request folder and returns its name; empty when it cannot be made.
std::string createRequestFolder(std::string_view contentsFolder);
// Removes the folder's request files and the folder itself (only when it is then empty).
void removeRequestFolder(std::string_view contentsFolder, std::string_view name);

struct FolderList {
    // Each member is stored under the key of the same meaning ("AppName", "Publisher",
    // "IsDirPath", "FilePath", "CurrentUserHomeDirPath"), one dictionary per entry.
    std::string appName;           // entry 0
    std::string bundleId;          // entry 0
    std::string isFolder = "YES";  // entry 1
    std::string installPath;       // entry 1
    std::string userHome;          // entry 2
    // Entry 0, "FormerApplication": set only for the leftovers of an application that is
    // already gone (common/former_apps.h), to the identifier it had. "FilePath" then binds the
    // plan list and names no bundle to remove. Absent from every other request, so a folder
    // list written without it means what it always meant.
    std::string formerIdentifier{};
};

struct CommandList {
    std::string commands;     // "RemovalCml": the list's shell text
    std::string installPath;  // "FilePath": the install path the list was downloaded for
};

// Entry 0 holds "FilePath" and, when the user chose to delete at once instead of using the
// Trash, "DeleteAtOnce" with "YES"; each further entry one "PlanItem".
struct PlanList {
    std::string installPath;
    std::vector<std::string> paths;
    bool deleteAtOnce = false;
    // Entry 0, "RemovalId": the user's record of the removal that sends it, which root's
    // record of the daemon's moves names, so that a restore of that removal finds them.
    std::string removalId{};
};

enum class ReadStatus {
    Missing,  // no file, or not a readable property list array
    Ignored,  // not exactly three entries, or "IsDirPath" is not "YES" ignoring case
    Ok,
};

std::string folderListPath(std::string_view contentsFolder);
std::string commandListPath(std::string_view contentsFolder);
std::string planListPath(std::string_view contentsFolder);

bool writeFolderList(std::string_view contentsFolder, const FolderList& list);
bool writeCommandList(std::string_view contentsFolder, const CommandList& list);
bool writePlanList(std::string_view contentsFolder, const PlanList& list);

ReadStatus readFolderList(std::string_view contentsFolder, FolderList& out);
// The same rules on a property list already parsed (the readers above use them).
ReadStatus parseFolderList(const platform::plist::Value& root, FolderList& out);
std::optional<CommandList> parseCommandList(const platform::plist::Value& root);
// nullopt when the file is missing, unreadable or holds an empty "RemovalCml".
std::optional<CommandList> readCommandList(std::string_view contentsFolder);

// nullopt when the file is missing or unreadable, lacks "FilePath", holds an entry that is
// not a non-empty "PlanItem", or holds more than kMaxPlanItems paths.
std::optional<PlanList> readPlanList(std::string_view contentsFolder);
std::optional<PlanList> parsePlanList(const platform::plist::Value& root);

void removeFolderList(std::string_view contentsFolder);
void removeCommandList(std::string_view contentsFolder);
void removePlanList(std::string_view contentsFolder);

}  // namespace vendrel::request_files
