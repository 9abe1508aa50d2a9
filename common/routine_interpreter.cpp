#include "common/routine_interpreter.h"

#include <utility>
#include <vector>

#include "common/files.h"
#include "common/force_removal.h"
#include "common/guard.h"
#include "common/leftover_match.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "common/scanners.h"
#include "common/sweep_support.h"
#include "platform/fs.h"
#include "platform/killall.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/syslog.h"

namespace vendrel::routines {
namespace {

bool isBundlePath(const std::string& path) {
    const std::string extension = platform::pathExtension(path);
    for (const char* bundle : {"app", "prefPane", "plugin", "bundle", "kext", "framework", "fs",
                               "osax", "saver", "qlgenerator", "mdimporter"})
        if (platform::equals65(extension, bundle))
            return true;
    return false;
}

void skip(RemovalContext& context, std::string_view what, std::string why) {
    context.record(JournalAction::Skipped, std::string(what), std::move(why));
}

std::optional<std::string> resolveOrSkip(RemovalContext& context, std::string_view tablePath) {
    auto path = resolve(context.ownHome, tablePath);
    if (!path)
        skip(context, tablePath, "the home folder \"" + context.ownHome + "\" is not usable");
    return path;
}

// A path a routine names is the product's own, even when it is another installed bundle of
// the product ("/Applications/GoPro Studio.app" of the GoPro routine): the row says so. A
// folder that holds another installed application's data (a vendor folder two products
// share) is left alone, whatever the row says; a bundle's inside is its own.
bool sharedWithAnotherApp(RemovalContext& context, const std::string& path) {
    const auto* ownership = context.ownership.get();
    if (!ownership || isBundlePath(path))
        return false;
    const auto* other = ownership->holderOfContents(path);
    if (!other || context.isChosenDespiteOwner(path))
        return false;
    context.record(JournalAction::Skipped, path,
                   std::string(leftovers::kSharedWith) + other->bundlePath,
                   JournalCause::SharedWithAnother, other->bundlePath);
    return true;
}

void runScan(RemovalContext& context, Scanner scanner, const std::string& fragment) {
    // The routine's fragment keeps its reach; what another installed application fits more
    // specifically still stays (leftovers::belongsToRemoval).
    const bool previous = std::exchange(context.routineFragments, true);
    struct Restore {
        RemovalContext& context;
        bool previous;
        ~Restore() { context.routineFragments = previous; }
    } restore{context, previous};
    switch (scanner) {
        case Scanner::LaunchDaemons:
            scanners::launchDaemons(context, nullptr, fragment, true);
            break;
        case Scanner::LaunchAgents:
            scanners::launchAgents(context, nullptr, fragment, true);
            break;
        case Scanner::Preferences:
            scanners::preferences(context, nullptr, fragment, true);
            break;
        case Scanner::Receipts:
            scanners::receipts(context, fragment, true);
            break;
        case Scanner::Caches:
            scanners::caches(context, fragment, true);
            break;
        case Scanner::Cookies:
            scanners::cookies(context, fragment, true);
            break;
        case Scanner::SavedState:
            scanners::savedState(context, fragment, true);
            break;
        case Scanner::Containers:
            scanners::containers(context, fragment, true);
            break;
        case Scanner::GroupContainers:
            scanners::groupContainers(context, fragment, true);
            break;
        case Scanner::Logs:
            scanners::logs(context, fragment, true);
            break;
        case Scanner::Extensions:
            scanners::extensions(context, fragment, true);
            break;
        case Scanner::SharedFileLists:
            scanners::sharedFileLists(context, fragment, true);
            break;
        case Scanner::TemporaryFolders:
            scanners::temporaryFolders(context, fragment, true);
            break;
    }
}

void stopByFolders(RemovalContext& context, std::string_view folders,
                   const std::string& installPath) {
    std::vector<std::string> list{installPath};
    while (true) {
        const size_t semi = folders.find(';');
        if (auto folder = resolveOrSkip(context, folders.substr(0, semi)))
            list.push_back(*folder);
        if (semi == std::string_view::npos)
            break;
        folders.remove_prefix(semi + 1);
    }
    processes::killInFolders(context, list);
}

// The requesting user's own folder. As root the process's home is root's, so the user's is
// reached through the context's user home; without a usable one the path would be
// "/Library/..." of the whole system (or relative), and nothing is done.
void ownerHomeFolder(RemovalContext& context, std::string_view libraryPath, Mode mode) {
    if (mode == Mode::User) {
        if (auto path = resolveOrSkip(context, "~" + std::string(libraryPath)))
            files::moveToTrash(context, *path);
        return;
    }
    if (!sweep::isUsableHome(context.userHome))
        return skip(context, "<home>" + std::string(libraryPath),
                    "the requesting user's home folder is not usable");
    forceRemove(context, platform::appendPathComponent(context.userHome, libraryPath));
}

void logLine(RemovalContext& context, std::string_view text) {
    context.record(JournalAction::Logged, std::string(text));
    if (!context.dryRun)
        platform::logNotice(text);
}

// ---- Shell line rendering ----

// A pattern path as a shell word: the host folder and the literal runs of the last component
// quoted, each "*" bare so that the shell expands it.
std::string patternWord(const std::string& logicalPattern) {
    const std::string host = platform::toHost(logicalPattern);
    std::string word;
    size_t start = 0;
    while (true) {
        const size_t star = host.find('*', start);
        const std::string literal = host.substr(start, star - start);
        if (!literal.empty())
            word += shellQuote(literal);
        if (star == std::string::npos)
            break;
        word += '*';
        start = star + 1;
    }
    return word;
}

// The path a pattern's matches all lie below, with the pattern's literal start as its last
// component: what the guard judges for a pattern ("/Library/Preferences/com.sophos" for
// "/Library/Preferences/com.sophos*"). A pattern that starts with "*" is judged by its folder.
std::string patternStem(const std::string& logicalPattern) {
    return platform::standardizePath(logicalPattern.substr(0, logicalPattern.find('*')));
}

bool removesPath(ShellVerb verb) {
    return verb == ShellVerb::RmRf || verb == ShellVerb::RmF || verb == ShellVerb::Rm;
}

// A pattern under a plan or in a dry run: its matches, each judged on its own and named in
// the line, so that only what the plan checks goes and a dry run lists each item.
std::optional<std::string> renderExpandedPattern(RemovalContext& context,
                                                 const ShellCommand& command,
                                                 const std::string& logical) {
    const auto matches = patternMatches(context, logical);
    if (!matches)
        return std::nullopt;
    std::string words;
    for (const auto& match : *matches) {
        if (auto why = context.forceRemovalRefusal(match)) {
            context.record(JournalAction::ForceRemovalRefused, match, *why);
            continue;
        }
        if (!context.mayRemove(match))
            continue;
        if (context.dryRun && removesPath(command.verb))
            context.record(JournalAction::ForceRemoved, match,
                           "shell: " + std::string(spelling(command.verb)));
        words += " " + shellPath(match);
    }
    if (words.empty())
        return std::nullopt;
    return std::string(spelling(command.verb)) + words;
}

std::optional<std::string> renderCommand(RemovalContext& context, const ShellCommand& command) {
    const auto logical = resolveOrSkip(context, command.arg);
    if (!logical)
        return std::nullopt;
    // A pattern is judged by its stem: the guard and the link check see the folder its
    // matches lie in. The matches themselves are expanded by the shell; the table's patterns
    // all lie in folders only root may write to ("/Library/Preferences", "/private/var/run").
    const bool pattern = logical->find('*') != std::string::npos;
    const std::string judged = pattern ? patternStem(*logical) : *logical;
    if (auto why = context.forceRemovalRefusal(judged)) {
        context.record(JournalAction::ForceRemovalRefused, *logical, *why);
        return std::nullopt;
    }
    if (pattern && (context.permits || context.dryRun))
        return renderExpandedPattern(context, command, *logical);
    if (!pattern) {
        if (!platform::fs::attributesOfItem(*logical) && (context.permits || context.dryRun))
            return std::nullopt;  // nothing there: nothing to plan or to run
        if (!context.mayRemove(*logical))
            return std::nullopt;
        if (context.dryRun && removesPath(command.verb))
            context.record(JournalAction::ForceRemoved, *logical,
                           "shell: " + std::string(spelling(command.verb)));
    }
    const bool followsLinks = command.verb == ShellVerb::Chmod777 ||
                              command.verb == ShellVerb::ChflagsNoschg ||
                              command.verb == ShellVerb::ChflagsNouchg;
    if (followsLinks && !pattern && platform::fs::isSymbolicLink(*logical)) {
        skip(context, std::string(spelling(command.verb)) + " " + *logical,
             "a symbolic link: the command would act on its target");
        return std::nullopt;
    }
    const std::string word = pattern ? patternWord(*logical) : shellPath(*logical);
    return std::string(spelling(command.verb)) + " " + word;
}

void runRootShellStep(RemovalContext& context, std::string_view line) {
    const auto pieces = renderShellLine(context, line);
    if (pieces.empty())
        return skip(context, line, "no command of the line may run");
    for (const auto& piece : pieces) {
        if (!piece.killall) {
            runShellLine(context, piece.text);
            continue;
        }
        context.record(JournalAction::ShellLineRun, "killall " + piece.text);
        if (!context.dryRun)
            platform::killAllNamed(piece.text);
    }
}

}  // namespace

std::optional<std::string> resolve(std::string_view home, std::string_view tablePath) {
    if (tablePath.starts_with("~/"))
        return sweep::homeJoin(home, tablePath.substr(1));
    return std::string(tablePath);
}

std::vector<ShellPiece> renderShellLine(RemovalContext& context, std::string_view line) {
    std::vector<ShellPiece> pieces;
    forEachShellCommand(line, [&](const ShellCommand& command) {
        if (command.verb == ShellVerb::Killall) {
            pieces.push_back({true, std::string(command.arg)});
            return;
        }
        const auto text = renderCommand(context, command);
        if (!text)
            return;
        if (pieces.empty() || pieces.back().killall)
            pieces.push_back({false, *text});
        else
            pieces.back().text += ";" + *text;
    });
    return pieces;
}

void run(RemovalContext& context, const Routine& routine, const std::string& installPath) {
    const Mode mode = context.mode;
    SourceScope source(context, "routine " + std::string(routine.name));
    // A routine without an argument has no root-only steps and runs as in user mode; only the
    // routine that stops processes by folder is given the install path.
    const Mode effective = routine.argument == Argument::Mode ? mode : Mode::User;
    const bool userMode = effective == Mode::User;
    const std::string noPath;
    const std::string& folderArgument =
        routine.argument == Argument::InstallPath ? installPath : noPath;
    for (const Step& step : routine.steps) {
        switch (step.kind) {
            case StepKind::Begin:
                break;
            case StepKind::Stop:
                processes::killByName(context, std::string(step.a));
                break;
            case StepKind::StopByFolders:
                stopByFolders(context, step.a, folderArgument);
                break;
            case StepKind::Trash:
                if (auto path = resolveOrSkip(context, step.a))
                    for (const auto& entry : entriesNamed(*path))
                        if (!sharedWithAnotherApp(context, entry))
                            files::moveToTrash(context, entry);
                break;
            case StepKind::Scan: {
                const std::string fragment(step.a);
                for (Scanner scanner : step.scans.scanners())
                    runScan(context, scanner, fragment);
                break;
            }
            case StepKind::RootShell:
                if (userMode)
                    break;
                runRootShellStep(context, step.a);
                break;
            case StepKind::RootForce:
                if (userMode)
                    break;
                if (auto path = resolveOrSkip(context, step.a))
                    for (const auto& entry : entriesNamed(*path))
                        if (!sharedWithAnotherApp(context, entry))
                            forceRemove(context, entry);
                break;
            case StepKind::RootPattern:
                if (userMode)
                    break;
                if (auto pattern = resolveOrSkip(context, step.a))
                    removePattern(context, std::string(step.b), *pattern);
                break;
            case StepKind::OwnerHomeFolder:
                ownerHomeFolder(context, step.a, effective);
                break;
            case StepKind::Log:
                logLine(context, step.a);
                break;
        }
    }
}

}  // namespace vendrel::routines
