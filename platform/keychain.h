// The user's keychain: saved passwords (generic passwords, which applications keep under a
// service name, and internet passwords, kept under a server).
//
// On a Mac this is the Security framework's store. Here it is a small file of our own in the
// user's "~/Library/Keychains/" (kKeychainFile): an XML property list of the items, secrets
// included, written atomically and readable by its owner only (0600). The `security` stand-in
// (tools/privacy) keeps it with macOS's command syntax; Vendrel reads it to list an
// application's items and to keep a removed item for restore, and puts an item back with
// addItem.
//
// The file is input like any other: it is read with the property-list layer's limits, an
// item without a class and a service (or server) makes the whole file unreadable rather than
// half-read, and nothing is ever written over a file that could not be read, is a link, or
// belongs to another user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::platform::keychain {

inline constexpr std::string_view kKeychainFile = "Library/Keychains/login.vendrel-keychain";

enum class ItemClass : uint8_t { Generic, Internet };
std::string_view toString(ItemClass c);  // "genp", "inet", as `security` prints them

// What an item says about itself; never its secret.
struct Attributes {
    ItemClass itemClass = ItemClass::Generic;
    std::string service;  // a generic password's service, an internet password's server
    std::string account;
    std::string label;
    std::string accessGroup;
    std::vector<std::string> trustedApplications;  // paths given with -T
    bool operator==(const Attributes&) const = default;
};

struct Item {
    Attributes attributes;
    std::string secret;
    bool operator==(const Item&) const = default;
};

// The keychain of the home at `home` (logical).
std::string keychainPath(std::string_view home);

struct Contents {
    std::vector<Item> items;
    bool exists = false;
    std::optional<std::string> problem;  // why it was not read (then `items` is empty)
};

// The keychain's items. `owner`: the uid the file must belong to (nullopt: any). A missing
// file is an empty keychain.
Contents read(std::string_view home, std::optional<uint32_t> owner);
// The items in the stored form; nullopt when the bytes are not a keychain of ours.
std::optional<std::vector<Item>> parse(std::string_view bytes);
std::string serialize(const std::vector<Item>& items);
// Writes the items atomically, owner-only, creating "~/Library/Keychains" (0700) when needed.
bool write(std::string_view home, const std::vector<Item>& items);

// Whether `item` is the one a find or delete with these values names: same class and service,
// and the account when one is given.
bool matches(const Attributes& item, ItemClass itemClass, std::string_view service,
             std::optional<std::string_view> account);

enum class AddResult : uint8_t { Added, AlreadyThere, Refused };
// Adds `item` unless an item of its class, service and account is there already (then
// nothing changes). Refused: the keychain could not be read or written (`problem` says why).
AddResult addItem(std::string_view home, const Item& item, std::optional<uint32_t> owner,
                  std::string* problem = nullptr);

}  // namespace vendrel::platform::keychain
