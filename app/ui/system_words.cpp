// The window's words for the texts the shared logic hands over as fixed English: a plan item's
// evidence and reason, the name of an item that is no file (a permission, a login item, a
// profile), the group it is shown under, the steps the system needs, the detail of why an item
// stayed and what a restore could not put back. The command line and JSON keep those texts byte
// for byte; here each known shape is recognised, its data (paths, identifiers, labels, quoted
// names, the system's own messages) kept as it is, and its words put into the reader's language.
//
// A shape's capture that is itself one of the logic's phrases (a maker's evidence names what
// carries the prefix, a reason ends in why the partner stays) is translated in turn. A text of
// an unknown shape (a newer remover's) is shown as it is rather than lost.
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/ui/outcome_text.h"
#include "common/shared_entries.h"

namespace vendrel::ui {

namespace {

// An English pattern, the reader's words with the captures as %1, %2, ..., and the captures
// that are phrases of their own (bit n: capture n), translated before they are put in.
struct Shape {
    const char* pattern;
    const char* text;
    unsigned phrases = 0;
};

constexpr unsigned capture(int n) {
    return 1u << n;
}

// Most particular first: the first shape that matches the whole text wins.
constexpr Shape kShapes[] = {
    // ---- Evidence: why an item belongs to the application ----
    {R"re(^the application itself$)re", QT_TRANSLATE_NOOP("OutcomeText", "the application itself")},
    {R"re(^the user's own data \(in (.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the user's own data (in %1)")},
    {R"re(^a line of the maker's removal list for this application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a line of the maker's removal list for this application")},
    {R"re(^a folder in the home that often holds the user's own data$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a folder in the home that often holds the user's own data")},
    {R"re(^named by the product's cleanup routine \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named by the product's cleanup routine (%1)")},
    {R"re(^named by the maker's removal list: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named by the maker's removal list: %1")},
    {R"re(^part of Vendrel's own installation$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "part of Vendrel's own installation")},
    {R"re(^runs a program of the application: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "runs a program of the application: %1")},
    {R"re(^runs (.+), inside the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "runs %1, inside the application")},
    {R"re(^runs (.+), a helper of the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "runs %1, a helper of the application")},
    {R"re(^runs (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "runs %1")},
    {R"re(^a launch job of the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a launch job of the application")},
    {R"re(^carries the identifier (\S+) \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "carries the identifier %1 (%2)"), capture(2)},
    {R"re(^carries the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "carries the identifier %1")},
    {R"re(^named after the application "(.+)" in the home folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named after the application \"%1\" in the home folder")},
    {R"re(^named after the application "(.+)"$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named after the application \"%1\"")},
    {R"re(^named after the application in its maker's folder \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named after the application in its maker's folder (%1)")},
    {R"re(^the folder macOS gives the application by its name "(.+)" in (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "the folder macOS gives the application by its name \"%1\" in %2")},
    {R"re(^the file named after the application "(.+)" in (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the file named after the application \"%1\" in %2")},
    // The maker's prefix: what carries it is a phrase of its own ("its label X", "its name").
    {R"re(^(.+) carries the maker's identifier prefix (\S+) \(of (\S+); no other installed application's identifier begins with it\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "%1 carries the maker's identifier prefix %2 (of %3; no other installed "
                       "application's identifier begins with it)"),
     capture(1)},
    {R"re(^its label (\S+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "its label %1")},
    {R"re(^its name$)re", QT_TRANSLATE_NOOP("OutcomeText", "its name")},
    {R"re(^its identifier (\S+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "its identifier %1")},
    {R"re(^its extension id (\S+), by its domain,$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its extension id %1, by its domain,")},
    {R"re(^the privileged helper's name$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the privileged helper's name")},
    {R"re(^(.+) holds a configuration that$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "%1 holds a configuration that")},
    {R"re(^(.+) names what$)re", QT_TRANSLATE_NOOP("OutcomeText", "%1 names what")},
    {R"re(^named with the developer's team identifier (\S+) \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named with the developer's team identifier %1 (%2)"),
     capture(2)},
    {R"re(^named with the developer's team identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named with the developer's team identifier %1")},
    {R"re(^named by the application group (\S+) \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named by the application group %1 (%2)"), capture(2)},
    {R"re(^matched by the application's name alone \(no identifier, routine, removal list or program links it to the application\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "matched by the application's name alone (no identifier, routine, removal "
                       "list or program links it to the application)")},
    {R"re(^matched by the application's name alone \(no identifier or program links it to the application\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "matched by the application's name alone (no identifier or program links "
                       "it to the application)")},
    {R"re(^matched by the application's name alone \(no identifier links it to the application\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "matched by the application's name alone (no identifier links it to the "
                       "application)")},
    {R"re(^kept with its program (.+), which stays: a launch job is never left without its program$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "kept with its program %1, which stays: a launch job is never left without "
                       "its program")},
    {R"re(^kept with the launch job (.+), which stays: a launch job is never left without its program$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "kept with the launch job %1, which stays: a launch job is never left "
                       "without its program")},
    {R"re(^its label (\S+) carries the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its label %1 carries the identifier %2")},
    {R"re(^named with the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "named with the identifier %1")},
    {R"re(^names (\S+) among its associated bundles$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "names %1 among its associated bundles")},
    {R"re(^installed by package (\S+), which installed the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "installed by package %1, which installed the application")},
    {R"re(^installed by package (\S+), named with the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "installed by package %1, named with the identifier %2")},
    {R"re(^installed by package (\S+), installed with (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "installed by package %1, installed with %2")},
    {R"re(^installed by package (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "installed by package %1")},
    {R"re(^also installed by package (\S+), which stays$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "also installed by package %1, which stays")},
    {R"re(^the program of the launch job (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the program of the launch job %1")},
    {R"re(^the receipt of package (\S+), forgotten once its files went$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the receipt of package %1, forgotten once its files went")},
    {R"re(^nothing else is in the folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "nothing else is in the folder")},
    {R"re(^its program (.+) climbs out of its folder or runs through a link and is not followed$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "its program %1 climbs out of its folder or runs through a link and is not "
                       "followed")},
    {R"re(^a link to (.+), inside the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a link to %1, inside the application")},
    {R"re(^its identifier (\S+) is of the application's family$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its identifier %1 is of the application's family")},
    {R"re(^names a program inside the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "names a program inside the application")},
    {R"re(^the system extension (.+) of the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the system extension %1 of the application")},
    {R"re(^the system extension (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the system extension %1")},
    {R"re(^a Safari extension named exactly like the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a Safari extension named exactly like the application")},
    {R"re(^its "external_crx" lies inside the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its \"external_crx\" lies inside the application")},
    {R"re(^names the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "names the identifier %1")},
    {R"re(^its extension id (\S+) carries the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its extension id %1 carries the identifier %2")},
    {R"re(^its extension id (\S+) names the application's domain$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its extension id %1 names the application's domain")},
    {R"re(^points Firefox to an extension inside the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "points Firefox to an extension inside the application")},
    {R"re(^a privileged helper named with the identifier (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a privileged helper named with the identifier %1")},
    {R"re(^(/.+) names the team (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "%1 names the team %2")},
    {R"re(^(/.+) names (\S+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "%1 names %2")},
    {R"re(^(/.+) lists (\S+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "%1 lists %2")},
    {R"re(^(/.+) holds a configuration of (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "%1 holds a configuration of %2")},
    {R"re(^installed by a package whose application is gone$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "installed by a package whose application is gone")},
    {R"re(^its container's metadata names (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its container's metadata names %1")},
    {R"re(^a launch job whose program is gone: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a launch job whose program is gone: %1")},

    // ---- Reasons: why an item starts unchecked ----
    {R"re(^it belongs to the installed application (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "it belongs to the installed application %1")},
    {R"re(^it shared with the installed application (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "it shared with the installed application %1")},
    {R"re(^it holds (.+), which stays: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "it holds %1, which stays: %2"), capture(2)},
    {R"re(^(.+): removing the job alone would leave it half removed$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "%1: removing the job alone would leave it half removed"),
     capture(1)},
    {R"re(^its program (.+) is part of (.+), which stays$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its program %1 is part of %2, which stays")},
    {R"re(^its program (.+) is a protected place \((.+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its program %1 is a protected place (%2)"), capture(2)},
    {R"re(^its program (.+) is also installed by package (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its program %1 is also installed by package %2")},
    {R"re(^its program (.+) is also run by the launch job (.+) \((.+)\), which stays: job and program stay together$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "its program %1 is also run by the launch job %2 (%3), which stays: job "
                       "and program stay together")},
    {R"re(^also run by the launch job (.+) \((.+)\), which stays$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "also run by the launch job %1 (%2), which stays")},
    {R"re(^the launch job (.+) \((.+)\) runs it and stays$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the launch job %1 (%2) runs it and stays")},
    {R"re(^a saved password is the user's: it goes only when you check it$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "a saved password is the user's: it goes only when you check it")},
    {R"re(^left alone: (.+) is (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "left alone: %1 (%2)"),
     capture(2)},

    // ---- Entries of the stores the system shares ----
    {R"re(^the application may have entries in it$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the application may have entries in it")},
    {R"re(^denied$)re", QT_TRANSLATE_NOOP("OutcomeText", "denied")},
    {R"re(^allowed$)re", QT_TRANSLATE_NOOP("OutcomeText", "allowed")},
    {R"re(^limited$)re", QT_TRANSLATE_NOOP("OutcomeText", "limited")},
    {R"re(^not decided$)re", QT_TRANSLATE_NOOP("OutcomeText", "not decided")},
    {R"re(^the client is the application's bundle$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the client is the application's bundle")},
    {R"re(^the client is a program inside the bundle$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the client is a program inside the bundle")},
    {R"re(^the client (\S+) is (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "the client %1 is %2"),
     capture(2)},
    {R"re(^its (service|label|account|access group) is (.+) (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its %1 is %2 %3"), capture(1) | capture(2)},
    {R"re(^its (service|label|account|access group) names (\S+), (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "its %1 names %2, %3"), capture(1) | capture(3)},
    {R"re(^service$)re", QT_TRANSLATE_NOOP("OutcomeText", "service")},
    {R"re(^label$)re", QT_TRANSLATE_NOOP("OutcomeText", "label")},
    {R"re(^account$)re", QT_TRANSLATE_NOOP("OutcomeText", "account")},
    {R"re(^access group$)re", QT_TRANSLATE_NOOP("OutcomeText", "access group")},
    {R"re(^it opens the application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "it opens the application")},
    {R"re(^it points into the application's bundle$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "it points into the application's bundle")},
    // What makes an identifier the application's.
    {R"re(^the application's bundle identifier$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the application's bundle identifier")},
    {R"re(^team identifier in its signature$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "team identifier in its signature")},
    {R"re(^application group in its signature$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "application group in its signature")},
    {R"re(^application group in its signature of its (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "application group in the signature of its %1"), capture(1)},
    {R"re(^identifier of its (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "identifier of its %1"),
     capture(1)},
    {R"re(^login item$)re", QT_TRANSLATE_NOOP("OutcomeText", "login item")},
    {R"re(^plug-in$)re", QT_TRANSLATE_NOOP("OutcomeText", "plug-in")},
    {R"re(^XPC service$)re", QT_TRANSLATE_NOOP("OutcomeText", "XPC service")},
    {R"re(^helper$)re", QT_TRANSLATE_NOOP("OutcomeText", "helper")},
    // Why a store could not be read.
    {R"re(^missing$)re", QT_TRANSLATE_NOOP("OutcomeText", "missing")},
    {R"re(^a symbolic link$)re", QT_TRANSLATE_NOOP("OutcomeText", "a symbolic link")},
    {R"re(^owned by another user$)re", QT_TRANSLATE_NOOP("OutcomeText", "owned by another user")},
    {R"re(^locked by another program$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "locked by another program")},
    {R"re(^not a readable privacy database$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "not a readable privacy database")},
    {R"re(^could not be read$)re", QT_TRANSLATE_NOOP("OutcomeText", "could not be read")},
    {R"re(^not a property list that can be read$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "not a property list that can be read")},

    // ---- The names of items that are no files ----
    {R"re(^privacy permission for all users: (.+), (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "privacy permission for all users: %1, %2"), capture(1)},
    {R"re(^privacy permission: (.+), (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "privacy permission: %1, %2"), capture(1)},
    {R"re(^privacy permission for all users database$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "privacy permissions for all users")},
    {R"re(^privacy permission database$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "privacy permissions")},
    {R"re(^saved internet password: (.*), account (.*)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "saved internet password: %1, account %2")},
    {R"re(^saved password: (.*), account (.*)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "saved password: %1, account %2")},
    {R"re(^saved passwords: keychain$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "saved passwords: keychain")},
    {R"re(^notification settings: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "notification settings: %1")},
    {R"re(^notification settings$)re", QT_TRANSLATE_NOOP("OutcomeText", "notification settings")},
    {R"re(^Dock tile: (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "Dock tile: %1")},
    {R"re(^Dock tile \(other\): (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "Dock tile (other): %1")},
    {R"re(^network extension configuration of (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "network extension configuration of %1")},
    {R"re(^configuration profile (.+) naming the team (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "configuration profile %1 naming the team %2")},
    {R"re(^configuration profile (.+) naming (\S+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "configuration profile %1 naming %2")},
    {R"re(^login item (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "login item %1")},
    // The privacy services as System Settings names them.
    {R"re(^Accessibility$)re", QT_TRANSLATE_NOOP("OutcomeText", "Accessibility")},
    {R"re(^Contacts$)re", QT_TRANSLATE_NOOP("OutcomeText", "Contacts")},
    {R"re(^Automation$)re", QT_TRANSLATE_NOOP("OutcomeText", "Automation")},
    {R"re(^Calendars$)re", QT_TRANSLATE_NOOP("OutcomeText", "Calendars")},
    {R"re(^Camera$)re", QT_TRANSLATE_NOOP("OutcomeText", "Camera")},
    {R"re(^Developer Tools$)re", QT_TRANSLATE_NOOP("OutcomeText", "Developer Tools")},
    {R"re(^Files and Folders$)re", QT_TRANSLATE_NOOP("OutcomeText", "Files and Folders")},
    {R"re(^Input Monitoring$)re", QT_TRANSLATE_NOOP("OutcomeText", "Input Monitoring")},
    {R"re(^Location Services$)re", QT_TRANSLATE_NOOP("OutcomeText", "Location Services")},
    {R"re(^Media and Apple Music$)re", QT_TRANSLATE_NOOP("OutcomeText", "Media and Apple Music")},
    {R"re(^Microphone$)re", QT_TRANSLATE_NOOP("OutcomeText", "Microphone")},
    {R"re(^Photos$)re", QT_TRANSLATE_NOOP("OutcomeText", "Photos")},
    {R"re(^Accessibility \(events\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "Accessibility (events)")},
    {R"re(^Reminders$)re", QT_TRANSLATE_NOOP("OutcomeText", "Reminders")},
    {R"re(^Screen Recording$)re", QT_TRANSLATE_NOOP("OutcomeText", "Screen Recording")},
    {R"re(^Speech Recognition$)re", QT_TRANSLATE_NOOP("OutcomeText", "Speech Recognition")},
    {R"re(^Full Disk Access$)re", QT_TRANSLATE_NOOP("OutcomeText", "Full Disk Access")},
    {R"re(^App Management$)re", QT_TRANSLATE_NOOP("OutcomeText", "App Management")},
    {R"re(^Desktop Folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "Desktop Folder")},
    {R"re(^Documents Folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "Documents Folder")},
    {R"re(^Downloads Folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "Downloads Folder")},
    {R"re(^Network Volumes$)re", QT_TRANSLATE_NOOP("OutcomeText", "Network Volumes")},
    {R"re(^Removable Volumes$)re", QT_TRANSLATE_NOOP("OutcomeText", "Removable Volumes")},

    // ---- What the system needs the user to do ----
    {R"re(^A kernel extension stays loaded until the Mac restarts: restart after the removal \(or unload it first with "sudo kmutil unload -b (\S+)"\)\.$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "A kernel extension stays loaded until the Mac restarts: restart after the "
                       "removal (or unload it first with \"sudo kmutil unload -b %1\").")},
    {R"re(^The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall <team> (\S+)" \(or open System Settings > General > Login Items & Extensions > Extensions and turn it off\), then restart\.$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "The system removes an activated system extension, not the Finder: run "
                       "\"systemextensionsctl uninstall <team> %1\" (or open System Settings > "
                       "General > Login Items & Extensions > Extensions and turn it off), then "
                       "restart.")},
    {R"re(^Open System Settings > Network > VPN & Filters \(or VPN\), select the application's configuration and click Remove \(-\)\.$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "Open System Settings > Network > VPN & Filters (or VPN), select the "
                       "application's configuration and click Remove (-).")},
    {R"re(^Open System Settings > General > Device Management \(Profiles\), select the profile "(.+)" and click Remove \(-\); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier <identifier>"\.$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "Open System Settings > General > Device Management (Profiles), select the "
                       "profile \"%1\" and click Remove (-); or find its identifier with \"sudo "
                       "profiles list\" and run \"sudo profiles remove -identifier "
                       "<identifier>\".")},
    {R"re(^Open System Settings > General > Login Items, select (.+) under "Open at Login" or "Allow in the Background" and click Remove \(-\)\.$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "Open System Settings > General > Login Items, select %1 under \"Open at "
                       "Login\" or \"Allow in the Background\" and click Remove (-).")},

    // ---- Why the guard keeps a place ----
    {R"re(^not an absolute path$)re", QT_TRANSLATE_NOOP("OutcomeText", "not an absolute path")},
    {R"re(^the path holds a NUL character$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the path holds a NUL character")},
    {R"re(^the path has an empty component$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the path has an empty component")},
    {R"re(^the path has a "\." or "\.\." component$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the path has a \".\" or \"..\" component")},
    {R"re(^the volume's root$)re", QT_TRANSLATE_NOOP("OutcomeText", "the volume's root")},
    {R"re(^a top-level folder of the volume$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a top-level folder of the volume")},
    {R"re(^a system folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "a system folder")},
    {R"re(^a Library folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "a Library folder")},
    {R"re(^a shared Library folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a shared Library folder")},
    {R"re(^a home folder or /Users/Shared$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a home folder or /Users/Shared")},
    {R"re(^a standard folder of a home folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a standard folder of a home folder")},
    {R"re(^a standard folder of root's home folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a standard folder of root's home folder")},
    {R"re(^the home folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "the home folder")},
    {R"re(^a standard folder of the home folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a standard folder of the home folder")},
    {R"re(^outside what the requesting user may remove \(an administrator may\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "outside what the requesting user may remove (an administrator may)")},
    {R"re(^a parent folder is a symbolic link: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a parent folder is a symbolic link: %1")},
    {R"re(^lies in another user's home folder$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "lies in another user's home folder")},
    {R"re(^lies outside the places a removal may touch$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "lies outside the places a removal may touch")},

    // ---- Why a move failed ----
    {R"re(^not a Trash folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "not a Trash folder")},
    {R"re(^a parent folder cannot be opened without following links$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "a parent folder cannot be opened without following links")},
    {R"re(^already in the Trash$)re", QT_TRANSLATE_NOOP("OutcomeText", "already in the Trash")},
    {R"re(^the Trash cannot be opened$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the Trash cannot be opened")},
    {R"re(^the item could not be copied to the Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the item could not be copied to the Trash")},
    {R"re(^the item could not be removed from its place$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the item could not be removed from its place")},
    {R"re(^no free name in the Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "no free name in the Trash")},
    {R"re(^the record for restore could not be written$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record for restore could not be written")},
    {R"re(^tccutil could not be started$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "tccutil could not be started")},
    {R"re(^the privacy database is (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the privacy database: %1"), capture(1)},
    {R"re(^tccutil did not reset it \(exit status (-?\d+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "tccutil did not reset it (exit status %1)")},
    {R"re(^the keychain could not be read$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the keychain could not be read")},
    {R"re(^security could not be started$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "security could not be started")},
    {R"re(^security did not delete it \(exit status (-?\d+)\)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "security did not delete it (exit status %1)")},
    {R"re(^the property list cannot be read$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the property list cannot be read")},
    {R"re(^the property list could not be written$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the property list could not be written")},

    // ---- What a restore could not put back ----
    {R"re(^"(.+)" lies in (.+), which only root writes$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "\"%1\" lies in %2, which only root writes")},
    {R"re(^"(.+)" (lies in another user's home folder|lies outside the places a removal may touch)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "\"%1\" %2"), capture(2)},
    {R"re(^"(.+)" ([a-z].*)$)re", QT_TRANSLATE_NOOP("OutcomeText", "\"%1\": %2"), capture(2)},
    {R"re(^the file access of user (\d+) cannot be taken$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the file access of user %1 cannot be taken")},
    {R"re(^in the Trash without its put-back record$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "in the Trash without its put-back record")},
    {R"re(^not found in the Trash$)re", QT_TRANSLATE_NOOP("OutcomeText", "not found in the Trash")},
    {R"re(^no longer in the Trash$)re", QT_TRANSLATE_NOOP("OutcomeText", "no longer in the Trash")},
    {R"re(^moved by the daemon as it was cut short: only root can look for it in root's Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "moved by the daemon as it was cut short: only root can look for it in "
                       "root's Trash")},
    {R"re(^not found in root's Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "not found in root's Trash")},
    {R"re(^no longer in root's Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "no longer in root's Trash")},
    {R"re(^the record's item does not lie in a Trash$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record's item does not lie in a Trash")},
    {R"re(^the original folder may not be written$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the original folder may not be written")},
    {R"re(^the original folder cannot be reached without following links$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "the original folder cannot be reached without following links")},
    {R"re(^the original folder cannot be opened without following links$)re",
     QT_TRANSLATE_NOOP("OutcomeText",
                       "the original folder cannot be opened without following links")},
    {R"re(^something already exists at the original place$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "something already exists at the original place")},
    {R"re(^the record cannot be read$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record cannot be read")},
    {R"re(^an entry of the record cannot be read$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "an entry of the record cannot be read")},
    {R"re(^the record names another database$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record names another database")},
    {R"re(^the record names another keychain$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record names another keychain")},
    {R"re(^the keychain is left alone: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the keychain is left alone: %1")},
    {R"re(^the record names another file$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the record names another file")},
    {R"re(^the property list cannot be read; it is left as it is$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the property list cannot be read; it is left as it is")},
    {R"re(^the property list is not shaped as expected$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the property list is not shaped as expected")},

    // ---- Where an item was found (a remover's name) ----
    {R"re(^matched by (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "matched by %1"), capture(1)},
    {R"re(^(.+), (.+) scanner$)re", QT_TRANSLATE_NOOP("OutcomeText", "%1: %2"),
     capture(1) | capture(2)},
    {R"re(^sweep$)re", QT_TRANSLATE_NOOP("OutcomeText", "search of the usual places")},
    {R"re(^sweep, launch jobs by program$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "search of the launch jobs by their program")},
    {R"re(^routine (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "the product's cleanup routine %1")},
    {R"re(^command list: (.+)$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the maker's removal list: %1")},
    {R"re(^finder: (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "the leftover finder, by %1"),
     capture(1)},
    {R"re(^reset: (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "the reset's search, by %1"),
     capture(1)},
    {R"re(^package (\S+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "package %1")},
    {R"re(^bundle$)re", QT_TRANSLATE_NOOP("OutcomeText", "the application's bundle")},
    {R"re(^self-removal$)re", QT_TRANSLATE_NOOP("OutcomeText", "Vendrel's own removal")},
    {R"re(^former application$)re",
     QT_TRANSLATE_NOOP("OutcomeText", "the search for removed applications")},
    {R"re(^shared stores$)re", QT_TRANSLATE_NOOP("OutcomeText", "the stores the system shares")},
    {R"re(^launch job$)re", QT_TRANSLATE_NOOP("OutcomeText", "launch job")},
    {R"re(^launch job program$)re", QT_TRANSLATE_NOOP("OutcomeText", "program of a launch job")},
    {R"re(^command-line link$)re", QT_TRANSLATE_NOOP("OutcomeText", "command-line link")},
    {R"re(^kernel extension$)re", QT_TRANSLATE_NOOP("OutcomeText", "kernel extension")},
    {R"re(^browser extension$)re", QT_TRANSLATE_NOOP("OutcomeText", "browser extension")},
    {R"re(^browser manifest$)re", QT_TRANSLATE_NOOP("OutcomeText", "browser manifest")},
    {R"re(^privileged helper$)re", QT_TRANSLATE_NOOP("OutcomeText", "privileged helper")},
    {R"re(^system extension$)re", QT_TRANSLATE_NOOP("OutcomeText", "system extension")},
    {R"re(^network extension$)re", QT_TRANSLATE_NOOP("OutcomeText", "network extension")},
    {R"re(^configuration profile$)re", QT_TRANSLATE_NOOP("OutcomeText", "configuration profile")},
    {R"re(^login items$)re", QT_TRANSLATE_NOOP("OutcomeText", "login items")},
    // The scanners' folders and the finder's rules.
    {R"re(^launch daemons$)re", QT_TRANSLATE_NOOP("OutcomeText", "launch daemons")},
    {R"re(^launch agents$)re", QT_TRANSLATE_NOOP("OutcomeText", "launch agents")},
    {R"re(^preferences$)re", QT_TRANSLATE_NOOP("OutcomeText", "preferences")},
    {R"re(^receipts$)re", QT_TRANSLATE_NOOP("OutcomeText", "receipts")},
    {R"re(^caches$)re", QT_TRANSLATE_NOOP("OutcomeText", "caches")},
    {R"re(^extensions$)re", QT_TRANSLATE_NOOP("OutcomeText", "extensions")},
    {R"re(^cookies$)re", QT_TRANSLATE_NOOP("OutcomeText", "cookies")},
    {R"re(^saved state$)re", QT_TRANSLATE_NOOP("OutcomeText", "saved state")},
    {R"re(^containers$)re", QT_TRANSLATE_NOOP("OutcomeText", "containers")},
    {R"re(^group containers$)re", QT_TRANSLATE_NOOP("OutcomeText", "group containers")},
    {R"re(^logs$)re", QT_TRANSLATE_NOOP("OutcomeText", "logs")},
    {R"re(^recent documents$)re", QT_TRANSLATE_NOOP("OutcomeText", "recent documents")},
    {R"re(^temporary folders$)re", QT_TRANSLATE_NOOP("OutcomeText", "temporary folders")},
    {R"re(^identifier$)re", QT_TRANSLATE_NOOP("OutcomeText", "identifier")},
    {R"re(^name$)re", QT_TRANSLATE_NOOP("OutcomeText", "name")},
    {R"re(^own folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "own folder")},
    {R"re(^vendor folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "maker's folder")},
    {R"re(^team identifier$)re", QT_TRANSLATE_NOOP("OutcomeText", "team identifier")},
    {R"re(^program path$)re", QT_TRANSLATE_NOOP("OutcomeText", "program path")},
    {R"re(^application group$)re", QT_TRANSLATE_NOOP("OutcomeText", "application group")},
    {R"re(^dot-folder$)re", QT_TRANSLATE_NOOP("OutcomeText", "dot-folder")},
    // What makes an identifier the application's, said of a settings entry's subject.
    {R"re(^(\S+) is (.+)$)re", QT_TRANSLATE_NOOP("OutcomeText", "%1 is %2"), capture(2)},
};

// The (.+) of a shape swallows "; " too, so a text is first taken whole; only when it has no
// shape is it split into its parts, outside parentheses and quotes, one sentence each.
QStringList parts(const QString& text) {
    QStringList out;
    int depth = 0;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')') && depth > 0)
            --depth;
        else if (!quoted && depth == 0 && c == QLatin1Char(';') && i + 1 < text.size() &&
                 text[i + 1] == QLatin1Char(' ')) {
            out << text.mid(start, i - start);
            start = i + 2;
            ++i;
        }
    }
    out << text.mid(start);
    return out;
}

// One sentence by its shape, or nullopt when none fits.
std::optional<QString> sentence(const QString& english, int depth) {
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> list;
        for (const Shape& shape : kShapes)
            list.emplace_back(QString::fromUtf8(shape.pattern));
        return list;
    }();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch match = patterns[i].match(english);
        if (!match.hasMatch())
            continue;
        QString text = OutcomeText::tr(kShapes[i].text);
        for (int c = 1; c <= match.lastCapturedIndex(); ++c) {
            QString part = match.captured(c);
            // A phrase inside a phrase, at most a few deep: the shapes never nest further.
            if ((kShapes[i].phrases & capture(c)) && depth < 4)
                part = sentence(part, depth + 1).value_or(part);
            text = text.arg(part);
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace

QString OutcomeText::planText(const std::string& english) {
    if (english.empty())
        return {};
    const QString text = QString::fromStdString(english);
    if (auto whole = sentence(text, 0))
        return *whole;
    QStringList list = parts(text);
    for (QString& part : list)
        part = sentence(part, 0).value_or(part);
    return list.join(tr("; "));
}

QString OutcomeText::planItemName(const plan::Item& item) {
    if (item.path.empty() || item.path.front() == '/')
        return QString::fromStdString(item.path);
    // A line of the maker's removal list is a command: it is shown as the helper runs it.
    if (!item.source.starts_with("command list"))
        if (auto name = sentence(QString::fromStdString(item.path), 0))
            return *name;
    return QString::fromStdString(item.path);
}

QString OutcomeText::planLocation(const plan::Item& item) {
    // The group of the shared stores' entries is the window's own.
    if (shared_entries::isEntry(item))
        return QCoreApplication::translate("MainWindow", "Permissions and settings");
    if (item.location == "Commands run as root")
        return tr("Commands run as root");
    if (item.location == "System settings")
        return tr("System settings");
    return QString::fromStdString(item.location.empty() ? std::string("/") : item.location);
}

}  // namespace vendrel::ui
