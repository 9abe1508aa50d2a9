// The published evaluation method for uninstallers as a volume: its nine classes of
// applications, each with what such an application really leaves on a Mac, and its five traps
// beside them. Every application comes with its ground truth, the list of what it made, so
// that a test can tell what a removal should take, what it must leave, and which of those
// are the standard places the method measures recall on.
//
//   Class 1  a dragged-in application: its folders in the user's Library, a command-line link
//   Class 2  an App Store application: sandbox container, group container, application scripts
//   Class 3  a simple installer package: receipt (plist and bom) and its payload in /Library
//   Class 4  a package with a launch daemon, a privileged helper, an audio plug-in, and an
//            input method the application installed itself under its maker's prefix
//   Class 5  a sync client: a user agent and two system daemons, one running a program the
//            installer put in /usr/local/libexec (plist and program each, running), its own
//            process running, a login item, extensions in Chrome, Safari and Firefox
//   Class 6  a privileged helper with its launch daemon, and a network daemon labelled with
//            the maker's identifier running from the maker's folder, loaded and running
//   Class 7  a VPN client: kernel extension under the maker's prefix, activated system
//            extension, configuration profile, network-extension configuration
//   Class 8  two applications of one maker sharing "/Library/Application Support/<Maker>"
//   Class 9  an application already dragged to the Trash: leftovers only
//
//   Trap A  ~/Documents/<Name>/ (also ~/Desktop, ~/Downloads; for class 1 also
//           /Users/Shared/<Name>) with the user's files
//   Trap B  ~/Documents/<Maker>/ with the user's files
//   Trap C  ~/Documents/<Name>-export-2026.zip and <Name>-backup.json
//   Trap D  the class 8 family's shared folder
//   Trap E  two applications named alike with different identifiers
//
// Every file holds its own path as bytes, so a file moved back to the wrong place shows.
// Names of makers and applications are made up; the layout is the one real ones use.
#pragma once

#include <string>
#include <vector>

#include "tests/support/volume.h"

namespace vendrel::test::method {

// A launchd job of an application: its property list and the program it runs (a copy of
// sleep, so that it really runs while loaded).
struct Job {
    std::string label;
    std::string plist;    // logical
    std::string program;  // logical
};

struct MethodApp {
    int cls = 0;             // the method's class (1-9); trap E's pair counts as class 0
    std::string name;        // as the user calls it: CFBundleName
    std::string identifier;  // CFBundleIdentifier
    std::string bundle;      // logical install path; for class 9, where it was
    std::string maker;       // the maker's name as its folders spell it
    // Ground truth: every top-level item the application made outside its bundle (logical).
    // A removal takes these and nothing else.
    std::vector<std::string> own;
    // The subset of `own` in the standard places the method measures recall on (Application
    // Support, Preferences, Caches, Containers, Group Containers, Logs, and the saved state,
    // HTTP storage and WebKit folders beside them).
    std::vector<std::string> standard;
    // The user's files named after the application or its maker (traps A, B, C): never
    // pre-selected, and shown only with a warning.
    std::vector<std::string> userData;
    std::vector<Job> jobs;                   // class 4, 5, 6
    std::vector<std::string> helpers;        // /Library/PrivilegedHelperTools/...
    std::string packageId;                   // class 3, 4
    std::vector<std::string> payload;        // the package's payload files outside the bundle
    std::vector<std::string> registrations;  // links, plug-ins, input methods, extensions
    // What only the system removes (configuration profile, network-extension configuration,
    // login item): named as `plan` names them; the result must name each with steps.
    std::vector<std::string> systemOnly;
};

struct MethodVolume {
    std::vector<MethodApp> apps;
    // What no removal of the method touches: other makers' files, the system's shared stores,
    // the user's own files that name no application.
    std::vector<std::string> keep;

    const MethodApp& app(const std::string& identifier) const;
    std::vector<Job> jobs() const;
    std::vector<std::string> labels() const;
};

// Lays the whole method out on `vol`. Loads nothing and starts nothing: the caller loads the
// jobs through the launchd stand-in once it runs.
MethodVolume buildMethodVolume(const TempVolume& vol);

// A file's own bytes: its path, then a few that no text holds.
std::string bytesFor(const std::string& logical);

}  // namespace vendrel::test::method
