// Shared by the analysis tests: a temporary volume with the running application installed
// at /Applications/Vendrel.app (where a removal's request files live) and the maker's server
// pointed at a port of 127.0.0.1 where nothing listens, so the removal database fetch fails at
// once unless a test starts a server of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/request_files.h"
#include "tests/support/env.h"
#include "tests/support/server.h"
#include "tests/support/volume.h"

namespace vendrel::test {

inline constexpr const char* kRunningBundle = "/Applications/Vendrel.app";
inline constexpr const char* kRequestFolder = "/Applications/Vendrel.app/Contents";

// Every file below the running bundle's Contents folder, with its bytes. An analysis writes
// nothing there: what a removal hands to the daemon must not change because another
// application is being analysed meanwhile.
inline std::map<std::string, std::string> requestFolderFiles(const TempVolume& vol) {
    std::map<std::string, std::string> out;
    const std::filesystem::path folder = vol.host(kRequestFolder);
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string logical =
            std::string(kRequestFolder) + "/" + it->path().lexically_relative(folder).string();
        out[logical] = it->is_regular_file() ? vol.read(logical) : std::string("<folder>");
    }
    return out;
}

// The request files of a removal of another application, as if it were under way.
inline void writeOtherRemovalsRequest() {
    request_files::FolderList other;
    other.appName = "Other";
    other.bundleId = "com.other.Other";
    other.installPath = "/Applications/Other.app";
    other.userHome = "/Users/tester";
    ASSERT_TRUE(request_files::writeFolderList(kRequestFolder, other));
    ASSERT_TRUE(request_files::writeCommandList(
        kRequestFolder, {"rm -rf ~/Library/Other", "/Applications/Other.app"}));
    ASSERT_TRUE(request_files::writePlanList(
        kRequestFolder, {"/Applications/Other.app", {"/Library/Application Support/Other"}}));
}

class AnalysisVolumeTest : public ::testing::Test {
  protected:
    void SetUp() override { vol.mkdir(kRequestFolder); }

    TempVolume vol;
    ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string(kRunningBundle)};
    ScopedEnv unreachable{"VENDREL_SERVER_URL", unreachableServerUrl()};
};

}  // namespace vendrel::test
