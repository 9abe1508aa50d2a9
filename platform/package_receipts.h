// Installer package receipts: what "/usr/sbin/pkgutil --pkgs / --pkg-info / --files" reads.
//
// For every package it installed, the macOS installer leaves two files in
// "/private/var/db/receipts": "<id>.plist" (the package's identifier, version, install prefix
// and date) and "<id>.bom", a bill of materials in Apple's BOMStore format listing every file,
// folder and link of the payload relative to the install prefix.
//
// Both files are untrusted: the plist is read with the property-list reader's limits, and a
// bom over kMaxBomBytes, truncated, with blocks outside the file, a tree that loops, more than
// kMaxBomEntries entries, a path deeper than kMaxBomPathDepth components or longer than
// kMaxBomPathBytes, or any path component that is empty, ".", ".." or holds a "/", reads as
// absent as a whole: a payload is used entirely or not at all, so a hostile bom can never name
// a path outside its install prefix and never makes a caller act on part of a list.
//
// The BOMStore layout (big-endian): a 512-byte header ("BOMStore", version 1, the block
// table's and the named blocks' offset and length); a block table (count, then offset and
// length per block, block 0 being null); named blocks ("Paths", "BomInfo", "HLIndex",
// "VIndex", "Size64"; each a block index, a one-byte length and the name). "Paths" is a tree:
// "tree", version, root node, node size, entry count; nodes are leaves (flag 1) chained by
// their next link, or inner nodes (flag 0) whose first entry leads to the leftmost child. A
// leaf entry is two block indices: the key (entry number, metadata block whose first byte is
// the type: 1 file, 2 folder, 3 link, 4 device) and the value (parent's entry number, 0 for
// none, and the component's NUL-terminated name). The first entry is "." — the prefix itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::platform::receipts {

inline constexpr std::string_view kReceiptsFolder = "/private/var/db/receipts";

inline constexpr uint64_t kMaxBomBytes = 64u * 1024 * 1024;
inline constexpr uint32_t kMaxBomEntries = 1'000'000;
inline constexpr int kMaxBomPathDepth = 256;
inline constexpr size_t kMaxBomPathBytes = 1024;  // macOS's PATH_MAX

enum class EntryType { File, Folder, Link, Device };

struct PayloadEntry {
    std::string path;  // relative to the install prefix: "Applications/Foo.app/Contents"
    EntryType type = EntryType::File;
    bool operator==(const PayloadEntry&) const = default;
};

struct Receipt {
    std::string packageId;  // "com.foo.pkg.app"
    std::string version;
    // Logical folder the payload's paths are relative to: "/" + the receipt's
    // "InstallPrefixPath" without its slashes ("/" when absent).
    std::string installPrefix = "/";
    std::optional<std::chrono::system_clock::time_point> installDate;
};

// The payload of a bom in the order the file lists it (parents before their contents in
// every bom the installer writes). The root entry "." is not listed. nullopt for anything
// the header describes as refused.
std::optional<std::vector<PayloadEntry>> parseBom(std::string_view bytes);

// The names of the payload's entries (path components, "." included), without joining them
// into paths: a quick look at whether a bom can list a path at all before reading it whole.
// Views into `bytes`; nullopt where parseBom would read the tree as refused (a bom whose names
// are fine but whose paths are not still gives its names).
std::optional<std::vector<std::string_view>> bomNames(std::string_view bytes);

// A bom for `entries` as the installer writes one: every parent folder of an entry is listed
// (as a folder) before it, leaves of at most `entriesPerLeaf` entries chained under an inner
// node when there are several, plus empty "BomInfo", "HLIndex", "VIndex" and "Size64" blocks.
// Used to lay out volumes (the demo, tests, benchmarks); parseBom reads it back.
std::string toBom(const std::vector<PayloadEntry>& entries, uint32_t entriesPerLeaf = 256);

// The identifiers of the receipts on the volume: every "<id>.plist" of the receipts folder
// whose "<id>.bom" is there too, sorted. An identifier is never empty, ".", ".." and never
// holds a "/".
std::vector<std::string> receiptIds();

// The logical paths of a receipt's two files.
std::string receiptPlistPath(std::string_view packageId);
std::string receiptBomPath(std::string_view packageId);

// The receipt's plist. nullopt when it is missing or refused, when it names another
// identifier than its file name, or when its install prefix has a "." or ".." component
// (empty components, as in "/" or "Applications/", are ignored).
std::optional<Receipt> readReceipt(std::string_view packageId);

// The payload's paths made logical (installPrefix + "/" + entry path), nullopt when the bom
// is missing or refused.
std::optional<std::vector<PayloadEntry>> readPayload(const Receipt& receipt);

// What the installer leaves: "<id>.plist" (XML) and "<id>.bom" in the receipts folder
// (created when missing). For laying out volumes; false when a write fails.
bool writeReceipt(const Receipt& receipt, const std::vector<PayloadEntry>& entries);

}  // namespace vendrel::platform::receipts
