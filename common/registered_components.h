// What an application registered with the system, found from the files that register it: launch
// jobs with their programs, the installer packages' payloads and receipts, command-line links,
// plug-ins, login items and system components. Each finding becomes an item of the removal plan,
// with its evidence; the removal then stops and removes exactly the checked ones, in the order the
// system needs:
//
//   1. before any file moves: every checked launch job is unloaded (launchd, by its label)
//      and its program's processes are stopped;
//   2. a job's program and its property list go as a pair: the program first, the property
//      list only once the program is gone, so no job is ever left pointing at nothing;
//   3. the packages' payload files, links and plug-ins;
//   4. last, each package's receipt is forgotten, and only when every file of its payload
//      that the plan holds is gone.
//
// What removing files cannot undo (an activated system extension, a configuration profile, a
// network extension's configuration) is listed with the steps that remove it and is reported as
// remaining until it is gone.
//
// A launch job is one thing whoever finds it: a property list that a product routine, the maker's
// removal list or the sweep put in the plan is read here like the finder's own (label, program),
// so that it is unloaded first and goes with its program or stays with it. A program that a job
// outside the plan also runs, or that lies in another installed application, keeps the job and
// itself, with the reason.
//
// Evidence beyond the application's own identifiers: its maker's identifier prefix (see
// makerPrefix) for system registrations (kernel and system extensions, profiles, network
// configurations, jobs and privileged helpers, input methods, plug-ins), never for the user's
// data; and for browser extensions, a Chromium "External Extensions" file whose crx lies in the
// bundle, a Safari extension named exactly like the application, a Firefox extension the
// application's package installed or that points into the bundle.
//
// Rules that keep other software safe: a payload file another receipt also lists stays (listed,
// unchecked, with the other package); a folder goes only when everything in it is the package's and
// it is the package's own (a bundle, or named after the application); the guard's places stay; a
// job whose program path climbs out of the volume or runs through a link is never followed to that
// program; a job whose program would have to stay is listed unchecked with the reason, never half
// removed.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/leftover_match.h"

namespace vendrel {
class RemovalContext;
namespace plan {
struct Plan;
}
}  // namespace vendrel

namespace vendrel::registered {

enum class Kind {
    LaunchJob,        // a launchd property list
    JobProgram,       // the program a launch job runs, outside the bundle
    PackageFile,      // a file or folder of a package's payload
    Receipt,          // a package's receipt (its .plist or .bom)
    Link,             // a command-line link into the bundle
    PlugIn,           // plug-ins, extensions, input methods, native-messaging manifests
    LoginItem,        // the user's login and background items
    SystemComponent,  // system and kernel extensions, profiles, network configurations
};

struct Component {
    std::string path;  // logical
    Kind kind = Kind::PackageFile;
    std::string source;    // "launch job", "package com.foo.pkg", "link", "plug-in", ...
    std::string evidence;  // why it belongs to the application, in words
    bool checked = true;
    std::string reason;   // why it starts unchecked
    std::string label;    // a launch job's label
    std::string program;  // the program a launch job runs (inside the bundle or not)
    std::string pair;     // the program that goes with a job, or the job a program goes with
    std::string package;  // the receipt a payload file or a receipt file belongs to
    // What the user does where removing the file is not enough (system components): the result
    // names the item with these steps until it is gone.
    std::string steps;
    // Another package installed it too (`reason` names that package): it stays by design, and
    // its package's receipt is forgotten without it.
    bool alsoInstalledByAnother = false;
    // A launch job this finder has no evidence of its own for: it carries the evidence of the
    // remover that found it (see FoundJob), no stronger than that remover's.
    bool onOthersEvidence = false;
};

// A launchd property list that another remover of a plan found (a product routine, the maker's
// removal list, the sweep by identifier or by program), with that remover's evidence. A job is one
// thing whoever finds it: each becomes a launch job here, with its label and program read before it
// moves, so that it is unloaded first and goes with its program, or stays with it.
struct FoundJob {
    std::string path;  // logical, directly in one of the LaunchAgents or LaunchDaemons folders
    std::string evidence;
};

struct Search {
    // False: only the jobs of `foundElsewhere` are judged (a plan without the finder's items
    // still handles its launch jobs whole).
    bool everything = true;
    // False: package receipts are not read (a look for registrations after the removal, which
    // needs no payload).
    bool packages = true;
    std::vector<FoundJob> foundElsewhere;
    // The plan's other items: a job's program that one of them is, or lies in, was found for the
    // application already, and goes with its job.
    std::vector<std::string> plannedPaths;
};

// Everything the application registered, found on the volume. `home` is the user's home folder
// whose Library is searched. Reads; changes nothing.
std::vector<Component> find(const leftovers::Ownership& ownership, const std::string& home,
                            const Search& search = {});

// Whether `path` is a launchd property list: a ".plist" directly in /Library/LaunchDaemons,
// /Library/LaunchAgents or the LaunchAgents folder of `home`'s Library.
bool isLaunchJobPlist(std::string_view path, std::string_view home);

// The maker's identifier prefix that is evidence for the application's system registrations: its
// identifier without the last part ("com.maker" of "com.maker.vpn"), when that keeps at least two
// parts, is specific, is not a platform vendor's or a code host's own, and no other installed
// application's identifier lies under it, nor one's in `home`'s Trash. Empty otherwise.
std::string makerPrefix(const leftovers::Ownership& ownership, const std::string& home);

// Step 1: unloads the checked launch jobs of the plan that this remover takes (the user's agents in
// the application; with `asRoot`, every job) and stops their programs' processes.
void stopJobs(RemovalContext& context, const plan::Plan& plan, bool asRoot);

// Receipts (and property lists kept because their programs stayed) withheld from the other removers
// of a context until forgetReceipts decides on them.
using Withheld = std::shared_ptr<std::set<std::string>>;

// Steps 2 and 3 for the plan's checked registered items this remover takes (the daemon also removes
// a checked program whose job the application removes). Every receipt, and every property list kept
// because its program stayed, is withheld from the context's later removers.
Withheld removeItems(RemovalContext& context, const plan::Plan& plan, bool asRoot);

// Step 4, after every other remover ran: forgets each receipt whose planned files are gone.
void forgetReceipts(RemovalContext& context, const plan::Plan& plan, bool asRoot,
                    const Withheld& withheld);

}  // namespace vendrel::registered
