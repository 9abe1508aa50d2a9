// Receipts read from the volume's receipts folder through the file layer: the same files
// and the same meaning as on a Mac, so this is also what a Mac build reads.
#include <algorithm>
#include <set>

#include "platform/fs.h"
#include "platform/package_receipts.h"
#include "platform/plist.h"

namespace vendrel::platform::receipts {
namespace {

constexpr std::string_view kPlistSuffix = ".plist";
constexpr std::string_view kBomSuffix = ".bom";

bool usableId(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

// "/" + the prefix's components, or nullopt for a "." or ".." component.
std::optional<std::string> prefixFolder(std::string_view prefix) {
    std::string out;
    while (!prefix.empty()) {
        const size_t slash = prefix.find('/');
        const std::string_view part = prefix.substr(0, slash);
        prefix = slash == std::string_view::npos ? std::string_view() : prefix.substr(slash + 1);
        if (part.empty())
            continue;
        if (part == "." || part == ".." || part.find('\0') != std::string_view::npos)
            return std::nullopt;
        out += "/";
        out += part;
    }
    return out.empty() ? std::string("/") : out;
}

}  // namespace

std::string receiptPlistPath(std::string_view packageId) {
    return std::string(kReceiptsFolder) + "/" + std::string(packageId) + std::string(kPlistSuffix);
}

std::string receiptBomPath(std::string_view packageId) {
    return std::string(kReceiptsFolder) + "/" + std::string(packageId) + std::string(kBomSuffix);
}

std::vector<std::string> receiptIds() {
    const fs::Folder folder(kReceiptsFolder);
    if (!folder.isOpen())
        return {};
    const std::vector<std::string> names = folder.contents();
    const std::set<std::string_view> present(names.begin(), names.end());
    std::vector<std::string> ids;
    for (const std::string& name : names) {
        if (!name.ends_with(kPlistSuffix))
            continue;
        const std::string id = name.substr(0, name.size() - kPlistSuffix.size());
        if (usableId(id) && present.contains(id + std::string(kBomSuffix)))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<Receipt> readReceipt(std::string_view packageId) {
    if (!usableId(packageId))
        return std::nullopt;
    const std::optional<plist::Dictionary> d = plist::readDictionary(receiptPlistPath(packageId));
    if (!d)
        return std::nullopt;
    const std::string* id = plist::stringForKey(*d, "PackageIdentifier");
    if (!id || *id != packageId)
        return std::nullopt;
    Receipt receipt;
    receipt.packageId = *id;
    if (const std::string* version = plist::stringForKey(*d, "PackageVersion"))
        receipt.version = *version;
    if (const std::string* prefix = plist::stringForKey(*d, "InstallPrefixPath")) {
        std::optional<std::string> folder = prefixFolder(*prefix);
        if (!folder)
            return std::nullopt;
        receipt.installPrefix = std::move(*folder);
    }
    if (const plist::Value* date = plist::valueForKey(*d, "InstallDate")) {
        if (const auto* when = std::get_if<plist::Date>(&date->v))
            receipt.installDate = when->time;
    }
    return receipt;
}

std::optional<std::vector<PayloadEntry>> readPayload(const Receipt& receipt) {
    if (!usableId(receipt.packageId))
        return std::nullopt;
    const std::optional<std::string> folder = prefixFolder(receipt.installPrefix);
    if (!folder)
        return std::nullopt;
    const std::optional<std::string> bytes =
        fs::readFile(receiptBomPath(receipt.packageId), kMaxBomBytes);
    if (!bytes)
        return std::nullopt;
    std::optional<std::vector<PayloadEntry>> entries = parseBom(*bytes);
    if (!entries)
        return std::nullopt;
    const std::string base = *folder == "/" ? std::string() : *folder;
    for (PayloadEntry& entry : *entries)
        entry.path = base + "/" + entry.path;
    return entries;
}

bool writeReceipt(const Receipt& receipt, const std::vector<PayloadEntry>& entries) {
    if (!usableId(receipt.packageId) || !fs::createDirectories(kReceiptsFolder))
        return false;
    plist::Dictionary d{{"PackageIdentifier", receipt.packageId},
                        {"PackageVersion", receipt.version},
                        {"InstallPrefixPath", receipt.installPrefix},
                        {"InstallProcessName", "installer"}};
    if (receipt.installDate)
        d["InstallDate"] = plist::Date{*receipt.installDate};
    return plist::writeXmlFile(receiptPlistPath(receipt.packageId), d) &&
           fs::writeFileAtomically(receiptBomPath(receipt.packageId), toBom(entries));
}

}  // namespace vendrel::platform::receipts
