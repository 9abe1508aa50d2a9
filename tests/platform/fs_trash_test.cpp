#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/trash.h"
#include "platform/tree_walk.h"
#include "tests/support/env.h"
#include "tests/support/volume.h"

namespace vendrel::platform {
namespace {

TEST(FileManager, ExistenceFollowsLinksAttributesDoNot) {
    test::TempVolume vol;
    vol.write("/data/file", "0123456789");
    vol.symlink("file", "/data/link");
    vol.symlink("missing", "/data/dangling");
    EXPECT_TRUE(fs::fileExists("/data/link"));
    EXPECT_FALSE(fs::fileExists("/data/dangling"));
    auto a = fs::attributesOfItem("/data/link");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->type, fs::FileType::SymbolicLink);
    EXPECT_EQ(a->size, 4u) << "a link reports its own size";
    EXPECT_TRUE(fs::attributesOfItem("/data/dangling"));
    EXPECT_FALSE(fs::attributesOfItem("/data/none"));
    auto names = fs::contentsOfDirectory("/data");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dangling", "file", "link"}));
    EXPECT_TRUE(fs::contentsOfDirectory("/data/file").empty());
    EXPECT_TRUE(fs::contentsOfDirectory("/nowhere").empty());
}

TEST(FileManager, EnumerationReportsLinksEntersPackagesAndSkips) {
    test::TempVolume vol;
    vol.write("/t/a.app/Contents/MacOS/a", "12345");
    vol.write("/t/.hidden", "xy");
    vol.mkdir("/outside/deep");
    vol.write("/outside/deep/big", std::string(1000, 'x'));
    vol.symlink(vol.host("/outside"), "/t/link-to-outside");
    vol.mkdir("/t/locked/inner");
    ::chmod(vol.host("/t/locked").c_str(), 0);

    std::vector<std::string> seen;
    uint64_t bytes = 0;
    fs::enumerate("/t", [&](const fs::WalkEntry& e) {
        seen.push_back(e.path);
        if (e.type != fs::FileType::Directory)
            bytes += e.size;
        return fs::WalkControl::Continue;
    });
    ::chmod(vol.host("/t/locked").c_str(), 0755);
    std::sort(seen.begin(), seen.end());
    EXPECT_TRUE(std::count(seen.begin(), seen.end(), "/t/a.app/Contents/MacOS/a"));
    EXPECT_TRUE(std::count(seen.begin(), seen.end(), "/t/.hidden"));
    EXPECT_TRUE(std::count(seen.begin(), seen.end(), "/t/link-to-outside"));
    EXPECT_FALSE(std::count(seen.begin(), seen.end(), "/t/link-to-outside/deep"))
        << "links are reported, not followed";
    EXPECT_TRUE(std::count(seen.begin(), seen.end(), "/t/locked"));
    // Running as root the locked folder may still be readable; either way the walk ends.
    EXPECT_EQ(bytes, 5u + 2u + std::string(vol.host("/outside")).size());
}

TEST(FileManager, EnumerationSkipsAFolderTheCallbackMovedAway) {
    test::TempVolume vol;
    vol.write("/t/x/com.foo/inner/file", "1");
    vol.write("/t/y/file", "1");
    std::vector<std::string> seen;
    fs::enumerate("/t", [&](const fs::WalkEntry& e) {
        seen.push_back(e.path);
        if (e.path == "/t/x/com.foo")
            std::filesystem::rename(vol.host(e.path), vol.host("/moved"));
        return fs::WalkControl::Continue;
    });
    EXPECT_FALSE(std::count(seen.begin(), seen.end(), "/t/x/com.foo/inner"));
    EXPECT_TRUE(std::count(seen.begin(), seen.end(), "/t/y/file"));
}

// The threaded tree walk must report exactly what the one-thread walk reports, in the same
// order: links not followed, hidden items, an unreadable folder, and a chain deeper than the
// descriptor budget (reached by path past it). Whatever the number of threads.
TEST(FileManager, TreeWalkMatchesTheOneThreadWalkInOrder) {
    test::TempVolume vol;
    vol.write("/outside/deep/big", std::string(1000, 'x'));
    for (int a = 0; a < 12; ++a) {
        const std::string da = "/t/a" + std::to_string(a);
        vol.write(da + "/.hidden", "xy");
        for (int b = 0; b < 4; ++b)
            vol.write(da + "/b" + std::to_string(b) + "/f",
                      std::string(static_cast<size_t>(a + b), 'z'));
        vol.write(da + "/last", "1");
    }
    vol.symlink(vol.host("/outside"), "/t/link-to-outside");
    vol.mkdir("/t/locked/inner");
    std::string chain = "/t/chain";
    for (int d = 0; d < 110; ++d)
        chain += "/d";
    vol.write(chain + "/bottom", "123");
    ::chmod(vol.host("/t/locked").c_str(), 0);

    struct Seen {
        std::string path;
        fs::FileType type;
        bool typeKnown;
        uint64_t size;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> expected;
    fs::enumerate("/t", [&](const fs::WalkEntry& e) {
        expected.push_back({e.path, e.type, e.typeKnown, e.size});
        return fs::WalkControl::Continue;
    });
    for (unsigned threads : {1u, 2u, 4u}) {
        SCOPED_TRACE(threads);
        std::vector<Seen> got;
        std::vector<std::string> folders = {"/t"};
        std::pair<uint64_t, uint64_t> last{0, 0};
        fs::walkTree(
            "/t", threads,
            [&](uint64_t d, uint64_t f) {
                EXPECT_GE(d, last.first);
                EXPECT_GE(f, last.second);
                last = {d, f};
            },
            [&](const fs::TreeTotals& totals) {
                EXPECT_EQ(totals.folders, last.first);
                EXPECT_EQ(totals.files, last.second);
            },
            [&](fs::TreeItem& item) {
                ASSERT_LT(item.folder, folders.size());
                std::string path = folders[item.folder] + "/" + std::string(item.name);
                if (item.typeKnown && item.type == fs::FileType::Directory) {
                    ASSERT_EQ(item.self, folders.size());
                    folders.push_back(path);
                }
                got.push_back({path, item.type, item.typeKnown, item.size});
            });
        EXPECT_TRUE(got == expected);
        EXPECT_EQ(last.first + last.second, expected.size());
    }
    ::chmod(vol.host("/t/locked").c_str(), 0755);
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [&](const Seen& s) { return s.path == chain + "/bottom"; }));
}

TEST(FileManager, RemoveItemNeverFollowsLinks) {
    test::TempVolume vol;
    vol.write("/keep/precious", "data");
    vol.write("/gone/sub/file", "x");
    vol.symlink(vol.host("/keep"), "/gone/link");
    EXPECT_TRUE(fs::removeItem("/gone"));
    EXPECT_FALSE(vol.exists("/gone"));
    EXPECT_EQ(vol.read("/keep/precious"), "data");

    // A parent that is a link: nothing is removed through it.
    vol.symlink(vol.host("/keep"), "/via");
    EXPECT_FALSE(fs::removeItem("/via/precious"));
    EXPECT_EQ(vol.read("/keep/precious"), "data");
}

TEST(FileManager, AtomicWriteAndBoundedRead) {
    test::TempVolume vol;
    vol.mkdir("/f");
    EXPECT_TRUE(fs::writeFileAtomically("/f/a.txt", "hello"));
    EXPECT_EQ(fs::readFile("/f/a.txt", 100), "hello");
    EXPECT_FALSE(fs::readFile("/f/a.txt", 4)) << "over the cap reads as absent";
    EXPECT_EQ(fs::contentsOfDirectory("/f").size(), 1u) << "no temporary file left";
    EXPECT_FALSE(fs::writeFileAtomically("/missing-folder/a.txt", "x"));
}

TEST(FileManager, AnOpenedFolderAnswersAsTheFullPathsWouldAndStaysInside) {
    test::TempVolume vol;
    vol.write("/secret", "outside");
    vol.write("/Apps/A.app/Contents/Info.plist", "info");
    vol.symlink("A.app", "/Apps/Link.app");
    vol.symlink("A.app/Contents/Info.plist", "/Apps/file-link");
    vol.symlink("missing", "/Apps/dangling");
    ASSERT_EQ(::mkfifo(vol.host("/Apps/fifo").c_str(), 0644), 0);

    const fs::Folder folder("/Apps/");
    ASSERT_TRUE(folder.isOpen());
    auto names = folder.contents();
    std::sort(names.begin(), names.end());
    auto expected = fs::contentsOfDirectory("/Apps");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(folder.contents().size(), expected.size()) << "every listing starts over";

    for (const char* name : {"A.app", "Link.app", "file-link", "dangling", "fifo", "none",
                             "A.app/Contents/Info.plist"}) {
        SCOPED_TRACE(name);
        const std::string full = std::string("/Apps/") + name;
        const auto mine = folder.attributesOfItem(name), theirs = fs::attributesOfItem(full);
        ASSERT_EQ(mine.has_value(), theirs.has_value());
        if (mine) {
            EXPECT_EQ(mine->type, theirs->type);
            EXPECT_EQ(mine->modificationDate, theirs->modificationDate);
        }
        EXPECT_EQ(folder.fileExists(name), fs::fileExists(full));
        EXPECT_EQ(folder.isDirectory(name), fs::isDirectory(full));
        EXPECT_EQ(folder.readFile(name, 100), fs::readFile(full, 100));
    }
    EXPECT_EQ(folder.readFile("file-link", 100), "info");
    EXPECT_FALSE(folder.readFile("A.app/Contents/Info.plist", 3)) << "over the cap";

    // Names that would leave the folder fail, even where something is there to be reached.
    for (const std::string& bad :
         std::vector<std::string>{"", "../secret", "A.app/../../secret", "./A.app", "A.app/.",
                                  vol.host("/secret"), std::string("A.app\0x", 7)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(folder.attributesOfItem(bad));
        EXPECT_FALSE(folder.fileExists(bad));
        EXPECT_FALSE(folder.readFile(bad, 100));
        EXPECT_FALSE(fs::Folder(folder, bad).isOpen());
    }

    // A sub-folder opens only as a real folder, never through a link.
    EXPECT_TRUE(fs::Folder(folder, "A.app").isOpen());
    EXPECT_TRUE(fs::Folder(folder, "A.app/Contents").isOpen());
    for (const char* notAFolder : {"Link.app", "file-link", "fifo", "none"})
        EXPECT_FALSE(fs::Folder(folder, notAFolder).isOpen()) << notAFolder;
    EXPECT_FALSE(fs::Folder("/nowhere").isOpen());
    EXPECT_TRUE(fs::Folder("/nowhere").contents().empty());

    // The folder is the one that was opened, wherever it goes afterwards.
    std::filesystem::rename(vol.host("/Apps"), vol.host("/Moved"));
    EXPECT_EQ(folder.readFile("A.app/Contents/Info.plist", 100), "info");
}

// A name claimed by creating the file exclusively: whatever lies at the path (a file, a
// folder, a link, dangling or not) keeps it, and the link's target is never created.
TEST(FileManager, ExclusiveCreationTakesOnlyAFreeName) {
    test::TempVolume vol;
    vol.write("/r/file", "kept");
    vol.mkdir("/r/folder");
    vol.symlink(vol.host("/r/target"), "/r/dangling");
    vol.symlink(vol.host("/r/file"), "/r/link");
    struct Row {
        const char* path;
        fs::ExclusiveCreate expected;
    };
    const Row rows[] = {
        {"/r/new", fs::ExclusiveCreate::Created},
        {"/r/new", fs::ExclusiveCreate::AlreadyExists},  // the one just made
        {"/r/file", fs::ExclusiveCreate::AlreadyExists},
        {"/r/folder", fs::ExclusiveCreate::AlreadyExists},
        {"/r/dangling", fs::ExclusiveCreate::AlreadyExists},
        {"/r/link", fs::ExclusiveCreate::AlreadyExists},
        {"/r/missing/new", fs::ExclusiveCreate::Failed},
        {"/r/folder/../escape", fs::ExclusiveCreate::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(fs::createFileExclusively(row.path), row.expected);
    }
    EXPECT_EQ(vol.read("/r/new"), "");
    struct stat st {};
    ASSERT_EQ(::lstat(vol.host("/r/new").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u) << "private until its owner writes it";
    EXPECT_EQ(vol.read("/r/file"), "kept");
    EXPECT_FALSE(vol.exists("/r/target"));
    EXPECT_FALSE(vol.exists("/r/escape"));
    EXPECT_FALSE(vol.exists("/escape"));
    // The claimed name is then written like any file, replaced whole.
    EXPECT_TRUE(fs::writeFileAtomically("/r/new", "written"));
    EXPECT_EQ(vol.read("/r/new"), "written");
}

TEST(Trash, MovesWithClashFreeNamesAndPutsBack) {
    test::TempVolume vol;
    vol.write("/Library/Caches/com.foo/db", "1");
    auto first = trash::moveToTrash("/Library/Caches/com.foo");
    ASSERT_TRUE(first.moved) << first.error;
    EXPECT_EQ(first.trashedPath, "/Users/tester/.Trash/com.foo");
    vol.write("/Library/Caches/com.foo/db", "2");
    auto second = trash::moveToTrash("/Library/Caches/com.foo");
    ASSERT_TRUE(second.moved) << second.error;
    EXPECT_NE(second.trashedPath, first.trashedPath);
    EXPECT_EQ(vol.read(second.trashedPath + "/db"), "2");

    auto recs = trash::records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].originalPath, "/Library/Caches/com.foo");

    // Put back never overwrites: the first succeeds, the second finds its place taken.
    auto back = trash::putBack(recs[0]);
    EXPECT_TRUE(back.moved) << back.error;
    EXPECT_EQ(vol.read("/Library/Caches/com.foo/db"), "1");
    auto clash = trash::putBack(recs[1]);
    EXPECT_FALSE(clash.moved);
    EXPECT_EQ(vol.read(second.trashedPath + "/db"), "2");
    EXPECT_EQ(trash::records().size(), 1u);
}

// Put-back records lie in the user's Trash and anyone who can write it can rewrite them: a
// tampered record moves nothing out of place and creates nothing outside the volume.
TEST(Trash, TamperedRecordsMoveAndCreateNothing) {
    test::TempVolume outside;
    outside.mkdir("/out");
    test::TempVolume vol;
    const std::string trashFolder = trash::trashFolder();
    vol.write("/Library/Preferences/com.secret.plist", "root's");
    vol.write(trashFolder + "/item", "trashed");
    vol.symlink(outside.host("/out"), "/Users/tester/Linked");
    struct Row {
        const char* name;
        std::string original;
        std::string trashed;
    };
    const Row rows[] = {
        {"trashed item outside the Trash", "/Users/tester/Desktop/stolen.plist",
         "/Library/Preferences/com.secret.plist"},
        {"original with ..", "/Users/tester/../../../../../../out/new/item", trashFolder + "/item"},
        {"original through a linked folder", "/Users/tester/Linked/new/item",
         trashFolder + "/item"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vol.write(trashFolder + "/.Vendrel-PutBack/item.plist",
                  plist::toXml(plist::Value(plist::Dictionary{{"OriginalPath", row.original},
                                                              {"TrashedPath", row.trashed},
                                                              {"Timestamp", 1.0}})));
        for (const auto& rec : trash::records())
            EXPECT_FALSE(trash::putBack(rec).moved);
        const trash::Record forged{row.original, row.trashed, {}};
        EXPECT_FALSE(trash::putBack(forged).moved);
        EXPECT_EQ(vol.read("/Library/Preferences/com.secret.plist"), "root's");
        EXPECT_EQ(vol.read(trashFolder + "/item"), "trashed");
        EXPECT_FALSE(vol.exists("/Users/tester/Desktop/stolen.plist"));
        EXPECT_FALSE(outside.exists("/out/new"));
        EXPECT_FALSE(std::filesystem::exists(outside.root() + "/../out"));
    }
    // Only the last record is well-formed; its put-back failed at the link, before it
    // created anything.
    EXPECT_EQ(trash::records().size(), 1u);
}

// A home setting of "/Users/../.." once made the Trash code create ".Trash" beside the volume.
TEST(Trash, AHomeThatClimbsOutCreatesNothingOutside) {
    test::TempVolume vol;
    vol.write("/Library/Caches/com.foo/db", "1");
    const auto outsideTrash = std::filesystem::path(vol.root()).parent_path() / ".Trash";
    const bool before = std::filesystem::exists(outsideTrash);
    for (const char* home : {"/Users/../..", "/Users/tester/../../.."}) {
        SCOPED_TRACE(home);
        test::ScopedEnv setting("VENDREL_HOME", std::string(home));
        EXPECT_FALSE(trash::moveToTrash("/Library/Caches/com.foo").moved);
        EXPECT_FALSE(fs::createDirectories(std::string(home) + "/.Trash"));
    }
    EXPECT_EQ(vol.read("/Library/Caches/com.foo/db"), "1");
    EXPECT_EQ(std::filesystem::exists(outsideTrash), before);
}

// A Trash the caller names (root's, when Vendrel runs as root for a user): made private when
// missing, clash-free names and put-back records kept in it, this account's Trash untouched.
TEST(Trash, ATrashTheCallerNames) {
    test::TempVolume vol;
    const std::string rootTrash(trash::kRootTrashFolder);
    vol.write("/Library/Application Support/Foo/state", "1");
    auto first = trash::moveToTrash("/Library/Application Support/Foo", rootTrash);
    ASSERT_TRUE(first.moved) << first.error;
    EXPECT_EQ(first.trashedPath, rootTrash + "/Foo");
    struct stat st {};
    ASSERT_EQ(::lstat(vol.host(rootTrash).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    vol.write("/Library/Application Support/Foo/state", "2");
    auto second = trash::moveToTrash("/Library/Application Support/Foo", rootTrash);
    ASSERT_TRUE(second.moved) << second.error;
    EXPECT_NE(second.trashedPath, first.trashedPath);
    EXPECT_EQ(std::filesystem::path(second.trashedPath).parent_path(), rootTrash);
    EXPECT_EQ(vol.read(second.trashedPath + "/state"), "2");
    // An existing Trash keeps its mode.
    ASSERT_EQ(::lstat(vol.host(rootTrash).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The user's Trash, the default, is neither made nor written.
    EXPECT_FALSE(vol.exists(trash::trashFolder()));
    EXPECT_TRUE(trash::records().empty());
    const auto recs = trash::records(rootTrash);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].trashedPath, first.trashedPath);
    EXPECT_EQ(recs[1].originalPath, "/Library/Application Support/Foo");
    ASSERT_TRUE(trash::putBack(recs[0]).moved);
    EXPECT_EQ(vol.read("/Library/Application Support/Foo/state"), "1");
    EXPECT_EQ(trash::records(rootTrash).size(), 1u);

    // The one-argument form is this account's Trash.
    vol.write("/Library/Caches/com.foo/db", "x");
    auto own = trash::moveToTrash("/Library/Caches/com.foo");
    ASSERT_TRUE(own.moved) << own.error;
    EXPECT_EQ(own.trashedPath, trash::trashFolder() + "/com.foo");

    struct Row {
        const char* name;
        std::string item;
        std::string trashFolder;
        const char* error;
    };
    vol.write("/Library/Caches/com.bar/db", "y");
    const Row refused[] = {
        {"a folder not named .Trash", "/Library/Caches/com.bar", "/Library/Caches/Bin", nullptr},
        {"a relative folder", "/Library/Caches/com.bar", ".Trash", nullptr},
        {"a folder that climbs", "/Library/Caches/com.bar", "/Users/tester/../../.Trash", nullptr},
        {"the Trash itself", rootTrash, rootTrash, "already in the Trash"},
        {"an item inside it", second.trashedPath, rootTrash, "already in the Trash"},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        const auto r = trash::moveToTrash(row.item, row.trashFolder);
        EXPECT_FALSE(r.moved);
        if (row.error) {
            EXPECT_EQ(r.error, row.error);
        }
        EXPECT_TRUE(vol.exists(row.item));
    }
    EXPECT_EQ(vol.read("/Library/Caches/com.bar/db"), "y");
    EXPECT_FALSE(vol.exists("/Library/Caches/Bin"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(vol.root()).parent_path() /
                                         ".Trash" / "com.bar"));

    // A link where the Trash should be is not followed: nothing moves through it.
    vol.mkdir("/elsewhere");
    vol.symlink(vol.host("/elsewhere"), "/private/var/other/.Trash");
    const auto linked = trash::moveToTrash("/Library/Caches/com.bar", "/private/var/other/.Trash");
    EXPECT_FALSE(linked.moved);
    EXPECT_EQ(vol.read("/Library/Caches/com.bar/db"), "y");
    EXPECT_TRUE(fs::contentsOfDirectory("/elsewhere").empty());
}

TEST(Trash, LinksMoveAsLinksAndMissingItemsStay) {
    test::TempVolume vol;
    vol.write("/target/file", "keep");
    vol.symlink(vol.host("/target"), "/Applications/Link.app");
    auto r = trash::moveToTrash("/Applications/Link.app");
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(vol.read("/target/file"), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(vol.host(r.trashedPath)));

    EXPECT_FALSE(trash::moveToTrash("/nothing/here").moved);
    vol.symlink(vol.host("/target"), "/via");
    auto through = trash::moveToTrash("/via/file");
    EXPECT_FALSE(through.moved) << "a parent folder that is a link is not followed";
    EXPECT_EQ(vol.read("/target/file"), "keep");
}

}  // namespace
}  // namespace vendrel::platform
