// The request a confirmed removal hands to the daemon, written from the installed-app record:
// the folder list for its bundle, and the command list only when the record's analysis found
// one for that bundle; never for a bundle outside the places applications are removed from.
#include "app/removal/removal_request.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/request_files.h"
#include "tests/app/analysis_fixture.h"

namespace vendrel {
namespace {

using test::kRequestFolder;

using RemovalRequest = test::AnalysisVolumeTest;

TEST_F(RemovalRequest, NamesTheRecordsBundleAndOnlyItsOwnCommandList) {
    struct Row {
        const char* what;
        std::optional<RemovalCommandList> list;
        std::optional<std::string> written;  // the command list's text, or no command list
    };
    const Row rows[] = {
        {"its own list", RemovalCommandList{"rm -rf ~/Library/Foo;", "/Applications/Foo.app"},
         "rm -rf ~/Library/Foo;"},
        {"no list", std::nullopt, std::nullopt},
        {"a list fetched for another bundle",
         RemovalCommandList{"rm -rf ~/Library/Bar;", "/Applications/Bar.app"}, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        test::writeOtherRemovalsRequest();
        InstalledApp app;
        app.name.set("Foo");
        app.bundleId.set("com.foo.Foo");
        app.installPath.set("/Applications/Foo.app");
        app.removalCommandList.set(r.list);
        ASSERT_TRUE(removal_request::write(app));

        request_files::FolderList folders;
        ASSERT_EQ(request_files::readFolderList(kRequestFolder, folders),
                  request_files::ReadStatus::Ok);
        EXPECT_EQ(folders.appName, "Foo");
        EXPECT_EQ(folders.bundleId, "com.foo.Foo");
        EXPECT_EQ(folders.installPath, "/Applications/Foo.app");
        EXPECT_EQ(folders.userHome, vol.home());
        const auto commands = request_files::readCommandList(kRequestFolder);
        EXPECT_EQ(commands.has_value(), r.written.has_value());
        if (commands && r.written) {
            EXPECT_EQ(commands->commands, *r.written);
            EXPECT_EQ(commands->installPath, "/Applications/Foo.app");
        }
    }
}

TEST_F(RemovalRequest, NothingForABundleTheRemovalRefuses) {
    test::writeOtherRemovalsRequest();
    const auto before = test::requestFolderFiles(vol);
    for (const char* path : {"/Library/Foo.app", "/", "/Applications", "/Users/tester/Foo.app"}) {
        SCOPED_TRACE(path);
        InstalledApp app;
        app.name.set("Foo");
        app.installPath.set(path);
        EXPECT_FALSE(removal_request::write(app));
        EXPECT_EQ(test::requestFolderFiles(vol), before);
    }
}

}  // namespace
}  // namespace vendrel
