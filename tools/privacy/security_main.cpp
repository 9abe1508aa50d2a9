// vendrel-security: "security" for the keychain of the volume in VENDREL_ROOT (the home in
// VENDREL_HOME; see platform/keychain.h for the file), with macOS's syntax:
//
//   vendrel-security add-generic-password -s SERVICE -a ACCOUNT [-l LABEL] [-G GROUP]
//                    [-T APP]... [-U] -w [PASSWORD]
//   vendrel-security find-generic-password [-s SERVICE] [-a ACCOUNT] [-g | -w]
//   vendrel-security delete-generic-password -s SERVICE [-a ACCOUNT]
//   and the same with -internet-password, where -s names the server.
//
// -w as the last option without a value reads the password from the first line of the
// standard input, so that it never appears in a process list. find prints the attributes as
// macOS does; the password only when asked (-g on standard error, -w alone on standard
// output). A missing item exits with 44, as on a Mac; an item that is already there, with 45.
// A keychain that cannot be read is never written over: the command fails with the reason.
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/keychain.h"
#include "platform/paths.h"

namespace keychain = vendrel::platform::keychain;

namespace {

constexpr int kUsage = 2;
constexpr int kNotFound = 44;
constexpr int kDuplicate = 45;

struct Command {
    std::string verb;  // "add", "find", "delete"
    keychain::ItemClass itemClass = keychain::ItemClass::Generic;
    std::map<char, std::string> values;
    std::vector<std::string> trusted;
    bool update = false;
    bool showPassword = false;  // -g
    bool passwordOnly = false;  // -w in find
    bool passwordFromInput = false;
};

std::optional<Command> parse(int argc, char** argv) {
    if (argc < 2)
        return std::nullopt;
    Command c;
    const std::string name = argv[1];
    for (const char* verb : {"add", "find", "delete"})
        for (const auto& [suffix, itemClass] :
             {std::pair{"-generic-password", keychain::ItemClass::Generic},
              std::pair{"-internet-password", keychain::ItemClass::Internet}})
            if (name == std::string(verb) + suffix) {
                c.verb = verb;
                c.itemClass = itemClass;
            }
    if (c.verb.empty())
        return std::nullopt;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option.size() != 2 || option[0] != '-')
            return std::nullopt;  // a keychain named on the line: only the user's is kept here
        const char letter = option[1];
        if (letter == 'U' && c.verb == "add") {
            c.update = true;
        } else if (letter == 'g' && c.verb == "find") {
            c.showPassword = true;
        } else if (letter == 'w' && c.verb == "find") {
            c.passwordOnly = true;
        } else if (letter == 'w' && c.verb == "add" && i + 1 == argc) {
            c.passwordFromInput = true;
        } else if (std::string("saldwrpPGT").find(letter) != std::string::npos && i + 1 < argc) {
            if (letter == 'T')
                c.trusted.emplace_back(argv[++i]);
            else
                c.values[letter] = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return c;
}

std::optional<std::string> value(const Command& c, char letter) {
    auto it = c.values.find(letter);
    return it == c.values.end() ? std::nullopt : std::optional(it->second);
}

// A value as macOS prints it: quoted, with its bytes kept.
std::string shown(const std::string& s) {
    return "\"" + s + "\"";
}

void print(const std::string& path, const keychain::Item& item) {
    const auto& a = item.attributes;
    std::cout << "keychain: " << shown(path) << "\n"
              << "version: 512\n"
              << "class: " << shown(std::string(keychain::toString(a.itemClass))) << "\n"
              << "attributes:\n"
              << "    0x00000007 <blob>=" << shown(a.label.empty() ? a.service : a.label) << "\n"
              << "    \"acct\"<blob>=" << shown(a.account) << "\n"
              << "    \"agrp\"<blob>=" << (a.accessGroup.empty() ? "<NULL>" : shown(a.accessGroup))
              << "\n"
              << "    \"" << (a.itemClass == keychain::ItemClass::Internet ? "srvr" : "svce")
              << "\"<blob>=" << shown(a.service) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const auto command = parse(argc, argv);
    if (!command) {
        std::cerr
            << "usage: vendrel-security add-generic-password -s SERVICE -a ACCOUNT [-l LABEL] "
               "[-T APP]... [-U] -w [PASSWORD]\n"
               "       vendrel-security find-generic-password [-s SERVICE] [-a ACCOUNT] "
               "[-g | -w]\n"
               "       vendrel-security delete-generic-password -s SERVICE [-a ACCOUNT]\n"
               "       (and the -internet-password forms, -s naming the server)\n";
        return kUsage;
    }
    const Command& c = *command;
    const std::string home = vendrel::platform::homeDirectory();
    const auto homeAttributes = vendrel::platform::fs::attributesOfItem(home);
    const std::optional<uint32_t> owner =
        homeAttributes ? std::optional<uint32_t>(homeAttributes->uid) : std::nullopt;
    const std::string path = keychain::keychainPath(home);
    keychain::Contents contents = keychain::read(home, owner);
    if (contents.problem) {
        std::cerr << "security: " << path << " is left alone: " << *contents.problem << "\n";
        return 1;
    }
    const auto service = value(c, 's');
    const auto account = value(c, 'a');

    if (c.verb == "add") {
        std::optional<std::string> password = value(c, 'w');
        if (c.passwordFromInput) {
            std::string line;
            std::getline(std::cin, line);
            password = line;
        }
        if (!service || service->empty() || !password) {
            std::cerr << "security: add needs -s and -w\n";
            return kUsage;
        }
        keychain::Item item;
        item.attributes = {c.itemClass,
                           *service,
                           account.value_or(""),
                           value(c, 'l').value_or(""),
                           value(c, 'G').value_or(""),
                           c.trusted};
        item.secret = *password;
        auto& items = contents.items;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (keychain::matches(it->attributes, c.itemClass, *service, item.attributes.account)) {
                if (!c.update) {
                    std::cerr << "security: SecKeychainItemCreateFromContent (<default>): The "
                                 "specified item already exists in the keychain.\n";
                    return kDuplicate;
                }
                items.erase(it);
                break;
            }
        items.push_back(std::move(item));
    } else {
        if (c.verb == "delete" && (!service || service->empty())) {
            std::cerr << "security: delete needs -s\n";
            return kUsage;
        }
        auto& items = contents.items;
        auto found = items.end();
        for (auto it = items.begin(); it != items.end(); ++it)
            if ((!service || it->attributes.service == *service) &&
                it->attributes.itemClass == c.itemClass &&
                (!account || it->attributes.account == *account) &&
                (!value(c, 'l') || it->attributes.label == *value(c, 'l'))) {
                found = it;
                break;
            }
        if (found == items.end()) {
            std::cerr << "security: SecKeychainSearchCopyNext: The specified item could not be "
                         "found in the keychain.\n";
            return kNotFound;
        }
        if (c.verb == "find") {
            if (c.passwordOnly) {
                std::cout << found->secret << "\n";
            } else {
                print(path, *found);
                if (c.showPassword)
                    std::cerr << "password: " << shown(found->secret) << "\n";
            }
            return 0;
        }
        print(path, *found);
        std::cout << "password has been deleted.\n";
        items.erase(found);
    }
    if (!keychain::write(home, contents.items)) {
        std::cerr << "security: " << path << " could not be written\n";
        return 1;
    }
    return 0;
}
