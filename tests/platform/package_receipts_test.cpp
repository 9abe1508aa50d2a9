#include "platform/package_receipts.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/volume.h"

namespace vendrel::platform::receipts {
namespace {

using test::TempVolume;

std::vector<PayloadEntry> appPayload() {
    return {{"Applications/Foo.app/Contents/Info.plist", EntryType::File},
            {"Applications/Foo.app/Contents/MacOS/Foo", EntryType::File},
            {"Library/LaunchDaemons/com.foo.helper.plist", EntryType::File},
            {"usr/local/bin/foo", EntryType::Link}};
}

// Every folder the installer walks through is listed before what it holds.
const std::vector<PayloadEntry> kAppPayloadRead = {
    {"Applications", EntryType::Folder},
    {"Applications/Foo.app", EntryType::Folder},
    {"Applications/Foo.app/Contents", EntryType::Folder},
    {"Applications/Foo.app/Contents/Info.plist", EntryType::File},
    {"Applications/Foo.app/Contents/MacOS", EntryType::Folder},
    {"Applications/Foo.app/Contents/MacOS/Foo", EntryType::File},
    {"Library", EntryType::Folder},
    {"Library/LaunchDaemons", EntryType::Folder},
    {"Library/LaunchDaemons/com.foo.helper.plist", EntryType::File},
    {"usr", EntryType::Folder},
    {"usr/local", EntryType::Folder},
    {"usr/local/bin", EntryType::Folder},
    {"usr/local/bin/foo", EntryType::Link},
};

void putU32At(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// The offset of the value block holding `name`: its parent's number comes 4 bytes earlier.
size_t nameAt(const std::string& bytes, std::string_view name) {
    const size_t at = bytes.find(std::string(name) + '\0');
    EXPECT_NE(at, std::string::npos) << name;
    return at;
}

TEST(PackageBom, ReadsBackWhatTheInstallerWritesWhateverTheLeafSize) {
    for (uint32_t perLeaf : {1u, 3u, 256u}) {
        SCOPED_TRACE(perLeaf);
        const std::optional<std::vector<PayloadEntry>> read =
            parseBom(toBom(appPayload(), perLeaf));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, kAppPayloadRead);
        // The quick look at its names holds every component of every path, and nothing else
        // but the prefix's own ".".
        const std::string bytes = toBom(appPayload(), perLeaf);
        const auto names = bomNames(bytes);
        ASSERT_TRUE(names);
        std::set<std::string_view> expected{"."};
        for (const auto& e : kAppPayloadRead)
            for (size_t start = 0; start <= e.path.size();) {
                const size_t end = std::min(e.path.find('/', start), e.path.size());
                expected.insert(std::string_view(e.path).substr(start, end - start));
                start = end + 1;
            }
        std::set<std::string_view> got;
        for (std::string_view n : *names)
            got.insert(n);
        std::set<std::string> a(expected.begin(), expected.end()), b(got.begin(), got.end());
        EXPECT_EQ(b, a);
    }
}

TEST(PackageBom, AnythingTruncatedHostileOrHugeReadsAsAbsent) {
    const std::string good = toBom(appPayload(), 2);
    ASSERT_TRUE(parseBom(good));
    for (size_t length = 0; length < good.size(); ++length)
        ASSERT_FALSE(parseBom(std::string_view(good).substr(0, length))) << length;

    std::string deep;
    for (int i = 0; i <= kMaxBomPathDepth; ++i)
        deep += "a/";
    const std::string longName(200, 'n');
    const std::string tooLong = longName + "/" + longName + "/" + longName + "/" + longName + "/" +
                                longName + "/" + longName;

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"climbs out of the prefix", toBom({{"Applications/../../etc/passwd", EntryType::File}})},
        {"a '.' component", toBom({{"Applications/./Foo.app", EntryType::Folder}})},
        {"deeper than the bound", toBom({{deep + "x", EntryType::File}})},
        {"longer than PATH_MAX", toBom({{tooLong, EntryType::File}})},
        {"not a bom", std::string("BOMStorX") + good.substr(8)},
        {"another version", good.substr(0, 11) + '\x02' + good.substr(12)},
        {"over the size bound", good + std::string(kMaxBomBytes, '\0')},
    };
    {  // an entry that is its own parent: the chain of parents loops
        std::string bytes = toBom({{"Applications/victim", EntryType::File}});
        putU32At(bytes, nameAt(bytes, "victim") - 4, 3);
        cases.push_back({"a loop of parents", bytes});
    }
    {  // a parent no entry has
        std::string bytes = toBom({{"Applications/orphan", EntryType::File}});
        putU32At(bytes, nameAt(bytes, "orphan") - 4, 77);
        cases.push_back({"a missing parent", bytes});
    }
    {  // a name with a slash in it would reach another folder
        std::string bytes = toBom({{"Applications/aXb", EntryType::File}});
        bytes[nameAt(bytes, "aXb") + 1] = '/';
        cases.push_back({"a slash inside a name", bytes});
    }
    {  // the block table claims more blocks than it holds
        std::string bytes = good;
        const uint32_t table = static_cast<uint32_t>((static_cast<unsigned char>(bytes[16]) << 24) |
                                                     (static_cast<unsigned char>(bytes[17]) << 16) |
                                                     (static_cast<unsigned char>(bytes[18]) << 8) |
                                                     static_cast<unsigned char>(bytes[19]));
        putU32At(bytes, table, 0x7FFFFFFF);
        cases.push_back({"a block table larger than itself", bytes});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseBom(c.bytes));
    }
    // What is not a readable tree gives no names either.
    for (const std::string& bytes :
         {good.substr(0, good.size() / 2), std::string("BOMStorX") + good.substr(8),
          good + std::string(kMaxBomBytes, '\0')})
        EXPECT_FALSE(bomNames(bytes));
}

TEST(PackageReceipts, ReadsTheReceiptsOfTheVolumeWithTheirPrefixes) {
    TempVolume vol;
    const auto installed = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    ASSERT_TRUE(writeReceipt({"com.foo.pkg.app", "2.1", "/", installed}, appPayload()));
    ASSERT_TRUE(writeReceipt({"com.foo.pkg.support", "2.1", "Library/Application Support/", {}},
                             {{"Foo/engine.dylib", EntryType::File}}));
    vol.write("/private/var/db/receipts/com.lonely.plist", "no bom beside it");
    vol.write("/private/var/db/receipts/com.other.bom", "no plist beside it");

    EXPECT_EQ(receiptIds(), (std::vector<std::string>{"com.foo.pkg.app", "com.foo.pkg.support"}));

    const std::optional<Receipt> app = readReceipt("com.foo.pkg.app");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->version, "2.1");
    EXPECT_EQ(app->installPrefix, "/");
    EXPECT_EQ(app->installDate, installed);
    const auto appFiles = readPayload(*app);
    ASSERT_TRUE(appFiles);
    ASSERT_EQ(appFiles->size(), kAppPayloadRead.size());
    EXPECT_EQ(appFiles->at(1).path, "/Applications/Foo.app");
    EXPECT_EQ(appFiles->back().path, "/usr/local/bin/foo");

    const std::optional<Receipt> support = readReceipt("com.foo.pkg.support");
    ASSERT_TRUE(support);
    EXPECT_EQ(support->installPrefix, "/Library/Application Support");
    const auto supportFiles = readPayload(*support);
    ASSERT_TRUE(supportFiles);
    EXPECT_EQ(supportFiles->back().path, "/Library/Application Support/Foo/engine.dylib");
}

TEST(PackageReceipts, AReceiptThatLiesAboutItselfReadsAsAbsent) {
    TempVolume vol;
    struct Case {
        const char* what;
        std::string fileId;
        plist::Dictionary receipt;
    };
    const std::vector<Case> cases = {
        {"prefix climbs out",
         "com.a",
         {{"PackageIdentifier", "com.a"}, {"InstallPrefixPath", "../../etc"}}},
        {"prefix has a '.'",
         "com.b",
         {{"PackageIdentifier", "com.b"}, {"InstallPrefixPath", "Library/./x"}}},
        {"names another package", "com.c", {{"PackageIdentifier", "com.victim"}}},
        {"no identifier", "com.d", {{"InstallPrefixPath", "/"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vol.mkdir(kReceiptsFolder);
        ASSERT_TRUE(plist::writeXmlFile(receiptPlistPath(c.fileId), c.receipt));
        vol.write(receiptBomPath(c.fileId), toBom(appPayload()));
        EXPECT_FALSE(readReceipt(c.fileId));
    }
    EXPECT_FALSE(readReceipt(".."));
    EXPECT_FALSE(readReceipt("a/b"));
    EXPECT_FALSE(readPayload({"../x", "1", "/", {}}));
}

}  // namespace
}  // namespace vendrel::platform::receipts
