// Everything that names one installed application besides its bundle identifier, as the
// bundle itself says it: the identifiers of the bundles it carries (login items, plug-ins
// and widgets, XPC services, helpers), and its code signature's team identifier and
// application groups. An application keeps data under each of them ("com.foo.helper",
// "~/Library/Group Containers/ABCDE12345.com.foo", "group.com.foo"), so whoever asks "is this
// the application's?" (the leftover finder, a search for orphans, a plan collector) asks the
// family, and each answer comes with the evidence to show the user.
//
// The bundle is untrusted input: at most kMaxNestedPerFolder entries are read in each
// folder, links are not followed, and identifiers too generic to mean one product
// (leftovers::isSpecificIdentifier) are left out. A nested bundle of another vendor (an
// embedded updater's service, "org.sparkle-project.InstallerLauncher") belongs to every
// application that embeds it and joins no family, unless its signature is the application's
// own team's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::leftovers {

inline constexpr size_t kMaxNestedPerFolder = 64;

struct FamilyMember {
    std::string value;     // an identifier, team identifier or application group
    std::string evidence;  // "identifier of its login item", "application group in its
                           // signature", ...
};

struct IdentifierFamily {
    std::string bundlePath;
    // The bundle's own identifier first (when specific), then its nested bundles'.
    std::vector<FamilyMember> identifiers;
    // The developer's team identifier from the main executable's signature (at most one).
    std::vector<FamilyMember> teams;
    // Application groups from the signatures' entitlements ("group.com.foo",
    // "ABCDE12345.com.foo.shared").
    std::vector<FamilyMember> groups;

    // The member whose identifier `identifier` is (case-insensitive), or nullptr.
    const FamilyMember* identifier(std::string_view identifier) const;
    const FamilyMember* group(std::string_view group) const;
    const FamilyMember* team(std::string_view team) const;
};

// Reads the family of the bundle at `bundlePath` (logical). A bundle that is gone or holds
// nothing readable yields a family with no members.
IdentifierFamily identifierFamilyOf(const std::string& bundlePath);

// The evidence words of the family's members.
inline constexpr std::string_view kOwnIdentifier = "the application's bundle identifier";
inline constexpr std::string_view kTeamInSignature = "team identifier in its signature";
inline constexpr std::string_view kGroupInSignature = "application group in its signature";

}  // namespace vendrel::leftovers
