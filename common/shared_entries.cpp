#include "common/shared_entries.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/identifier_family.h"
#include "common/leftover_match.h"
#include "common/removal_context.h"
#include "common/settings_entries.h"
#include "platform/fs.h"
#include "platform/keychain.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/privacy_db.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "platform/system_tools.h"
#include "platform/users.h"

namespace vendrel::shared_entries {
namespace plist = platform::plist;
namespace privacy = platform::privacy;
namespace keychain = platform::keychain;
namespace {

constexpr std::string_view kRootHome = "/private/var/root";

enum class What { Permission, Password, Setting, Unreadable };

// One entry of a shared store that belongs to the application, under its plan item's path.
struct Entry {
    std::string path;
    What what = What::Permission;
    plan::Kind kind = plan::Kind::Permission;
    std::string store;  // the database, the keychain's home, or the property list
    bool system = false;
    std::string evidence;
    std::string reason;  // set: it starts unchecked
    // A permission: every row of the service for the client.
    std::string service;
    std::string client;
    std::vector<privacy::Row> rows;
    // A password.
    keychain::Attributes attributes;
    // A settings entry.
    settings_entries::Group group;
};

std::optional<uint32_t> ownerOf(const std::string& path) {
    const auto attributes = platform::fs::attributesOfItem(path);
    return attributes ? std::optional<uint32_t>(attributes->uid) : std::nullopt;
}

std::string portable(const std::string& path, const std::string& home) {
    if (!home.empty() && platform::isWithin(path, home) && path != home)
        return "~" + path.substr(home.size());
    return path;
}

std::string authWords(int64_t value) {
    switch (value) {
        case 0:
            return "denied";
        case 2:
            return "allowed";
        case 3:
            return "limited";
        default:
            return "not decided";
    }
}

class Finder {
  public:
    // `everyEntry`: every entry of the stores under its item's path, whosever it is. A removal
    // looks up the plan's items among them: the plan decided what is the application's, and
    // by then the bundle (which says who its family is) may be in the Trash.
    Finder(const Source& source, bool judgeOthers, bool everyEntry = false)
        : source_(source),
          family_(leftovers::identifierFamilyOf(source.installPath)),
          judgeOthers_(judgeOthers),
          everyEntry_(everyEntry) {
        // The bundle's own identifier counts even when the bundle can no longer be read (a
        // plan for what a removed application left).
        if (!source.bundleId.empty() && !family_.identifier(source.bundleId) &&
            !leftovers::preparedIdentifier(source.bundleId).empty())
            family_.identifiers.insert(family_.identifiers.begin(),
                                       {source.bundleId, std::string(leftovers::kOwnIdentifier)});
    }

    std::vector<Entry> find() {
        permissions(platform::appendPathComponent(source_.userHome, privacy::kUserDatabase), false);
        permissions(std::string(privacy::kSystemDatabase), true);
        passwords();
        notifications();
        dock();
        return std::move(entries_);
    }

  private:
    // The evidence that `client` (a row's client) is the application's, or nullopt.
    std::optional<std::string> clientEvidence(const std::string& client, int64_t type) const {
        if (everyEntry_)
            return std::string();
        if (type == 1) {
            if (!source_.installPath.empty() &&
                platform::isWithin(platform::standardizePath(client), source_.installPath))
                return client == source_.installPath ? "the client is the application's bundle"
                                                     : "the client is a program inside the bundle";
            return std::nullopt;
        }
        if (const auto* member = family_.identifier(client))
            return "the client " + client + " is " + member->evidence;
        return std::nullopt;
    }

    bool claimedByOther(std::string_view entry, std::string_view matchedOn) const {
        return judgeOthers_ && source_.ownership &&
               source_.ownership->claimant(entry, matchedOn) != nullptr;
    }

    void unreadable(const std::string& path, plan::Kind kind, const std::string& store, bool system,
                    const std::string& why) {
        Entry e;
        e.path = path;
        e.what = What::Unreadable;
        e.kind = kind;
        e.store = store;
        e.system = system;
        e.evidence = "the application may have entries in it";
        e.reason = "left alone: " + portable(store, source_.userHome) + " is " + why;
        entries_.push_back(std::move(e));
    }

    void permissions(const std::string& database, bool system) {
        const std::optional<uint32_t> owner =
            system ? std::optional<uint32_t>(0u) : ownerOf(source_.userHome);
        const auto reading = privacy::readAccess(database, owner);
        const std::string scope =
            system ? "privacy permission for all users: " : "privacy permission: ";
        if (reading.problem) {
            if (reading.problem->why != privacy::Refusal::Missing)
                unreadable(scope.substr(0, scope.size() - 2) + " database", plan::Kind::Permission,
                           database, system, std::string(privacy::toString(reading.problem->why)));
            return;
        }
        std::map<std::pair<std::string, std::string>, size_t> byKey;
        for (const auto& row : reading.rows) {
            const std::string client = row.client();
            const auto evidence = clientEvidence(client, row.clientType());
            if (!evidence)
                continue;
            const auto key = std::pair(row.service(), client);
            if (auto it = byKey.find(key); it != byKey.end()) {
                entries_[it->second].rows.push_back(row);
                continue;
            }
            Entry e;
            e.path = scope + privacy::serviceTitle(row.service()) + ", " + client;
            e.what = What::Permission;
            e.kind = plan::Kind::Permission;
            e.store = database;
            e.system = system;
            e.evidence = authWords(row.authValue()) + "; " + *evidence;
            e.service = row.service();
            e.client = client;
            e.rows.push_back(row);
            byKey.emplace(key, entries_.size());
            entries_.push_back(std::move(e));
        }
    }

    // What of the item names the application, or nullopt.
    std::optional<std::string> passwordEvidence(const keychain::Attributes& a) const {
        if (everyEntry_)
            return std::string();
        const std::pair<const char*, const std::string*> fields[] = {
            {"service", &a.service},
            {"label", &a.label},
            {"account", &a.account},
            {"access group", &a.accessGroup}};
        for (const auto& [field, value] : fields) {
            if (value->empty())
                continue;
            for (const auto& group : family_.groups)
                if (platform::lowercaseString(*value) == platform::lowercaseString(group.value))
                    return std::string("its ") + field + " is " + group.evidence + " " +
                           group.value;
            for (const auto& member : family_.identifiers)
                if (leftovers::identifierMatches(*value, member.value) &&
                    !claimedByOther(*value, member.value))
                    return std::string("its ") + field + " names " + member.value + ", " +
                           member.evidence;
        }
        return std::nullopt;
    }

    void passwords() {
        const auto contents = keychain::read(source_.userHome, ownerOf(source_.userHome));
        if (contents.problem) {
            unreadable("saved passwords: keychain", plan::Kind::Password,
                       keychain::keychainPath(source_.userHome), false, *contents.problem);
            return;
        }
        std::set<std::string> listed;
        for (const auto& item : contents.items) {
            const auto evidence = passwordEvidence(item.attributes);
            if (!evidence)
                continue;
            Entry e;
            const bool internet = item.attributes.itemClass == keychain::ItemClass::Internet;
            e.path = std::string(internet ? "saved internet password: " : "saved password: ") +
                     item.attributes.service + ", account " + item.attributes.account;
            if (!listed.insert(e.path).second)
                continue;  // `security` names an item by class, service and account
            e.what = What::Password;
            e.kind = plan::Kind::Password;
            e.store = source_.userHome;
            e.evidence = *evidence;
            e.reason = "a saved password is the user's: it goes only when you check it";
            e.attributes = item.attributes;
            entries_.push_back(std::move(e));
        }
    }

    // A settings list: nullopt when it is missing; an unreadable one is named and left alone.
    std::optional<plist::Value> settingsList(const std::string& path, const char* name) {
        if (!platform::fs::attributesOfItem(path))
            return std::nullopt;
        if (platform::fs::isSymbolicLink(path) || platform::fs::linkAmongParents(path)) {
            unreadable(std::string(name), plan::Kind::Setting, path, false, "a symbolic link");
            return std::nullopt;
        }
        auto value = plist::readFile(path);
        if (!value || !value->dictionary()) {
            unreadable(std::string(name), plan::Kind::Setting, path, false,
                       "not a property list that can be read");
            return std::nullopt;
        }
        return value;
    }

    void notifications() {
        const std::string path =
            platform::appendPathComponent(source_.userHome, settings_entries::kNotificationsFile);
        const auto prefs = settingsList(path, "notification settings");
        if (!prefs)
            return;
        for (auto& group : settings_entries::notificationEntries(*prefs)) {
            const auto* member = family_.identifier(group.subject);
            if (!member && !everyEntry_)
                continue;
            Entry e;
            e.path = "notification settings: " + group.subject;
            e.what = What::Setting;
            e.kind = plan::Kind::Setting;
            e.store = path;
            e.evidence = member ? group.subject + " is " + member->evidence : std::string();
            e.group = std::move(group);
            entries_.push_back(std::move(e));
        }
    }

    void dock() {
        const std::string path =
            platform::appendPathComponent(source_.userHome, settings_entries::kDockFile);
        const auto list = settingsList(path, "Dock");
        if (!list || (source_.installPath.empty() && !everyEntry_))
            return;
        for (auto& group : settings_entries::dockTiles(*list)) {
            if (!everyEntry_ && !platform::isWithin(group.subject, source_.installPath))
                continue;
            Entry e;
            e.path = std::string(group.arrayKey == "persistent-apps" ? "Dock tile: "
                                                                     : "Dock tile (other): ") +
                     group.subject;
            e.what = What::Setting;
            e.kind = plan::Kind::Setting;
            e.store = path;
            e.evidence = group.subject == source_.installPath
                             ? "it opens the application"
                             : "it points into the application's bundle";
            e.group = std::move(group);
            entries_.push_back(std::move(e));
        }
    }

    const Source& source_;
    leftovers::IdentifierFamily family_;
    bool judgeOthers_;
    bool everyEntry_;
    std::vector<Entry> entries_;
};

// ---- The record of entries ----

plist::Value cellValue(const privacy::Cell& c) {
    switch (c.type) {
        case privacy::Cell::Type::Integer:
            return plist::Dictionary{{"Integer", c.integer}};
        case privacy::Cell::Type::Real:
            return plist::Dictionary{{"Real", c.real}};
        case privacy::Cell::Type::Text:
            return plist::Dictionary{{"Text", plist::Data{c.bytes}}};
        case privacy::Cell::Type::Blob:
            return plist::Dictionary{{"Blob", plist::Data{c.bytes}}};
        case privacy::Cell::Type::Null:
            break;
    }
    return plist::Dictionary{};
}

std::optional<privacy::Cell> cellFrom(const plist::Value& v) {
    const plist::Dictionary* d = v.dictionary();
    if (!d || d->size() > 1)
        return std::nullopt;
    privacy::Cell c;
    if (d->empty())
        return c;
    const auto& [type, value] = *d->begin();
    if (type == "Integer" && std::holds_alternative<int64_t>(value.v)) {
        c.type = privacy::Cell::Type::Integer;
        c.integer = std::get<int64_t>(value.v);
    } else if (type == "Real" && std::holds_alternative<double>(value.v)) {
        c.type = privacy::Cell::Type::Real;
        c.real = std::get<double>(value.v);
    } else if ((type == "Text" || type == "Blob") && std::holds_alternative<plist::Data>(value.v)) {
        c.type = type == "Text" ? privacy::Cell::Type::Text : privacy::Cell::Type::Blob;
        c.bytes = std::get<plist::Data>(value.v).bytes;
    } else {
        return std::nullopt;
    }
    return c;
}

struct Recorded {
    std::string path;
    std::string kind;  // "permission", "password", "setting"
    std::string store;
    bool done = false;
    // permission
    std::vector<privacy::Row> rows;
    // password
    keychain::Item item;
    // setting
    std::string arrayKey;
    std::vector<settings_entries::Group::Entry> entries;
};

plist::Value toValue(const Recorded& r) {
    plist::Dictionary d{{"Path", r.path}, {"Kind", r.kind}, {"Store", r.store}, {"Done", r.done}};
    if (r.kind == "permission") {
        plist::Array rows;
        for (const auto& row : r.rows) {
            plist::Array cells;
            for (const auto& [column, cell] : row.cells)
                cells.emplace_back(
                    plist::Dictionary{{"Column", column}, {"Value", cellValue(cell)}});
            rows.emplace_back(std::move(cells));
        }
        d.emplace("Rows", std::move(rows));
    } else if (r.kind == "password") {
        plist::Array trusted;
        for (const auto& app : r.item.attributes.trustedApplications)
            trusted.emplace_back(app);
        d.emplace("Class", std::string(keychain::toString(r.item.attributes.itemClass)));
        d.emplace("Service", r.item.attributes.service);
        d.emplace("Account", r.item.attributes.account);
        d.emplace("Label", r.item.attributes.label);
        d.emplace("AccessGroup", r.item.attributes.accessGroup);
        d.emplace("TrustedApplications", std::move(trusted));
        d.emplace("Secret", plist::Data{r.item.secret});
    } else {
        plist::Array entries;
        for (const auto& e : r.entries)
            entries.emplace_back(
                plist::Dictionary{{"Index", static_cast<int64_t>(e.index)}, {"Value", e.value}});
        d.emplace("Key", r.arrayKey);
        d.emplace("Entries", std::move(entries));
    }
    return d;
}

std::optional<Recorded> recordedFrom(const plist::Value& v) {
    const plist::Dictionary* d = v.dictionary();
    if (!d)
        return std::nullopt;
    Recorded r;
    const std::string* path = plist::stringForKey(*d, "Path");
    const std::string* kind = plist::stringForKey(*d, "Kind");
    const std::string* store = plist::stringForKey(*d, "Store");
    const plist::Value* done = plist::valueForKey(*d, "Done");
    if (!path || !kind || !store || !done || !std::holds_alternative<bool>(done->v))
        return std::nullopt;
    r.path = *path;
    r.kind = *kind;
    r.store = *store;
    r.done = std::get<bool>(done->v);
    if (r.kind == "permission") {
        const plist::Value* rows = plist::valueForKey(*d, "Rows");
        if (!rows || !rows->array())
            return std::nullopt;
        for (const auto& rowValue : *rows->array()) {
            if (!rowValue.array())
                return std::nullopt;
            privacy::Row row;
            for (const auto& cellEntry : *rowValue.array()) {
                const plist::Dictionary* c = cellEntry.dictionary();
                const std::string* column = c ? plist::stringForKey(*c, "Column") : nullptr;
                const plist::Value* value = c ? plist::valueForKey(*c, "Value") : nullptr;
                auto cell = value ? cellFrom(*value) : std::nullopt;
                if (!column || !cell)
                    return std::nullopt;
                row.cells.emplace_back(*column, std::move(*cell));
            }
            r.rows.push_back(std::move(row));
        }
    } else if (r.kind == "password") {
        const std::string* itemClass = plist::stringForKey(*d, "Class");
        const plist::Value* secret = plist::valueForKey(*d, "Secret");
        const plist::Value* trusted = plist::valueForKey(*d, "TrustedApplications");
        if (!itemClass || !secret || !std::holds_alternative<plist::Data>(secret->v))
            return std::nullopt;
        auto& a = r.item.attributes;
        a.itemClass =
            *itemClass == "inet" ? keychain::ItemClass::Internet : keychain::ItemClass::Generic;
        for (auto [key, field] :
             {std::pair{"Service", &a.service}, std::pair{"Account", &a.account},
              std::pair{"Label", &a.label}, std::pair{"AccessGroup", &a.accessGroup}}) {
            const std::string* s = plist::stringForKey(*d, key);
            if (!s)
                return std::nullopt;
            *field = *s;
        }
        if (trusted && trusted->array())
            for (const auto& app : *trusted->array())
                if (app.string())
                    a.trustedApplications.push_back(*app.string());
        r.item.secret = std::get<plist::Data>(secret->v).bytes;
    } else if (r.kind == "setting") {
        const std::string* key = plist::stringForKey(*d, "Key");
        const plist::Value* entries = plist::valueForKey(*d, "Entries");
        if (!key || !entries || !entries->array())
            return std::nullopt;
        r.arrayKey = *key;
        for (const auto& e : *entries->array()) {
            const plist::Dictionary* ed = e.dictionary();
            const plist::Value* index = ed ? plist::valueForKey(*ed, "Index") : nullptr;
            const plist::Value* value = ed ? plist::valueForKey(*ed, "Value") : nullptr;
            if (!index || !value || !std::holds_alternative<int64_t>(index->v) ||
                std::get<int64_t>(index->v) < 0)
                return std::nullopt;
            r.entries.push_back({static_cast<size_t>(std::get<int64_t>(index->v)), *value});
        }
    } else {
        return std::nullopt;
    }
    return r;
}

std::string recordPath(const std::string& home, const std::string& id) {
    return platform::appendPathComponent(platform::appendPathComponent(home, kRecordsFolder),
                                         id + ".plist");
}

// The record of one removal's entries in one home, rewritten whole before and after each act.
class Record {
  public:
    Record(std::string home, std::string id) : home_(std::move(home)), id_(std::move(id)) {}

    bool add(Recorded entry) {
        entries_.push_back(std::move(entry));
        return write();
    }
    bool markDone() {
        entries_.back().done = true;
        return write();
    }

  private:
    bool write() {
        bool ok = false;
        const auto owner = ownerOf(home_);
        // Root writing a user's record writes it as that user: the record is the user's, and
        // only the user may read it.
        platform::users::withFileAccessOf(owner.value_or(0), [&] {
            const std::string folder = platform::appendPathComponent(home_, kRecordsFolder);
            if (!platform::fs::isDirectory(folder)) {
                platform::fs::createDirectoriesNoFollow(
                    platform::deletingLastPathComponent(folder));
                platform::fs::createDirectoryExclusively(folder, 0700);
            }
            const auto attributes = platform::fs::attributesOfItem(folder);
            if (!attributes || attributes->type != platform::fs::FileType::Directory ||
                (attributes->mode & 077) != 0)
                return;  // a folder others may enter is not where a password goes
            plist::Array entries;
            for (const auto& e : entries_)
                entries.push_back(toValue(e));
            const std::string bytes = plist::toXml(plist::Dictionary{{"Entries", entries}});
            ok = !bytes.empty() &&
                 platform::fs::writeFileAtomically(recordPath(home_, id_), bytes, 0600);
        });
        return ok;
    }

    std::string home_;
    std::string id_;
    std::vector<Recorded> entries_;
};

outcome::Stayed stayed(const std::string& path, std::string detail) {
    return {path, outcome::StayReason::Failed, std::move(detail), {}};
}

class Removal {
  public:
    Removal(const plan::Plan& plan, RemovalContext& context, const std::string& recordId)
        : plan_(plan), context_(context), recordId_(recordId) {}

    Results run(const std::function<bool(const plan::Item&)>& takes) {
        std::vector<const plan::Item*> chosen;
        for (const auto& item : plan_.items)
            if (isEntry(item) && takes(item))
                chosen.push_back(&item);
        if (chosen.empty())
            return {};
        // The stores as they are now, read again: what the plan saw may have changed, and the
        // plan's items name entries, not where they are.
        Source source{plan_.installPath, plan_.bundleId, context_.userHome, nullptr};
        std::map<std::string, Entry> entries;
        for (auto& e : Finder(source, /*judgeOthers=*/false, /*everyEntry=*/true).find())
            entries.emplace(e.path, std::move(e));
        for (const plan::Item* item : chosen) {
            auto it = entries.find(item->path);
            if (it == entries.end()) {
                // Gone already (reset by the user, or by an earlier removal): nothing to do.
                results_.removed.push_back({item->path, outcome::Destination::Deleted, {}});
                continue;
            }
            const Entry& e = it->second;
            if (e.what == What::Unreadable) {
                results_.left.push_back(stayed(item->path, e.reason));
                continue;
            }
            if (context_.dryRun) {
                results_.removed.push_back({item->path, outcome::Destination::Recorded, {}});
                continue;
            }
            switch (e.what) {
                case What::Permission:
                    permission(e);
                    break;
                case What::Password:
                    password(e);
                    break;
                case What::Setting:
                    setting(e);
                    break;
                case What::Unreadable:
                    break;
            }
        }
        return std::move(results_);
    }

  private:
    Record* recordFor(bool system) {
        if (recordId_.empty())
            return nullptr;
        auto& slot = system ? systemRecord_ : userRecord_;
        if (!slot)
            slot.emplace(system ? std::string(kRootHome) : context_.userHome, recordId_);
        return &*slot;
    }

    // Records `r` before the act; false when the record could not be written, and then
    // nothing is done: what cannot be put back does not go.
    bool recordFirst(bool system, Recorded r, const std::string& path) {
        Record* record = recordFor(system);
        if (!record)
            return true;
        if (record->add(std::move(r)))
            return true;
        results_.left.push_back(stayed(path, "the record for restore could not be written"));
        return false;
    }

    void done(bool system, const std::string& path) {
        if (Record* record = recordFor(system))
            record->markDone();
        results_.removed.push_back(
            {path,
             recordId_.empty() ? outcome::Destination::Deleted : outcome::Destination::Recorded,
             {}});
        context_.journal.add({JournalAction::Logged,
                              "removed " + path,
                              {},
                              false,
                              "shared stores",
                              JournalCause::None,
                              {},
                              0});
    }

    void permission(const Entry& e) {
        if (!recordFirst(e.system, {e.path, "permission", e.store, false, e.rows, {}, {}, {}},
                         e.path))
            return;
        const std::string home = e.system ? std::string(kRootHome) : context_.userHome;
        const auto run = platform::runSystemTool(platform::SystemTool::TccUtil,
                                                 {"reset", e.service, e.client}, home);
        const std::optional<uint32_t> owner =
            e.system ? std::optional<uint32_t>(0u) : ownerOf(context_.userHome);
        const auto after = privacy::readAccess(e.store, owner);
        const bool still =
            after.problem || std::any_of(after.rows.begin(), after.rows.end(), [&](const auto& r) {
                return r.service() == e.service && r.client() == e.client;
            });
        if (!still) {
            done(e.system, e.path);
            return;
        }
        results_.left.push_back(stayed(
            e.path,
            !run.started ? "tccutil could not be started"
            : after.problem
                ? "the privacy database is " + std::string(privacy::toString(after.problem->why))
                : "tccutil did not reset it (exit status " + std::to_string(run.exitCode) + ")"));
    }

    void password(const Entry& e) {
        const auto& a = e.attributes;
        const auto contents = keychain::read(context_.userHome, ownerOf(context_.userHome));
        const keychain::Item* item = nullptr;
        for (const auto& candidate : contents.items)
            if (keychain::matches(candidate.attributes, a.itemClass, a.service, a.account)) {
                item = &candidate;
                break;
            }
        if (!item) {
            results_.left.push_back(stayed(e.path, "the keychain could not be read"));
            return;
        }
        if (!recordFirst(false, {e.path, "password", e.store, false, {}, *item, {}, {}}, e.path))
            return;
        const bool internet = a.itemClass == keychain::ItemClass::Internet;
        const auto run = platform::runSystemTool(
            platform::SystemTool::Security,
            {internet ? "delete-internet-password" : "delete-generic-password", "-s", a.service,
             "-a", a.account},
            context_.userHome);
        const auto after = keychain::read(context_.userHome, ownerOf(context_.userHome));
        const bool still =
            after.problem ||
            std::any_of(after.items.begin(), after.items.end(), [&](const keychain::Item& i) {
                return keychain::matches(i.attributes, a.itemClass, a.service, a.account);
            });
        if (!still) {
            done(false, e.path);
            return;
        }
        results_.left.push_back(stayed(e.path, !run.started
                                                   ? "security could not be started"
                                                   : "security did not delete it (exit status " +
                                                         std::to_string(run.exitCode) + ")"));
    }

    void setting(const Entry& e) {
        const auto attributes = platform::fs::attributesOfItem(e.store);
        auto list = attributes && attributes->type == platform::fs::FileType::Regular
                        ? plist::readFile(e.store)
                        : std::nullopt;
        if (!list) {
            results_.left.push_back(stayed(e.path, "the property list cannot be read"));
            return;
        }
        if (!recordFirst(
                false,
                {e.path, "setting", e.store, false, {}, {}, e.group.arrayKey, e.group.entries},
                e.path))
            return;
        const size_t taken =
            settings_entries::removeEntries(*list, e.group.arrayKey, e.group.entries);
        const std::string bytes = plist::toXml(*list);
        // The list keeps its owner and its mode (preferences are often the owner's alone): root
        // writes it with the owner's file access.
        bool written = false;
        if (taken > 0 && !bytes.empty())
            platform::users::withFileAccessOf(attributes->uid, [&] {
                written =
                    platform::fs::writeFileAtomically(e.store, bytes, attributes->mode & 0777);
            });
        if (!written) {
            results_.left.push_back(stayed(e.path, "the property list could not be written"));
            return;
        }
        done(false, e.path);
    }

    const plan::Plan& plan_;
    RemovalContext& context_;
    const std::string& recordId_;
    std::optional<Record> userRecord_;
    std::optional<Record> systemRecord_;
    Results results_;
};

void restoreFrom(const std::string& path, const std::string& home, RestoreReport& report) {
    const auto bytes = platform::fs::readFile(path, plist::kMaxPlistBytes);
    if (!bytes)
        return;
    const auto root = plist::parse(*bytes);
    const plist::Dictionary* d = root ? root->dictionary() : nullptr;
    const plist::Value* entries = d ? plist::valueForKey(*d, "Entries") : nullptr;
    if (!entries || !entries->array()) {
        report.notRestored.emplace_back(path, "the record cannot be read");
        return;
    }
    const bool system = home == kRootHome;
    for (const auto& value : *entries->array()) {
        const auto r = recordedFrom(value);
        if (!r) {
            report.notRestored.emplace_back(path, "an entry of the record cannot be read");
            continue;
        }
        // A record is input: it puts entries back only into the stores this home's entries
        // live in, never into a file it names elsewhere.
        if (r->kind == "permission") {
            const std::string expected =
                system ? std::string(privacy::kSystemDatabase)
                       : platform::appendPathComponent(home, privacy::kUserDatabase);
            if (r->store != expected) {
                report.notRestored.emplace_back(r->path, "the record names another database");
                continue;
            }
            const auto change = privacy::insertRows(
                r->store, r->rows, system ? std::optional<uint32_t>(0u) : ownerOf(home));
            if (change.problem)
                report.notRestored.emplace_back(
                    r->path, "the privacy database is " +
                                 std::string(privacy::toString(change.problem->why)));
            else if (change.rows == 0)
                report.alreadyBack.push_back(r->path);
            else
                report.restored.push_back(r->path);
        } else if (r->kind == "password") {
            if (system || r->store != home) {
                report.notRestored.emplace_back(r->path, "the record names another keychain");
                continue;
            }
            std::string problem;
            switch (keychain::addItem(home, r->item, ownerOf(home), &problem)) {
                case keychain::AddResult::Added:
                    report.restored.push_back(r->path);
                    break;
                case keychain::AddResult::AlreadyThere:
                    report.alreadyBack.push_back(r->path);
                    break;
                case keychain::AddResult::Refused:
                    report.notRestored.emplace_back(r->path,
                                                    "the keychain is left alone: " + problem);
                    break;
            }
        } else {
            const bool known =
                !system &&
                (r->store ==
                     platform::appendPathComponent(home, settings_entries::kNotificationsFile) ||
                 r->store == platform::appendPathComponent(home, settings_entries::kDockFile));
            if (!known) {
                report.notRestored.emplace_back(r->path, "the record names another file");
                continue;
            }
            const auto attributes = platform::fs::attributesOfItem(r->store);
            std::optional<plist::Value> list;
            if (!attributes)
                list = plist::Value(plist::Dictionary{});
            else if (attributes->type == platform::fs::FileType::Regular)
                list = plist::readFile(r->store);
            if (!list) {
                report.notRestored.emplace_back(
                    r->path, "the property list cannot be read; it is left as it is");
                continue;
            }
            bool shapeOk = false;
            const size_t inserted =
                settings_entries::insertEntries(*list, r->arrayKey, r->entries, shapeOk);
            if (!shapeOk) {
                report.notRestored.emplace_back(r->path,
                                                "the property list is not shaped as expected");
                continue;
            }
            if (inserted == 0) {
                report.alreadyBack.push_back(r->path);
                continue;
            }
            const std::string xml = plist::toXml(*list);
            if (xml.empty() || !platform::fs::writeFileAtomically(
                                   r->store, xml, attributes ? attributes->mode & 0777 : 0600))
                report.notRestored.emplace_back(r->path, "the property list could not be written");
            else
                report.restored.push_back(r->path);
        }
    }
}

}  // namespace

bool isEntry(const plan::Item& item) {
    return item.kind == plan::Kind::Permission || item.kind == plan::Kind::Password ||
           item.kind == plan::Kind::Setting;
}

void addTo(plan::Plan& plan, const Source& source) {
    for (auto& e : Finder(source, /*judgeOthers=*/true).find()) {
        if (plan.find(e.path))
            continue;
        plan::Item item;
        item.path = std::move(e.path);
        item.source = "shared stores";
        item.evidence = std::move(e.evidence);
        item.remover = e.system ? plan::Remover::Daemon : plan::Remover::Application;
        item.kind = e.kind;
        item.checked = e.reason.empty();
        item.reason = std::move(e.reason);
        item.location = std::string(kLocation);
        plan.items.push_back(std::move(item));
    }
}

Results remove(const plan::Plan& plan, RemovalContext& context,
               const std::function<bool(const plan::Item&)>& takes, const std::string& recordId) {
    return Removal(plan, context, recordId).run(takes);
}

RestoreReport restore(const std::string& removalId, const std::string& home) {
    RestoreReport report;
    // An id is a file name of the history; anything else names no record.
    if (removalId.empty() || removalId.find('/') != std::string::npos || removalId[0] == '.')
        return report;
    const auto owner = ownerOf(home);
    platform::users::withFileAccessOf(
        owner.value_or(0), [&] { restoreFrom(recordPath(home, removalId), home, report); });
    if (platform::runsAsRoot())
        restoreFrom(recordPath(std::string(kRootHome), removalId), std::string(kRootHome), report);
    return report;
}

}  // namespace vendrel::shared_entries
