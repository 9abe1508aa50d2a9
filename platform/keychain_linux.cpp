#include "platform/keychain.h"

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"

namespace vendrel::platform::keychain {
namespace {

constexpr std::string_view kFormat = "Vendrel keychain 1";

const char* classKey(ItemClass c) {
    return c == ItemClass::Internet ? "inet" : "genp";
}

std::optional<std::string> stringAt(const plist::Dictionary& d, std::string_view key) {
    const plist::Value* v = plist::valueForKey(d, key);
    if (!v)
        return std::string();
    if (const std::string* s = v->string())
        return *s;
    return std::nullopt;  // present with another type: not ours
}

}  // namespace

std::string_view toString(ItemClass c) {
    return classKey(c);
}

std::string keychainPath(std::string_view home) {
    return appendPathComponent(home, kKeychainFile);
}

std::optional<std::vector<Item>> parse(std::string_view bytes) {
    const auto root = plist::parse(bytes);
    const plist::Dictionary* top = root ? root->dictionary() : nullptr;
    if (!top)
        return std::nullopt;
    const std::string* format = plist::stringForKey(*top, "Format");
    const plist::Value* items = plist::valueForKey(*top, "Items");
    if (!format || *format != kFormat || !items || !items->array())
        return std::nullopt;
    std::vector<Item> out;
    for (const plist::Value& entry : *items->array()) {
        const plist::Dictionary* d = entry.dictionary();
        if (!d)
            return std::nullopt;
        Item item;
        const std::string* itemClass = plist::stringForKey(*d, "Class");
        if (!itemClass || (*itemClass != "genp" && *itemClass != "inet"))
            return std::nullopt;
        item.attributes.itemClass = *itemClass == "inet" ? ItemClass::Internet : ItemClass::Generic;
        auto service = stringAt(*d, "Service");
        auto account = stringAt(*d, "Account");
        auto label = stringAt(*d, "Label");
        auto group = stringAt(*d, "AccessGroup");
        if (!service || service->empty() || !account || !label || !group)
            return std::nullopt;
        item.attributes.service = std::move(*service);
        item.attributes.account = std::move(*account);
        item.attributes.label = std::move(*label);
        item.attributes.accessGroup = std::move(*group);
        if (const plist::Value* trusted = plist::valueForKey(*d, "TrustedApplications")) {
            if (!trusted->array())
                return std::nullopt;
            for (const plist::Value& app : *trusted->array()) {
                if (!app.string())
                    return std::nullopt;
                item.attributes.trustedApplications.push_back(*app.string());
            }
        }
        const plist::Value* secret = plist::valueForKey(*d, "Secret");
        const auto* data = secret ? std::get_if<plist::Data>(&secret->v) : nullptr;
        if (!data)
            return std::nullopt;
        item.secret = data->bytes;
        out.push_back(std::move(item));
    }
    return out;
}

std::string serialize(const std::vector<Item>& items) {
    plist::Array array;
    for (const Item& item : items) {
        plist::Array trusted;
        for (const auto& app : item.attributes.trustedApplications)
            trusted.emplace_back(app);
        plist::Dictionary d{
            {"Class", classKey(item.attributes.itemClass)}, {"Service", item.attributes.service},
            {"Account", item.attributes.account},           {"Label", item.attributes.label},
            {"AccessGroup", item.attributes.accessGroup},   {"Secret", plist::Data{item.secret}},
        };
        if (!trusted.empty())
            d.emplace("TrustedApplications", std::move(trusted));
        array.emplace_back(std::move(d));
    }
    return plist::toXml(plist::Dictionary{{"Format", std::string(kFormat)}, {"Items", array}});
}

Contents read(std::string_view home, std::optional<uint32_t> owner) {
    Contents out;
    const std::string path = keychainPath(home);
    if (fs::linkAmongParents(path)) {
        out.problem = "a folder above it is a symbolic link";
        return out;
    }
    const auto attributes = fs::attributesOfItem(path);
    if (!attributes)
        return out;
    out.exists = true;
    if (attributes->type == fs::FileType::SymbolicLink) {
        out.problem = "it is a symbolic link";
        return out;
    }
    if (attributes->type != fs::FileType::Regular) {
        out.problem = "it is not a regular file";
        return out;
    }
    if (owner && attributes->uid != *owner) {
        out.problem = "it belongs to another user (uid " + std::to_string(attributes->uid) + ")";
        return out;
    }
    const auto bytes = fs::readFile(path, plist::kMaxPlistBytes);
    if (!bytes) {
        out.problem = "it cannot be read";
        return out;
    }
    auto items = parse(*bytes);
    if (!items) {
        out.problem = "it is not a keychain this system can read";
        return out;
    }
    out.items = std::move(*items);
    return out;
}

bool write(std::string_view home, const std::vector<Item>& items) {
    const std::string folder = appendPathComponent(home, "Library/Keychains");
    if (!fs::isDirectory(folder)) {
        fs::createDirectoriesNoFollow(deletingLastPathComponent(folder));
        if (!fs::createDirectoryExclusively(folder, 0700))
            return false;
    }
    const std::string bytes = serialize(items);
    return !bytes.empty() && fs::writeFileAtomically(keychainPath(home), bytes, 0600);
}

bool matches(const Attributes& item, ItemClass itemClass, std::string_view service,
             std::optional<std::string_view> account) {
    return item.itemClass == itemClass && item.service == service &&
           (!account || item.account == *account);
}

AddResult addItem(std::string_view home, const Item& item, std::optional<uint32_t> owner,
                  std::string* problem) {
    Contents contents = read(home, owner);
    if (contents.problem) {
        if (problem)
            *problem = *contents.problem;
        return AddResult::Refused;
    }
    for (const Item& existing : contents.items)
        if (matches(existing.attributes, item.attributes.itemClass, item.attributes.service,
                    item.attributes.account))
            return AddResult::AlreadyThere;
    contents.items.push_back(item);
    if (!write(home, contents.items)) {
        if (problem)
            *problem = "the keychain could not be written";
        return AddResult::Refused;
    }
    return AddResult::Added;
}

}  // namespace vendrel::platform::keychain
