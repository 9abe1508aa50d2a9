// What an executable's code signature says about whose it is: the developer's team
// identifier, the signing identifier, and the application groups its entitlements claim.
// An uninstaller needs these to find the data an application keeps under its team or group
// ("~/Library/Group Containers/ABCDE12345.com.foo.shared", "group.com.foo") rather than under
// its bundle identifier.
//
// This reads the signature; it does not verify it. A signature blob sits in a file anyone may
// have altered and is hostile input: every offset and length is checked against the bytes
// actually read, at most kMaxSignatureHeaderBytes of headers and kMaxSignatureBytes of
// signature are read, and anything malformed is "no signature", never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::platform {

inline constexpr uint64_t kMaxSignatureHeaderBytes = 256u * 1024;
inline constexpr uint64_t kMaxSignatureBytes = 4u * 1024 * 1024;

struct CodeSignature {
    std::string identifier;      // the signing identifier (as a rule the bundle identifier)
    std::string teamIdentifier;  // empty for ad-hoc and unsigned code
    std::vector<std::string> applicationGroups;  // "com.apple.security.application-groups"
    bool operator==(const CodeSignature&) const = default;
};

// The signature of a Mach-O image (thin, or universal: the first architecture that carries
// one), given as a reader of `size` bytes at `offset` that returns fewer (or none) past the
// end. Nullopt when the image carries no readable signature.
using ByteReader = std::function<std::string(uint64_t offset, uint64_t size)>;
std::optional<CodeSignature> codeSignatureOf(const ByteReader& read);
// The same for an image held in memory.
std::optional<CodeSignature> codeSignatureFromImage(std::string_view image);
// The same for a file (logical path); links are not followed.
std::optional<CodeSignature> codeSignatureOfFile(std::string_view logicalPath);

}  // namespace vendrel::platform
