// What an application leaves in the stores the system shares among all applications: the
// privacy permissions the user granted or denied it (the privacy databases), its saved
// passwords (the keychain), and its entries in the notification settings and the Dock. Each
// lives inside one file with everyone else's, so it is never removed by moving a file: each
// entry is a plan item of its own, carried out entry by entry, recorded for restore first.
//
// What belongs to the application:
//   - a permission row whose client is an identifier of the application's family (its own, its
//     nested bundles') or, for a client recorded by path, the bundle or a program inside it;
//     checked;
//   - a saved password whose service, label, account or access group names an identifier of
//     the family (at a component boundary) or one of its signature's application groups;
//     unchecked with its reason: passwords are the user's secrets;
//   - a notification entry whose "bundle-id" is an identifier of the family, and a Dock tile
//     pointing into the bundle; checked.
// Nothing that another installed application claims more specifically is listed.
//
// How each goes: a permission through `tccutil reset SERVICE CLIENT` (the user's database by
// the application, the system's by the daemon), a password through `security
// delete-*-password`, a settings entry by editing the property list (only those entries go,
// written atomically). Before each act the removed rows, the password and the entries are
// written to the removal's record of entries: "~/Library/Application Support/Vendrel/
// Removed Entries/<removal id>.plist", in a folder only the user may enter (0700) and a file
// only the user may read (0600), since it holds the password; root's home holds the record of
// the system database's rows. `restore` puts back exactly what the record names, never over
// something that is there again. Nothing of a password is ever printed, logged, or written
// anywhere but that record.
//
// A store that is a link, belongs to another user, is locked or cannot be read is left alone:
// the plan names it as an unchecked item with the reason, and a removal touches nothing in it.
// A property list that cannot be parsed is never rewritten.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/removal_outcome.h"
#include "common/removal_plan.h"

namespace vendrel {
class RemovalContext;
namespace leftovers {
class Ownership;
}
}  // namespace vendrel

namespace vendrel::shared_entries {

// The plan's location of these items, the group the window shows them under.
inline constexpr std::string_view kLocation = "Permissions and settings";
inline constexpr std::string_view kRecordsFolder =
    "Library/Application Support/Vendrel/Removed Entries";

struct Source {
    std::string installPath;
    std::string bundleId;
    std::string userHome;
    // The other installed applications, for entries one of them claims more specifically.
    const leftovers::Ownership* ownership = nullptr;
};

bool isEntry(const plan::Item& item);

// Adds the application's entries to `plan` (at its end, under kLocation).
void addTo(plan::Plan& plan, const Source& source);

struct Results {
    std::vector<outcome::Gone> removed;
    std::vector<outcome::Stayed> left;
};

// Carries out the checked entry items of `plan` that `takes` accepts, through `context` (its
// dry run moves nothing). `recordId`: the removal's id, naming the record of entries (empty:
// nothing is recorded, as in a removal that deletes at once). A system item is recorded in
// root's home, everything else in the user's.
Results remove(const plan::Plan& plan, RemovalContext& context,
               const std::function<bool(const plan::Item&)>& takes, const std::string& recordId);

struct RestoreReport {
    std::vector<std::string> restored;     // the items' paths
    std::vector<std::string> alreadyBack;  // there again (restored before, or granted anew)
    std::vector<std::pair<std::string, std::string>> notRestored;  // with why
};

// Puts back what the removal `removalId` took out of the shared stores, from the user's record
// in `home` and, run as root, root's record of the system database's rows.
RestoreReport restore(const std::string& removalId, const std::string& home);

}  // namespace vendrel::shared_entries
