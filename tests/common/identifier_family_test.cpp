// The identifier family of an installed bundle, read from the bundle itself: nested bundles'
// identifiers and the signature's team and groups, each with its evidence; what belongs to
// another vendor, or lies behind a link, joins nothing.
#include <gtest/gtest.h>

#include "common/identifier_family.h"
#include "tests/support/macho.h"
#include "tests/support/volume.h"

namespace vendrel::leftovers {
namespace {

const std::string kApp = "/Applications/Notes.app";

void nested(const test::TempVolume& vol, const std::string& path, const std::string& id,
            const std::string& team = {}) {
    vol.makeBundle(kApp + "/" + path, {{"CFBundleIdentifier", id}, {"CFBundleExecutable", "x"}});
    if (!team.empty())
        vol.write(kApp + "/" + path + "/Contents/MacOS/x", test::signedMachO(id, team));
}

TEST(IdentifierFamily, NestedBundlesAndTheSignatureJoinWithTheirEvidence) {
    test::TempVolume vol;
    vol.makeBundle(kApp,
                   {{"CFBundleIdentifier", "com.acme.notes"}, {"CFBundleExecutable", "Notes"}});
    vol.write(kApp + "/Contents/MacOS/Notes",
              test::signedMachO("com.acme.notes", "ACME123456", {"group.com.acme.sync"}));
    nested(vol, "Contents/Library/LoginItems/Notes Launcher.app", "com.acme.notes-launcher");
    nested(vol, "Contents/PlugIns/Widget.appex", "com.acme.NotesWidget");
    nested(vol, "Contents/XPCServices/Render.xpc", "com.acme.notes.render");
    nested(vol, "Contents/Frameworks/Notes Helper.app", "com.acme.notes.helper");
    // Another vendor's updater service joins only when the application's team signed it.
    nested(vol, "Contents/XPCServices/Installer.xpc", "org.updater-project.InstallerLauncher");
    nested(vol, "Contents/XPCServices/Signed.xpc", "org.other.signedbyacme", "ACME123456");
    // A framework is shared code, not a helper; a link leads elsewhere.
    nested(vol, "Contents/Frameworks/Engine.framework", "com.acme.engine");
    vol.makeBundle("/Applications/Other.app", {{"CFBundleIdentifier", "com.acme.elsewhere"}});
    vol.symlink(vol.host("/Applications/Other.app"), kApp + "/Contents/PlugIns/Linked.appex");

    const auto family = identifierFamilyOf(kApp);
    std::vector<std::pair<std::string, std::string>> ids;
    for (const auto& m : family.identifiers)
        ids.emplace_back(m.value, m.evidence);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"com.acme.notes", "the application's bundle identifier"},
        {"com.acme.notes-launcher", "identifier of its login item"},
        {"com.acme.NotesWidget", "identifier of its plug-in"},
        {"com.acme.notes.render", "identifier of its XPC service"},
        {"org.other.signedbyacme", "identifier of its XPC service"},
        {"com.acme.notes.helper", "identifier of its helper"},
    };
    EXPECT_EQ(ids, expected);
    ASSERT_EQ(family.teams.size(), 1u);
    EXPECT_EQ(family.teams[0].value, "ACME123456");
    EXPECT_EQ(family.teams[0].evidence, "team identifier in its signature");
    ASSERT_EQ(family.groups.size(), 1u);
    EXPECT_EQ(family.groups[0].value, "group.com.acme.sync");
    EXPECT_EQ(family.groups[0].evidence, "application group in its signature");
    EXPECT_TRUE(family.identifier("COM.ACME.NOTES-LAUNCHER"));
    EXPECT_FALSE(family.identifier("org.updater-project.InstallerLauncher"));
}

TEST(IdentifierFamily, AGoneOrHostileBundleHasNoMembers) {
    test::TempVolume vol;
    EXPECT_TRUE(identifierFamilyOf("/Applications/Gone.app").identifiers.empty());
    // Generic identifiers, an executable name that climbs out, a link as the bundle.
    vol.makeBundle("/Applications/Bad.app",
                   {{"CFBundleIdentifier", "com.a"}, {"CFBundleExecutable", "../../etc/passwd"}});
    const auto bad = identifierFamilyOf("/Applications/Bad.app");
    EXPECT_TRUE(bad.identifiers.empty());
    EXPECT_TRUE(bad.teams.empty());
    vol.makeBundle("/Applications/Real.app", {{"CFBundleIdentifier", "com.acme.real"}});
    vol.symlink(vol.host("/Applications/Real.app"), "/Applications/Link.app");
    EXPECT_TRUE(identifierFamilyOf("/Applications/Link.app").identifiers.empty());
}

}  // namespace
}  // namespace vendrel::leftovers
