// Signed Mach-O images for tests, the fixture and the fuzz corpus: a 64-bit thin executable
// whose LC_CODE_SIGNATURE points at a SuperBlob holding a CodeDirectory (signing identifier,
// team identifier) and, when groups are given, an entitlements blob with
// "com.apple.security.application-groups". Header-only and free of GoogleTest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vendrel::test {

namespace macho_detail {

inline void putLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline void putBe32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace macho_detail

// The code signature SuperBlob alone.
inline std::string signatureBlob(const std::string& identifier, const std::string& team,
                                 const std::vector<std::string>& groups) {
    using namespace macho_detail;
    std::string directory;
    const uint32_t identOffset = 52;
    const uint32_t teamOffset = team.empty() ? 0 : identOffset + uint32_t(identifier.size()) + 1;
    const uint32_t directoryLength = identOffset + uint32_t(identifier.size()) + 1 +
                                     (team.empty() ? 0 : uint32_t(team.size()) + 1);
    putBe32(directory, 0xfade0c02);
    putBe32(directory, directoryLength);
    putBe32(directory, 0x20400);          // version: has a team offset
    putBe32(directory, 0);                // flags
    putBe32(directory, directoryLength);  // hashOffset (no hashes)
    putBe32(directory, identOffset);
    putBe32(directory, 0);  // nSpecialSlots
    putBe32(directory, 0);  // nCodeSlots
    putBe32(directory, 0);  // codeLimit
    putBe32(directory, 0);  // hashSize, hashType, platform, pageSize
    putBe32(directory, 0);  // spare2
    putBe32(directory, 0);  // scatterOffset
    putBe32(directory, teamOffset);
    directory += identifier + '\0';
    if (!team.empty())
        directory += team + '\0';

    std::string entitlements;
    if (!groups.empty()) {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>com.apple.security.application-groups</key>\n\t<array>\n";
        for (const auto& g : groups)
            xml += "\t\t<string>" + g + "</string>\n";
        xml += "\t</array>\n</dict>\n</plist>\n";
        putBe32(entitlements, 0xfade7171);
        putBe32(entitlements, uint32_t(8 + xml.size()));
        entitlements += xml;
    }

    const uint32_t count = entitlements.empty() ? 1 : 2;
    const uint32_t first = 12 + 8 * count;
    std::string blob;
    putBe32(blob, 0xfade0cc0);
    putBe32(blob, first + uint32_t(directory.size() + entitlements.size()));
    putBe32(blob, count);
    putBe32(blob, 0);  // CodeDirectory slot
    putBe32(blob, first);
    if (!entitlements.empty()) {
        putBe32(blob, 5);  // entitlements slot
        putBe32(blob, first + uint32_t(directory.size()));
    }
    return blob + directory + entitlements;
}

// A thin 64-bit executable carrying that signature.
inline std::string signedMachO(const std::string& identifier, const std::string& team,
                               const std::vector<std::string>& groups = {}) {
    using namespace macho_detail;
    const std::string signature = signatureBlob(identifier, team, groups);
    std::string image;
    putLe32(image, 0xfeedfacf);  // MH_MAGIC_64
    putLe32(image, 0x01000007);  // x86-64
    putLe32(image, 3);
    putLe32(image, 2);   // executable
    putLe32(image, 1);   // one load command
    putLe32(image, 16);  // its size
    putLe32(image, 0);
    putLe32(image, 0);
    putLe32(image, 0x1d);  // LC_CODE_SIGNATURE
    putLe32(image, 16);
    putLe32(image, 48);  // dataoff: right after the commands
    putLe32(image, uint32_t(signature.size()));
    return image + signature;
}

}  // namespace vendrel::test
