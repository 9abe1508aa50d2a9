#include "common/identifier_family.h"

#include <algorithm>

#include "common/files.h"
#include "common/guard.h"
#include "common/leftover_match.h"
#include "platform/code_signature.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"

namespace vendrel::leftovers {
namespace {

struct NestedFolder {
    const char* path;  // below the bundle
    const char* what;  // for the evidence: "identifier of its <what>"
    bool applicationsOnly;
};

// Where a bundle keeps the bundles it runs. Frameworks are shared code; only the
// applications among them (a browser's "… Helper.app") run as the application.
constexpr NestedFolder kNested[] = {
    {"Contents/Library/LoginItems", "login item", false},
    {"Contents/PlugIns", "plug-in", false},
    {"Contents/XPCServices", "XPC service", false},
    {"Contents/Library/LaunchServices", "helper", false},
    {"Contents/Helpers", "helper", false},
    {"Contents/Frameworks", "helper", true},
};

std::string lower(std::string_view s) {
    return platform::lowercaseString(s);
}

std::string vendorOf(std::string_view identifier) {
    const auto first = identifier.find('.');
    if (first == std::string_view::npos)
        return {};
    const auto second = identifier.find('.', first + 1);
    return lower(identifier.substr(0, second));
}

const FamilyMember* findMember(const std::vector<FamilyMember>& members, std::string_view value) {
    const std::string v = lower(platform::trimWhitespace(value));
    for (const auto& m : members)
        if (lower(m.value) == v)
            return &m;
    return nullptr;
}

class Reader {
  public:
    explicit Reader(const std::string& bundlePath) { family_.bundlePath = bundlePath; }

    IdentifierFamily read() {
        const std::string& bundle = family_.bundlePath;
        if (files::isLinkOrAlias(bundle) || !platform::fs::isDirectory(bundle))
            return std::move(family_);
        const auto info = platform::plist::readDictionary(bundle + "/Contents/Info.plist");
        std::string executable;
        if (info) {
            if (const auto* id = platform::plist::stringForKey(*info, "CFBundleIdentifier"))
                addIdentifier(*id, std::string(kOwnIdentifier));
            if (const auto* exe = platform::plist::stringForKey(*info, "CFBundleExecutable"))
                executable = *exe;
        }
        if (!family_.identifiers.empty())
            vendor_ = vendorOf(family_.identifiers.front().value);
        if (auto signature = signatureOf(bundle, executable)) {
            if (isTeam(signature->teamIdentifier)) {
                team_ = signature->teamIdentifier;
                family_.teams.push_back({team_, std::string(kTeamInSignature)});
            }
            addGroups(*signature, std::string(kGroupInSignature));
        }
        for (const auto& folder : kNested)
            readNested(folder);
        return std::move(family_);
    }

  private:
    static bool isTeam(std::string_view team) {
        return team.size() == 10 && std::all_of(team.begin(), team.end(), [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
               });
    }

    // The signature of a bundle's main executable; a plain file is its own executable.
    static std::optional<platform::CodeSignature> signatureOf(const std::string& bundle,
                                                              const std::string& executable) {
        if (executable.empty() || !guard::isUsableName(executable))
            return std::nullopt;
        return platform::codeSignatureOfFile(bundle + "/Contents/MacOS/" + executable);
    }

    void addIdentifier(std::string_view id, std::string evidence) {
        const std::string t = platform::trimWhitespace(id);
        if (!isSpecificIdentifier(t) || findMember(family_.identifiers, t))
            return;
        family_.identifiers.push_back({t, std::move(evidence)});
    }

    void addGroups(const platform::CodeSignature& signature, const std::string& evidence) {
        for (const auto& group : signature.applicationGroups) {
            const std::string t = platform::trimWhitespace(group);
            if (isSpecificIdentifier(t) && !findMember(family_.groups, t))
                family_.groups.push_back({t, evidence});
        }
    }

    // A nested bundle's identifier joins when it is the application's vendor's, or its
    // signature is the application's own team's.
    void readNested(const NestedFolder& folder) {
        const std::string base = platform::appendPathComponent(family_.bundlePath, folder.path);
        if (files::isLinkOrAlias(base))
            return;
        size_t seen = 0;
        for (const auto& entry : platform::fs::contentsOfDirectory(base)) {
            if (++seen > kMaxNestedPerFolder)
                break;
            const std::string path = platform::appendPathComponent(base, entry);
            if (folder.applicationsOnly &&
                !platform::equals65(platform::pathExtension(entry), "app"))
                continue;
            if (files::isLinkOrAlias(path))
                continue;
            std::string id;
            std::optional<platform::CodeSignature> signature;
            if (platform::fs::isDirectory(path)) {
                const auto info = platform::plist::readDictionary(path + "/Contents/Info.plist");
                if (!info)
                    continue;
                if (const auto* i = platform::plist::stringForKey(*info, "CFBundleIdentifier"))
                    id = *i;
                if (const auto* exe = platform::plist::stringForKey(*info, "CFBundleExecutable"))
                    signature = signatureOf(path, *exe);
            } else {
                // A plain helper tool carries its identity in its signature only.
                signature = platform::codeSignatureOfFile(path);
                if (signature)
                    id = signature->identifier;
            }
            const bool ownTeam = signature && !team_.empty() && signature->teamIdentifier == team_;
            const bool ownVendor = !vendor_.empty() && vendorOf(id) == vendor_;
            if (!ownTeam && !ownVendor)
                continue;
            addIdentifier(id, std::string("identifier of its ") + folder.what);
            if (signature)
                addGroups(*signature, std::string(kGroupInSignature) + " of its " + folder.what);
        }
    }

    IdentifierFamily family_;
    std::string vendor_;
    std::string team_;
};

}  // namespace

const FamilyMember* IdentifierFamily::identifier(std::string_view identifier) const {
    return findMember(identifiers, identifier);
}

const FamilyMember* IdentifierFamily::group(std::string_view value) const {
    return findMember(groups, value);
}

const FamilyMember* IdentifierFamily::team(std::string_view value) const {
    return findMember(teams, value);
}

IdentifierFamily identifierFamilyOf(const std::string& bundlePath) {
    return Reader(bundlePath).read();
}

}  // namespace vendrel::leftovers
