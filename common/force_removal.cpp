// The removal primitives. See force_removal.h for the contracts.
#include "common/force_removal.h"

#include <string_view>
#include <vector>

#include "common/guard.h"
#include "common/removal_context.h"
#include "platform/child.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/syslog.h"

namespace vendrel {
namespace {

void runBash(const std::string& line) {
    platform::runAndWait({"/bin/bash", "-c", line});
}

void refuseForceRemoval(RemovalContext& context, const std::string& path, const std::string& why) {
    context.record(JournalAction::ForceRemovalRefused, path, why);
    if (!context.dryRun)
        platform::logNotice("Force removal refused: " + path + " (" + why + ")");
}

// ---- Shell patterns ----

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

// The shell's "*" and "?" on one file name; like the shell, neither matches a leading ".".
bool globMatch(std::string_view pattern, std::string_view name) {
    if (!name.empty() && name.front() == '.' && !pattern.empty() && pattern.front() != '.')
        return false;
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

std::optional<std::vector<std::string>> patternMatches(RemovalContext& context,
                                                       const std::string& logicalPattern) {
    const std::string folder = platform::deletingLastPathComponent(logicalPattern);
    const std::string pattern = platform::lastPathComponent(logicalPattern);
    if (folder.empty() || folder.front() != '/' || hasWildcard(folder)) {
        context.record(JournalAction::Skipped, logicalPattern,
                       "a wildcard may only stand in the last path component");
        return std::nullopt;
    }
    std::vector<std::string> matches;
    for (const auto& name : platform::fs::contentsOfDirectory(folder)) {
        if (globMatch(pattern, name))
            matches.push_back(platform::appendPathComponent(folder, name));
    }
    return matches;
}

std::vector<std::string> entriesNamed(const std::string& logicalPath) {
    const std::string folder = platform::deletingLastPathComponent(logicalPath);
    const std::string wanted = platform::lowercaseString(platform::lastPathComponent(logicalPath));
    std::vector<std::string> found;
    if (!folder.empty() && !wanted.empty())
        for (const auto& entry : platform::fs::contentsOfDirectory(folder))
            if (platform::lowercaseString(entry) == wanted)
                found.push_back(platform::appendPathComponent(folder, entry));
    if (found.empty())
        found.push_back(logicalPath);
    return found;
}

namespace {

// Force removal of exactly one path. Never a pattern: a bundle may be named "*.app", and
// expanding its install path would take every application beside it.
void forceRemoveOne(RemovalContext& context, const std::string& logicalPath) {
    if (auto why = context.forceRemovalRefusal(logicalPath))
        return refuseForceRemoval(context, logicalPath, *why);
    const auto attributes = platform::fs::attributesOfItem(logicalPath);
    if (!attributes)
        return;  // nothing there: nothing to report
    if (!context.mayRemove(logicalPath))
        return;
    if (attributes->type == platform::fs::FileType::SymbolicLink) {
        // chmod would act on the link's target; the link alone goes.
        context.record(JournalAction::ForceRemoved, logicalPath, "symbolic link removed as a link");
        if (!context.dryRun)
            platform::fs::removeItem(logicalPath);
        return;
    }
    const std::string quoted = shellPath(logicalPath);
    std::string line = "rm -rf " + quoted;
    if (!(attributes->type == platform::fs::FileType::Regular &&
          platform::fs::hasOtherHardLinks(logicalPath)))
        line = "chmod 777 " + quoted + ";" + line;
    // The journal keeps the shell line as the record of what was done; the act itself holds
    // descriptors, so a folder swapped for a link after the guard's check reaches nothing.
    context.record(JournalAction::ForceRemoved, logicalPath, line);
    if (!context.dryRun && !platform::fs::forceRemoveItem(logicalPath))
        platform::logNotice("Force removal failed: " + logicalPath);
}

}  // namespace

// ---- Quoting ----

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string shellPath(const std::string& logicalPath) {
    return shellQuote(platform::toHost(logicalPath));
}

// ---- Building blocks ----

void forceRemove(RemovalContext& context, const std::string& logicalPath) {
    forceRemoveOne(context, logicalPath);
}

void forceRemovePattern(RemovalContext& context, const std::string& logicalPattern) {
    if (auto matches = patternMatches(context, logicalPattern)) {
        for (const auto& match : *matches)
            forceRemoveOne(context, match);
    }
}

void runShellLine(RemovalContext& context, const std::string& line) {
    if (context.confined()) {
        context.record(JournalAction::Skipped, line, "a root shell line needs an administrator");
        return;
    }
    context.record(JournalAction::ShellLineRun, line);
    if (!context.dryRun)
        runBash(line);
}

void removePattern(RemovalContext& context, const std::string& flags,
                   const std::string& logicalPattern) {
    if (flags != "-f" && flags != "-rf") {
        context.record(JournalAction::Skipped, logicalPattern, "only \"-f\" or \"-rf\"");
        return;
    }
    const auto matches = patternMatches(context, logicalPattern);
    if (!matches)
        return;
    std::vector<std::string> targets;
    std::string removed;
    for (const auto& path : *matches) {
        if (auto why = context.forceRemovalRefusal(path)) {
            refuseForceRemoval(context, path, *why);
            continue;
        }
        if (!context.mayRemove(path))
            continue;
        targets.push_back(path);
        removed += (removed.empty() ? "" : "\n") + path;
    }
    if (removed.empty())
        return;  // no match removes nothing and reports nothing
    context.record(JournalAction::PatternRemoved, logicalPattern, removed);
    if (context.dryRun)
        return;
    for (const auto& path : targets) {
        // "-f" removes files only, as rm without -r leaves a folder in place.
        const auto attrs = platform::fs::attributesOfItem(path);
        if (flags == "-f" && attrs && attrs->type == platform::fs::FileType::Directory)
            continue;
        platform::fs::removeItem(path);
    }
}

void removeFile(RemovalContext& context, const std::string& path) {
    if (!platform::fs::attributesOfItem(path))
        return;
    if (auto why = context.forceRemovalRefusal(path))
        return refuseForceRemoval(context, path, *why);
    if (!context.mayRemove(path))
        return;
    context.record(JournalAction::ForceRemoved, path, "/bin/rm -f");
    if (context.dryRun)
        return;
    const auto attrs = platform::fs::attributesOfItem(path);
    if (attrs && attrs->type != platform::fs::FileType::Directory)
        platform::fs::removeItem(path);
}

void removeProtectedFolder(RemovalContext& context, const std::string& path) {
    // The guard protects such a folder from ordinary removals, so it cannot vouch for it; the
    // link check is made here: rm -rf must not be led elsewhere by a linked parent.
    if (context.confined())
        return refuseForceRemoval(context, path, "needs a request of an administrator");
    if (auto link = platform::fs::linkAmongParents(path))
        return refuseForceRemoval(context, path, "passes through the symbolic link " + *link);
    if (!context.mayRemove(path))
        return;
    const std::string line = "rm -rf " + shellPath(path);
    context.record(JournalAction::ForceRemoved, path, line);
    if (!context.dryRun)
        platform::fs::removeItem(path);
}

}  // namespace vendrel
