// Reading the team identifier and application groups from an executable's code signature,
// and surviving hostile signatures: truncated, lying about offsets and counts, or not a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "platform/code_signature.h"
#include "tests/support/macho.h"
#include "tests/support/volume.h"

namespace vendrel::platform {
namespace {

const std::vector<std::string> kGroups{"group.com.acme.notes", "ACME123456.com.acme.shared"};

std::string be32(uint32_t v) {
    std::string out;
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return out;
}

// A universal image: a fat header with one x86-64 entry pointing at `thin` at offset 4096.
std::string universal(const std::string& thin) {
    std::string image = be32(0xcafebabe) + be32(1);
    image += be32(0x01000007) + be32(3) + be32(4096) + be32(uint32_t(thin.size())) + be32(12);
    image.resize(4096, '\0');
    return image + thin;
}

TEST(CodeSignature, ReadsIdentifierTeamAndGroupsFromAFile) {
    test::TempVolume vol;
    vol.write("/Applications/Notes.app/Contents/MacOS/Notes",
              test::signedMachO("com.acme.notes", "ACME123456", kGroups));
    const auto signature = codeSignatureOfFile("/Applications/Notes.app/Contents/MacOS/Notes");
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->identifier, "com.acme.notes");
    EXPECT_EQ(signature->teamIdentifier, "ACME123456");
    EXPECT_EQ(signature->applicationGroups, kGroups);
}

TEST(CodeSignature, ReadsTheSignatureOfAUniversalImage) {
    const auto signature =
        codeSignatureFromImage(universal(test::signedMachO("com.acme.notes", "ACME123456")));
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->teamIdentifier, "ACME123456");
    EXPECT_TRUE(signature->applicationGroups.empty());
}

TEST(CodeSignature, UnsignedOrForeignFilesHaveNone) {
    test::TempVolume vol;
    vol.write("/script", "#!/bin/sh\n");
    vol.write("/empty", "");
    vol.symlink(vol.host("/Applications/signed"), "/link");
    vol.write("/Applications/signed", test::signedMachO("com.acme.notes", "ACME123456"));
    ::mkfifo(vol.host("/fifo").c_str(), 0600);
    const auto start = std::chrono::steady_clock::now();
    for (const char* path : {"/script", "/empty", "/missing", "/link", "/fifo", "/Applications"})
        EXPECT_FALSE(codeSignatureOfFile(path)) << path;
    // A FIFO with no writer must not hold the reader.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Every prefix of a valid image, and images whose fields lie, read nothing out of bounds: the
// answer is "none" or the values the intact bytes hold.
TEST(CodeSignature, HostileImagesAreNoSignatureNeverACrash) {
    const std::string valid = test::signedMachO("com.acme.notes", "ACME123456", kGroups);
    for (size_t n = 0; n < valid.size(); ++n) {
        const auto s = codeSignatureFromImage(valid.substr(0, n));
        if (s) {
            EXPECT_TRUE(s->teamIdentifier.empty() || s->teamIdentifier == "ACME123456") << n;
        }
    }
    const auto patched = [&valid](size_t at, const std::string& bytes) {
        std::string image = valid;
        image.replace(at, bytes.size(), bytes);
        return image;
    };
    const std::string le0 = std::string("\0\0\0\0", 4);
    const std::string ff = "\xff\xff\xff\xff";
    struct Case {
        const char* what;
        std::string image;
    };
    const size_t blob = 48;  // the SuperBlob's offset in the image
    const Case cases[] = {
        {"load commands larger than the cap", patched(20, ff)},
        {"a load command of size zero", patched(36, le0)},
        {"signature offset past the end", patched(40, "\xff\xff\xff\x7f")},
        {"signature size past the end", patched(44, ff)},
        {"SuperBlob count past its length", patched(blob + 8, be32(0x7fffffff))},
        {"blob offset past the SuperBlob", patched(blob + 16, ff)},
        {"identifier offset past the directory", patched(blob + 28 + 20, ff)},
        {"team offset past the directory", patched(blob + 28 + 48, ff)},
        {"SuperBlob length past the signature", patched(blob + 4, ff)},
        {"fat header with a huge count", be32(0xcafebabe) + be32(0xffffffff)},
        {"fat entry past the end", be32(0xcafebabf) + be32(1) + std::string(32, '\xff')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = codeSignatureFromImage(c.image);
        if (s) {
            EXPECT_LE(s->identifier.size(), c.image.size());
            EXPECT_LE(s->applicationGroups.size(), 64u);
        }
    }
    // The directory's strings must end inside it: an identifier running off the end is none.
    std::string unterminated = valid;
    unterminated.resize(unterminated.find("com.acme.notes") + 6);
    const auto s = codeSignatureFromImage(unterminated);
    EXPECT_TRUE(!s || s->identifier.empty());
}

}  // namespace
}  // namespace vendrel::platform
