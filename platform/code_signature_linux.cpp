// The Mach-O and code-signature formats are read here byte by byte, the same on every host:
// Mach-O headers are little-endian on every Mac, universal ("fat") headers and every blob of
// the signature big-endian.
//
//   Mach-O header, load commands -> LC_CODE_SIGNATURE (dataoff, datasize)
//   SuperBlob 0xfade0cc0: length, count, {type, offset}[count]
//     CodeDirectory 0xfade0c02: identOffset at 20, teamOffset at 48 (version >= 0x20200)
//     entitlements  0xfade7171: an XML property list
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/code_signature.h"
#include "platform/paths.h"
#include "platform/plist.h"

namespace vendrel::platform {
namespace {

constexpr uint32_t kMachMagic32 = 0xfeedface;
constexpr uint32_t kMachMagic64 = 0xfeedfacf;
constexpr uint32_t kFatMagic = 0xcafebabe;
constexpr uint32_t kFatMagic64 = 0xcafebabf;
constexpr uint32_t kLoadCodeSignature = 0x1d;
constexpr uint32_t kSuperBlobMagic = 0xfade0cc0;
constexpr uint32_t kCodeDirectoryMagic = 0xfade0c02;
constexpr uint32_t kEntitlementsMagic = 0xfade7171;
constexpr uint32_t kCodeDirectoryWithTeam = 0x20200;
constexpr uint32_t kMaxFatArchitectures = 32;
constexpr uint32_t kMaxBlobs = 64;
constexpr size_t kMaxIdentifierBytes = 1024;
constexpr size_t kMaxGroups = 64;

uint32_t le32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

uint32_t be32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

uint64_t be64(std::string_view b, size_t at) {
    return (uint64_t(be32(b, at)) << 32) | be32(b, at + 4);
}

// A NUL-terminated string at `offset` inside `blob`, or empty when it runs past the blob or
// past kMaxIdentifierBytes.
std::string cString(std::string_view blob, uint64_t offset) {
    if (offset == 0 || offset >= blob.size())
        return {};
    const std::string_view rest = blob.substr(offset, kMaxIdentifierBytes + 1);
    const size_t end = rest.find('\0');
    if (end == std::string_view::npos)
        return {};
    return std::string(rest.substr(0, end));
}

bool isPrintable(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

void readCodeDirectory(std::string_view blob, CodeSignature& out) {
    if (blob.size() < 28)
        return;
    out.identifier = cString(blob, be32(blob, 20));
    if (be32(blob, 8) >= kCodeDirectoryWithTeam && blob.size() >= 52)
        out.teamIdentifier = cString(blob, be32(blob, 48));
    if (!isPrintable(out.identifier))
        out.identifier.clear();
    if (!isPrintable(out.teamIdentifier))
        out.teamIdentifier.clear();
}

void readEntitlements(std::string_view blob, CodeSignature& out) {
    if (blob.size() <= 8)
        return;
    const auto value = plist::parse(blob.substr(8));
    const auto* dict = value ? value->dictionary() : nullptr;
    if (!dict)
        return;
    const auto* groups = plist::valueForKey(*dict, "com.apple.security.application-groups");
    const auto* list = groups ? groups->array() : nullptr;
    if (!list)
        return;
    for (const auto& group : *list) {
        const auto* s = group.string();
        if (s && !s->empty() && s->size() <= kMaxIdentifierBytes && isPrintable(*s) &&
            out.applicationGroups.size() < kMaxGroups)
            out.applicationGroups.push_back(*s);
    }
}

// The SuperBlob: each index entry names a blob by its offset; a blob's own length must lie
// inside the SuperBlob's.
std::optional<CodeSignature> readSuperBlob(std::string_view sig) {
    if (sig.size() < 12 || be32(sig, 0) != kSuperBlobMagic)
        return std::nullopt;
    const uint64_t length = std::min<uint64_t>(be32(sig, 4), sig.size());
    sig = sig.substr(0, length);
    const uint32_t count = be32(sig, 8);
    if (count > kMaxBlobs || 12 + uint64_t(count) * 8 > sig.size())
        return std::nullopt;
    CodeSignature out;
    bool directory = false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t offset = be32(sig, 12 + size_t(i) * 8 + 4);
        if (offset > sig.size() || sig.size() - offset < 8)
            continue;
        const uint32_t magic = be32(sig, offset);
        const uint64_t blobLength = be32(sig, offset + 4);
        if (blobLength < 8 || blobLength > sig.size() - offset)
            continue;
        const std::string_view blob = sig.substr(offset, blobLength);
        // The first CodeDirectory is the primary one; alternates repeat its identifiers.
        if (magic == kCodeDirectoryMagic && !directory) {
            readCodeDirectory(blob, out);
            directory = true;
        } else if (magic == kEntitlementsMagic && out.applicationGroups.empty()) {
            readEntitlements(blob, out);
        }
    }
    if (!directory)
        return std::nullopt;
    return out;
}

// A thin Mach-O image at `base`: its LC_CODE_SIGNATURE, then the signature it points to.
std::optional<CodeSignature> readThin(const ByteReader& read, uint64_t base, uint64_t limit) {
    const std::string header = read(base, 32);
    if (header.size() < 28)
        return std::nullopt;
    const uint32_t magic = le32(header, 0);
    if (magic != kMachMagic32 && magic != kMachMagic64)
        return std::nullopt;
    const uint64_t headerSize = magic == kMachMagic64 ? 32 : 28;
    const uint32_t commands = le32(header, 16);
    const uint64_t commandBytes = le32(header, 20);
    if (commandBytes > kMaxSignatureHeaderBytes)
        return std::nullopt;
    const std::string cmds = read(base + headerSize, commandBytes);
    if (cmds.size() < commandBytes)
        return std::nullopt;
    uint64_t at = 0;
    for (uint32_t i = 0; i < commands && at + 8 <= cmds.size(); ++i) {
        const uint32_t cmd = le32(cmds, at);
        const uint32_t cmdSize = le32(cmds, at + 4);
        if (cmdSize < 8 || cmdSize > cmds.size() - at)
            return std::nullopt;
        if (cmd == kLoadCodeSignature && cmdSize >= 16) {
            const uint64_t offset = le32(cmds, at + 8);
            const uint64_t size = le32(cmds, at + 12);
            if (size < 12 || size > kMaxSignatureBytes || offset > limit || size > limit - offset)
                return std::nullopt;
            return readSuperBlob(read(base + offset, size));
        }
        at += cmdSize;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CodeSignature> codeSignatureOf(const ByteReader& read) {
    const std::string head = read(0, 8);
    if (head.size() < 8)
        return std::nullopt;
    const uint32_t magic = be32(head, 0);
    if (magic != kFatMagic && magic != kFatMagic64)
        return readThin(read, 0, UINT64_MAX / 2);
    // Universal: the architectures' images, each at its offset.
    const uint32_t count = be32(head, 4);
    if (count == 0 || count > kMaxFatArchitectures)
        return std::nullopt;
    const uint64_t entrySize = magic == kFatMagic64 ? 32 : 20;
    const std::string table = read(8, count * entrySize);
    if (table.size() < count * entrySize)
        return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = size_t(i * entrySize);
        const uint64_t offset = magic == kFatMagic64 ? be64(table, at + 8) : be32(table, at + 8);
        const uint64_t size = magic == kFatMagic64 ? be64(table, at + 16) : be32(table, at + 12);
        if (offset > UINT64_MAX / 4 || size > UINT64_MAX / 4)
            continue;
        if (auto signature = readThin(read, offset, size))
            return signature;
    }
    return std::nullopt;
}

std::optional<CodeSignature> codeSignatureFromImage(std::string_view image) {
    return codeSignatureOf([image](uint64_t offset, uint64_t size) {
        if (offset >= image.size())
            return std::string();
        return std::string(image.substr(offset, size));
    });
}

std::optional<CodeSignature> codeSignatureOfFile(std::string_view logicalPath) {
    // Non-blocking, so that a FIFO in place of an executable cannot stall the caller.
    const int fd =
        ::open(toHost(logicalPath).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    auto signature = codeSignatureOf([fd](uint64_t offset, uint64_t size) {
        std::string out;
        if (size > kMaxSignatureBytes || offset > uint64_t(INT64_MAX))
            return out;
        out.resize(size);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, out.data() + got, size - got, off_t(offset + got));
            if (n <= 0)
                break;
            got += size_t(n);
        }
        out.resize(got);
        return out;
    });
    ::close(fd);
    return signature;
}

}  // namespace vendrel::platform
