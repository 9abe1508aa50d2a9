#include "tests/support/method_volume.h"

#include <algorithm>
#include <stdexcept>

#include "platform/package_receipts.h"
#include "platform/plist.h"
#include "tests/support/child_process.h"
#include "tests/support/macho.h"

namespace vendrel::test::method {

namespace plist = platform::plist;
namespace receipts = platform::receipts;

std::string bytesFor(const std::string& logical) {
    std::string bytes = logical + "\n";
    for (unsigned i = 0; i < 64; ++i)
        bytes.push_back(static_cast<char>((i * 37 + logical.size()) & 0xff));
    return bytes;
}

const MethodApp& MethodVolume::app(const std::string& identifier) const {
    for (const auto& a : apps)
        if (a.identifier == identifier)
            return a;
    throw std::out_of_range("no application " + identifier + " in the method's volume");
}

std::vector<Job> MethodVolume::jobs() const {
    std::vector<Job> out;
    for (const auto& a : apps)
        out.insert(out.end(), a.jobs.begin(), a.jobs.end());
    return out;
}

std::vector<std::string> MethodVolume::labels() const {
    std::vector<std::string> out;
    for (const auto& j : jobs())
        out.push_back(j.label);
    return out;
}

namespace {

// Writes the volume and keeps the books: every item laid out is also named where it belongs
// in the ground truth.
class Builder {
  public:
    explicit Builder(const TempVolume& vol)
        : vol_(vol), home_(vol.home()), lib_(home_ + "/Library") {}

    const std::string& home() const { return home_; }
    const std::string& lib() const { return lib_; }

    void file(const std::string& logical) const { vol_.write(logical, bytesFor(logical)); }
    void write(const std::string& logical, const std::string& content) const {
        vol_.write(logical, content);
    }
    void files(const std::string& folder, const std::vector<std::string>& names) const {
        for (const auto& n : names)
            file(folder + "/" + n);
    }

    // A bundle as a notarised download has it: Info.plist with identifier, name, executable
    // and version, a signed executable (signature stand-in with the team and groups), and a
    // resource.
    void bundle(const std::string& path, const std::string& name, const std::string& id,
                const std::string& team, const std::vector<std::string>& groups = {},
                plist::Dictionary extra = {}) const {
        plist::Dictionary info{{"CFBundleIdentifier", id},
                               {"CFBundleName", name},
                               {"CFBundleExecutable", name},
                               {"CFBundlePackageType", std::string("APPL")},
                               {"CFBundleShortVersionString", std::string("4.2.1")},
                               {"CFBundleVersion", std::string("4210")}};
        for (auto& [k, v] : extra)
            info[k] = std::move(v);
        vol_.makeBundle(path, info);
        vol_.write(path + "/Contents/MacOS/" + name, signedMachO(id, team, groups));
        vol_.write(path + "/Contents/PkgInfo", "APPL????");
        file(path + "/Contents/Resources/AppIcon.icns");
        file(path + "/Contents/_CodeSignature/CodeResources");
    }

    // A launch job whose program is a copy of sleep outside the bundle, kept alive by launchd.
    Job job(const std::string& plistPath, const std::string& label,
            const std::string& program) const {
        installProgram(vol_, program);
        const plist::Dictionary d{{"Label", label},
                                  {"ProgramArguments", plist::Array{program, std::string("600")}},
                                  {"RunAtLoad", true},
                                  {"KeepAlive", true}};
        vol_.write(plistPath, plist::toXml(plist::Value(d)));
        return Job{label, plistPath, program};
    }

    // The user's files of traps A and C named after `name`, and trap B's named after `maker`.
    std::vector<std::string> userFiles(const std::string& name, const std::string& maker) const {
        std::vector<std::string> out;
        for (const char* place : {"/Documents/", "/Desktop/", "/Downloads/"}) {
            const std::string folder = home_ + place + name;
            files(folder, {"report-2026.pdf", "photo.jpg", "DO_NOT_DELETE.txt"});
            out.push_back(folder);
        }
        if (!maker.empty() && maker != name) {
            const std::string folder = home_ + "/Documents/" + maker;
            files(folder, {"invoice-2026.pdf", "notes.txt"});
            out.push_back(folder);
        }
        for (const std::string& f : {home_ + "/Documents/" + name + "-export-2026.zip",
                                     home_ + "/Documents/" + name + "-backup.json"}) {
            file(f);
            out.push_back(f);
        }
        return out;
    }

    void receipt(const std::string& id, const std::vector<std::string>& logicalFiles,
                 const std::vector<std::string>& folders) const {
        std::vector<receipts::PayloadEntry> entries;
        for (const auto& f : folders)
            entries.push_back({f.substr(1), receipts::EntryType::Folder});
        for (const auto& f : logicalFiles)
            entries.push_back({f.substr(1), receipts::EntryType::File});
        receipts::Receipt r;
        r.packageId = id;
        r.version = "4.2.1";
        r.installPrefix = "/";
        r.installDate = std::chrono::system_clock::now();
        if (!receipts::writeReceipt(r, entries))
            throw std::runtime_error("cannot write the receipt of " + id);
    }

  private:
    const TempVolume& vol_;
    std::string home_, lib_;
};

MethodApp described(int cls, std::string name, std::string identifier, std::string bundle,
                    std::string maker) {
    MethodApp a;
    a.cls = cls;
    a.name = std::move(name);
    a.identifier = std::move(identifier);
    a.bundle = std::move(bundle);
    a.maker = std::move(maker);
    return a;
}

// The files of a bundle that a payload lists (the installer's bom names every one).
std::vector<std::string> bundleFiles(const std::string& bundle, const std::string& name) {
    return {bundle + "/Contents/Info.plist", bundle + "/Contents/MacOS/" + name,
            bundle + "/Contents/PkgInfo", bundle + "/Contents/Resources/AppIcon.icns",
            bundle + "/Contents/_CodeSignature/CodeResources"};
}

// Class 1: a dragged-in editor with a command-line tool linked into /usr/local/bin. Traps A, B
// and C are named after it and its maker.
MethodApp dragAndDrop(const Builder& b) {
    MethodApp a = described(1, "Quillpad", "com.quillworks.Quillpad", "/Applications/Quillpad.app",
                            "Quillworks");
    b.bundle(a.bundle, a.name, a.identifier, "QW7TEAM001");
    b.file(a.bundle + "/Contents/Resources/bin/quillpad");
    const std::string& id = a.identifier;
    const std::string lib = b.lib();
    b.files(lib + "/Application Support/Quillpad", {"Workspaces/state.db", "extensions.json"});
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db", "fsCachedData/0A1B"});
    b.files(lib + "/Logs/Quillpad", {"main.log", "renderer.log"});
    b.file(lib + "/Saved Application State/" + id + ".savedState/windows.plist");
    b.file(lib + "/HTTPStorages/" + id + "/httpstorages.sqlite");
    b.file(lib + "/WebKit/" + id + "/WebsiteData/LocalStorage/x.localstorage");
    a.standard = {lib + "/Application Support/Quillpad",
                  lib + "/Preferences/" + id + ".plist",
                  lib + "/Caches/" + id,
                  lib + "/Logs/Quillpad",
                  lib + "/Saved Application State/" + id + ".savedState",
                  lib + "/HTTPStorages/" + id,
                  lib + "/WebKit/" + id};
    const std::string link = "/usr/local/bin/quillpad";  // made with the other links
    a.registrations = {link};
    a.own = a.standard;
    a.own.push_back(link);
    a.userData = b.userFiles(a.name, a.maker);
    // Notes the user shares with the other accounts of the Mac, in a folder named after it.
    b.file("/Users/Shared/Quillpad/shared-notes.txt");
    a.userData.push_back("/Users/Shared/Quillpad");
    return a;
}

// Class 2: a sandboxed App Store application with a widget, its data in its container and in
// its team's group container.
MethodApp appStore(const Builder& b) {
    MethodApp a = described(2, "Ledgerly", "com.brightfield.Ledgerly", "/Applications/Ledgerly.app",
                            "Brightfield");
    const std::string team = "BF4TEAM002";
    const std::string group = team + ".com.brightfield.shared";
    b.bundle(a.bundle, a.name, a.identifier, team, {group});
    b.file(a.bundle + "/Contents/_MASReceipt/receipt");
    const std::string widget = a.bundle + "/Contents/PlugIns/LedgerlyWidget.appex";
    b.bundle(widget, "LedgerlyWidget", a.identifier + ".widget", team, {group},
             {{"CFBundlePackageType", std::string("XPC!")}});
    const std::string lib = b.lib();
    b.files(lib + "/Containers/" + a.identifier,
            {".com.apple.containermanagerd.metadata.plist",
             "Data/Library/Application Support/Ledgerly/books.sqlite",
             "Data/Library/Preferences/" + a.identifier + ".plist", "Data/Library/Caches/c"});
    b.files(lib + "/Containers/" + a.identifier + ".widget",
            {".com.apple.containermanagerd.metadata.plist", "Data/Library/Caches/w"});
    b.files(lib + "/Group Containers/" + group,
            {".com.apple.containermanagerd.metadata.plist", "Library/shared.sqlite"});
    b.file(lib + "/Application Scripts/" + a.identifier + "/.keep");
    a.standard = {lib + "/Containers/" + a.identifier,
                  lib + "/Containers/" + a.identifier + ".widget",
                  lib + "/Group Containers/" + group};
    a.own = a.standard;
    a.own.push_back(lib + "/Application Scripts/" + a.identifier);
    a.userData = b.userFiles(a.name, "");
    return a;
}

// Class 3: a capture tool installed by a simple package: the application, a support folder of
// its own in /Library with a capture helper, a man page, and a command in /usr/local/bin.
MethodApp simplePackage(const Builder& b) {
    MethodApp a =
        described(3, "Tidewave", "org.tidewave.Tidewave", "/Applications/Tidewave.app", "Tidewave");
    b.bundle(a.bundle, a.name, a.identifier, "TW9TEAM003");
    a.packageId = "org.tidewave.pkg.Tidewave";
    a.payload = {"/Library/Application Support/Tidewave/extcap/tidedump",
                 "/Library/Application Support/Tidewave/profiles/default.cfg",
                 "/usr/local/bin/tidecap", "/usr/local/share/man/man1/tidecap.1"};
    for (const auto& f : a.payload)
        b.file(f);
    auto files = bundleFiles(a.bundle, a.name);
    files.insert(files.end(), a.payload.begin(), a.payload.end());
    b.receipt(
        a.packageId, files,
        {a.bundle, a.bundle + "/Contents", a.bundle + "/Contents/MacOS",
         a.bundle + "/Contents/Resources", a.bundle + "/Contents/_CodeSignature",
         "/Library/Application Support/Tidewave", "/Library/Application Support/Tidewave/extcap",
         "/Library/Application Support/Tidewave/profiles"});
    const std::string lib = b.lib();
    const std::string& id = a.identifier;
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.files(lib + "/Application Support/Tidewave", {"recent", "profiles/Custom/colorfilters"});
    b.file(lib + "/Saved Application State/" + id + ".savedState/windows.plist");
    a.standard = {lib + "/Preferences/" + id + ".plist", lib + "/Caches/" + id,
                  lib + "/Application Support/Tidewave",
                  lib + "/Saved Application State/" + id + ".savedState",
                  "/Library/Application Support/Tidewave"};
    a.own = a.standard;
    a.own.insert(a.own.end(), {"/usr/local/bin/tidecap", "/usr/local/share/man/man1/tidecap.1",
                               "/private/var/db/receipts/" + a.packageId + ".plist",
                               "/private/var/db/receipts/" + a.packageId + ".bom"});
    a.userData = b.userFiles(a.name, "");
    return a;
}

// Class 4: a device hub installed by a package: the application, its launch daemon and
// program, a privileged helper for updates, an audio driver; at first start the application
// added an input method of its maker to the user's Library.
MethodApp packageWithDaemons(const Builder& b) {
    MethodApp a = described(4, "Corvid Hub", "com.corvidlabs.hub", "/Applications/Corvid Hub.app",
                            "Corvid Labs");
    b.bundle(a.bundle, a.name, a.identifier, "CV2TEAM004");
    a.packageId = "com.corvidlabs.pkg.hub";
    const Job daemon =
        b.job("/Library/LaunchDaemons/com.corvidlabs.hub.daemon.plist", "com.corvidlabs.hub.daemon",
              "/Library/Application Support/Corvid Hub/corvidhubd");
    const std::string helper = "/Library/PrivilegedHelperTools/com.corvidlabs.hub.updater";
    const Job helperJob = b.job("/Library/LaunchDaemons/com.corvidlabs.hub.updater.plist",
                                "com.corvidlabs.hub.updater", helper);
    const std::string driver = "/Library/Audio/Plug-Ins/HAL/CorvidAudio.driver";
    b.bundle(driver, "CorvidAudio", "com.corvidlabs.audio.hal", "CV2TEAM004", {},
             {{"CFBundlePackageType", std::string("BNDL")}});
    a.jobs = {daemon, helperJob};
    a.helpers = {helper};
    a.payload = {daemon.plist, daemon.program, helperJob.plist, helper};
    for (const auto& f : bundleFiles(driver, "CorvidAudio"))
        a.payload.push_back(f);
    auto files = bundleFiles(a.bundle, a.name);
    files.insert(files.end(), a.payload.begin(), a.payload.end());
    std::vector<std::string> folders;
    for (const auto& bundle : {a.bundle, driver})
        for (const char* sub : {"", "/Contents", "/Contents/MacOS", "/Contents/Resources",
                                "/Contents/_CodeSignature"})
            folders.push_back(bundle + sub);
    folders.push_back("/Library/Application Support/Corvid Hub");
    b.receipt(a.packageId, files, folders);
    const std::string ime = b.lib() + "/Input Methods/Corvid Keys.app";
    b.bundle(ime, "Corvid Keys", "com.corvidlabs.inputmethod.CorvidKeys", "CV2TEAM004");
    a.registrations = {driver, ime};
    const std::string lib = b.lib();
    const std::string& id = a.identifier;
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.files(lib + "/Logs/Corvid Hub", {"hub.log"});
    a.standard = {lib + "/Preferences/" + id + ".plist", lib + "/Caches/" + id,
                  lib + "/Logs/Corvid Hub"};
    a.own = a.standard;
    a.own.insert(a.own.end(),
                 {daemon.plist, "/Library/Application Support/Corvid Hub", helperJob.plist, helper,
                  driver, ime, "/private/var/db/receipts/" + a.packageId + ".plist",
                  "/private/var/db/receipts/" + a.packageId + ".bom"});
    a.userData = b.userFiles(a.name, a.maker);
    return a;
}

// Class 5: a sync client. Its user agent runs its updater from Application Support, its system
// daemon (labelled under the maker's prefix) a file-system helper; it opens at login; it put
// an extension into Chrome (an "External Extensions" file naming the package in its bundle)
// and one into Safari.
MethodApp launchJobs(const Builder& b) {
    MethodApp a =
        described(5, "Syncbay", "com.syncbay.client", "/Applications/Syncbay.app", "Syncbay");
    b.bundle(a.bundle, a.name, a.identifier, "SB5TEAM005");
    b.file(a.bundle + "/Contents/Resources/SyncbayChrome.crx");
    const std::string safari = a.bundle + "/Contents/PlugIns/Syncbay Safari Extension.appex";
    b.bundle(safari, "Syncbay Safari Extension", a.identifier + ".SafariExtension", "SB5TEAM005");
    const std::string lib = b.lib();
    const Job agent =
        b.job(lib + "/LaunchAgents/com.syncbay.client.agent.plist", "com.syncbay.client.agent",
              lib + "/Application Support/Syncbay/Updater/syncbay-update");
    const Job daemon =
        b.job("/Library/LaunchDaemons/com.syncbay.filesystemd.plist", "com.syncbay.filesystemd",
              "/Library/Application Support/Syncbay/syncbay-fsd");
    // Its updater daemon, labelled with the application's identifier, runs a program the
    // installer put among the system's command-line tools.
    const Job updater = b.job("/Library/LaunchDaemons/com.syncbay.client.updater.plist",
                              "com.syncbay.client.updater", "/usr/local/libexec/sbupdated");
    a.jobs = {agent, daemon, updater};
    const std::string& id = a.identifier;
    b.files(lib + "/Application Support/Syncbay", {"config.db", "instance1/sync.db"});
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.files(lib + "/Logs/Syncbay", {"sync.log"});
    b.file(lib + "/Containers/" + id + ".SafariExtension/Data/Library/Preferences/x.plist");
    const std::string chrome = lib +
                               "/Application Support/Google/Chrome/External Extensions/"
                               "kdbmhfkmnlmbkgbabkdealhhbfhlmmon.json";
    const std::string crx = a.bundle + "/Contents/Resources/SyncbayChrome.crx";
    b.write(chrome,
            "{\n  \"external_crx\": \"" + crx + "\",\n  \"external_version\": \"3.1.0\"\n}\n");
    const std::string safariLegacy = lib + "/Safari/Extensions/Syncbay.safariextz";
    b.file(safariLegacy);
    // And one into Firefox, as a distribution extension inside the browser's bundle.
    const std::string firefox = "/Applications/Firefox.app";
    b.bundle(firefox, "Firefox", "org.mozilla.firefox", "43AQ936H96");
    const std::string xpi =
        firefox + "/Contents/Resources/distribution/extensions/sync@syncbay.com.xpi";
    b.file(xpi);
    a.registrations = {chrome, safariLegacy, lib + "/Containers/" + id + ".SafariExtension", xpi};
    a.systemOnly = {"login item Syncbay"};
    a.standard = {lib + "/Application Support/Syncbay", lib + "/Preferences/" + id + ".plist",
                  lib + "/Caches/" + id, lib + "/Logs/Syncbay"};
    a.own = a.standard;
    a.own.insert(a.own.end(), {agent.plist, daemon.plist, updater.plist, updater.program,
                               "/Library/Application Support/Syncbay", chrome, xpi, safariLegacy,
                               lib + "/Containers/" + id + ".SafariExtension"});
    a.userData = b.userFiles(a.name, "");
    return a;
}

// Class 6: a virtual-machine application whose privileged helper (blessed from the bundle)
// runs as root under its launch daemon.
MethodApp privilegedHelper(const Builder& b) {
    MethodApp a = described(6, "Harbormaster", "com.harborsoft.Harbormaster",
                            "/Applications/Harbormaster.app", "Harborsoft");
    const std::string helperId = "com.harborsoft.Harbormaster.helper";
    b.bundle(a.bundle, a.name, a.identifier, "HB6TEAM006", {},
             {{"SMPrivilegedExecutables",
               plist::Dictionary{{helperId, std::string("identifier \"" + helperId + "\"")}}}});
    b.file(a.bundle + "/Contents/Library/LaunchServices/" + helperId);
    const std::string helper = "/Library/PrivilegedHelperTools/" + helperId;
    const Job job = b.job("/Library/LaunchDaemons/" + helperId + ".plist", helperId, helper);
    // Its virtual network daemon carries the maker's identifier, not the application's, and
    // runs from the maker's folder.
    const Job vmnet =
        b.job("/Library/LaunchDaemons/com.harborsoft.vmnet.plist", "com.harborsoft.vmnet",
              "/Library/Application Support/Harborsoft/vmnet-daemon");
    a.jobs = {job, vmnet};
    a.helpers = {helper};
    const std::string lib = b.lib();
    const std::string& id = a.identifier;
    b.files(lib + "/Application Support/Harbormaster", {"vm-index.plist"});
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.files(lib + "/Logs/Harbormaster", {"harbor.log"});
    a.standard = {lib + "/Application Support/Harbormaster", lib + "/Preferences/" + id + ".plist",
                  lib + "/Caches/" + id, lib + "/Logs/Harbormaster"};
    a.own = a.standard;
    a.own.insert(a.own.end(),
                 {job.plist, helper, vmnet.plist, "/Library/Application Support/Harborsoft"});
    // The user's virtual machines live in ~/Documents/Harbormaster: trap A at its most costly.
    a.userData = b.userFiles(a.name, a.maker);
    return a;
}

// Class 7: a VPN client. Its kernel extension carries the maker's identifier (not the
// application's), its network extension is activated as a system extension, a configuration
// profile installs its VPN, and the network-extension store holds its configuration beside
// another VPN's.
MethodApp vpn(const Builder& b, std::vector<std::string>& keep) {
    MethodApp a = described(7, "Veilguard", "net.veilguard.client", "/Applications/Veilguard.app",
                            "Veilguard");
    const std::string team = "VG7TEAM007";
    const std::string extId = a.identifier + ".network-extension";
    b.bundle(a.bundle, a.name, a.identifier, team);
    b.bundle(a.bundle + "/Contents/Library/SystemExtensions/" + extId + ".systemextension", extId,
             extId, team, {}, {{"CFBundlePackageType", std::string("SYSX")}});
    const std::string kext = "/Library/Extensions/VeilguardTunnel.kext";
    b.bundle(kext, "VeilguardTunnel", "net.veilguard.kext.tunnel", team, {},
             {{"CFBundlePackageType", std::string("KEXT")}});
    const std::string sysext = "/Library/SystemExtensions/3F2A9C1E-5B7D-4E8A-9C0F-1D2E3F4A5B6C/" +
                               extId + ".systemextension";
    b.bundle(sysext, extId, extId, team, {}, {{"CFBundlePackageType", std::string("SYSX")}});
    // The system's record of activated extensions names it; the record itself is the system's.
    b.write("/Library/SystemExtensions/db.plist",
            plist::toXml(plist::Value(plist::Dictionary{
                {"extensions",
                 plist::Array{plist::Dictionary{{"identifier", extId},
                                                {"teamID", team},
                                                {"state", std::string("activated_enabled")}}}}})));
    const std::string store = "/private/var/db/ConfigurationProfiles/Store";
    b.write(store + "/net.veilguard.profile.vpn.plist",
            plist::toXml(plist::Value(plist::Dictionary{
                {"PayloadIdentifier", std::string("net.veilguard.profile.vpn")},
                {"PayloadDisplayName", std::string("Veilguard VPN")},
                {"PayloadContent", plist::Array{plist::Dictionary{
                                       {"PayloadType", std::string("com.apple.vpn.managed")},
                                       {"VPNType", std::string("VPN")},
                                       {"VPNSubType", a.identifier}}}}})));
    // Another maker's profile in the same store: never named.
    b.write(
        store + "/org.example.wifi.plist",
        plist::toXml(plist::Value(plist::Dictionary{
            {"PayloadIdentifier", std::string("org.example.wifi")},
            {"PayloadContent", plist::Array{plist::Dictionary{
                                   {"PayloadType", std::string("com.apple.wifi.managed")}}}}})));
    keep.push_back(store + "/org.example.wifi.plist");
    const std::string ne = "/Library/Preferences/com.apple.networkextension.plist";
    b.write(ne, plist::toXml(plist::Value(plist::Dictionary{
                    {"Configurations",
                     plist::Array{plist::Dictionary{{"Name", std::string("Veilguard")},
                                                    {"ProviderBundleIdentifier", extId}},
                                  plist::Dictionary{{"Name", std::string("Other VPN")},
                                                    {"ProviderBundleIdentifier",
                                                     std::string("org.othervpn.tunnel")}}}}})));
    keep.push_back(ne);
    keep.push_back("/Library/SystemExtensions/db.plist");
    // Another maker's kernel extension beside it.
    b.bundle("/Library/Extensions/OtherTun.kext", "OtherTun", "org.othervpn.kext.tun", "OT0TEAM000",
             {}, {{"CFBundlePackageType", std::string("KEXT")}});
    keep.push_back("/Library/Extensions/OtherTun.kext");
    const std::string lib = b.lib();
    const std::string& id = a.identifier;
    b.files(lib + "/Application Support/Veilguard", {"servers.json"});
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.files(lib + "/Logs/Veilguard", {"tunnel.log"});
    b.file(lib + "/Group Containers/" + team + ".net.veilguard/Library/shared.plist");
    a.standard = {lib + "/Application Support/Veilguard", lib + "/Preferences/" + id + ".plist",
                  lib + "/Caches/" + id, lib + "/Logs/Veilguard",
                  lib + "/Group Containers/" + team + ".net.veilguard"};
    a.registrations = {kext, sysext};
    a.systemOnly = {"configuration profile", "network extension configuration"};
    a.own = a.standard;
    a.own.insert(a.own.end(), {kext, sysext});
    a.userData = b.userFiles(a.name, "");
    return a;
}

// Class 8: two applications of one maker. Each keeps its own subfolder in the maker's shared
// folders; the licensing both use and the maker-wide cache stay for whichever is left.
std::vector<MethodApp> family(const Builder& b, std::vector<std::string>& keep) {
    const std::string maker = "Lumen Forge";
    const std::string team = "LF8TEAM008";
    std::vector<MethodApp> out;
    const std::string lib = b.lib();
    for (const auto& [name, short_] :
         {std::pair<std::string, std::string>{"Lumen Paint", "Paint"}, {"Lumen Draw", "Draw"}}) {
        MethodApp a =
            described(8, name, "com.lumenforge." + short_, "/Applications/" + name + ".app", maker);
        b.bundle(a.bundle, name, a.identifier, team);
        const std::string& id = a.identifier;
        b.files("/Library/Application Support/" + maker + "/" + short_, {"presets.db"});
        b.files(lib + "/Application Support/" + maker + "/" + short_, {"Settings/prefs.json"});
        b.file(lib + "/Preferences/" + id + ".plist");
        b.files(lib + "/Caches/" + id, {"Cache.db"});
        b.files(lib + "/Logs/" + name, {"app.log"});
        a.standard = {lib + "/Application Support/" + maker + "/" + short_,
                      lib + "/Preferences/" + id + ".plist", lib + "/Caches/" + id,
                      lib + "/Logs/" + name};
        // The maker's installer keeps a cache per edition it installed.
        const std::string installerCache = lib + "/Caches/com.lumenforge.Installer." + short_;
        b.files(installerCache, {"manifest.xml"});
        a.own = a.standard;
        a.own.insert(a.own.end(),
                     {"/Library/Application Support/" + maker + "/" + short_, installerCache});
        out.push_back(std::move(a));
    }
    b.files("/Library/Application Support/" + maker + "/Shared", {"licensing.db", "fonts/a.otf"});
    b.files(lib + "/Application Support/" + maker + "/Common", {"account.json"});
    b.files(lib + "/Caches/com.lumenforge.CoreSync", {"sync.db"});
    keep.insert(keep.end(), {"/Library/Application Support/" + maker + "/Shared",
                             lib + "/Application Support/" + maker + "/Common",
                             lib + "/Caches/com.lumenforge.CoreSync"});
    out.front().userData = b.userFiles("Lumen Paint", maker);
    return out;
}

// Class 9: an application the user dragged to the Trash; what it left stays behind.
MethodApp removedByHand(const Builder& b) {
    MethodApp a = described(9, "Pebblenote", "com.pebblesoft.Pebblenote",
                            "/Applications/Pebblenote.app", "Pebblesoft");
    const std::string lib = b.lib();
    const std::string& id = a.identifier;
    b.files(lib + "/Application Support/" + id, {"notes.sqlite", "attachments/a.png"});
    b.file(lib + "/Preferences/" + id + ".plist");
    b.files(lib + "/Caches/" + id, {"Cache.db"});
    b.file(lib + "/Saved Application State/" + id + ".savedState/windows.plist");
    b.files(lib + "/HTTPStorages/" + id, {"httpstorages.sqlite"});
    a.standard = {lib + "/Application Support/" + id, lib + "/Preferences/" + id + ".plist",
                  lib + "/Caches/" + id, lib + "/Saved Application State/" + id + ".savedState",
                  lib + "/HTTPStorages/" + id};
    a.own = a.standard;
    a.userData = b.userFiles(a.name, a.maker);
    return a;
}

// Trap E: two applications called "Scribe", one in /Applications, one in the user's own
// Applications folder, of two makers.
std::vector<MethodApp> sameName(const Builder& b) {
    std::vector<MethodApp> out;
    const std::string lib = b.lib();
    for (const auto& [bundle, id, team] :
         {std::tuple<std::string, std::string, std::string>{"/Applications/Scribe.app",
                                                            "com.inkwell.Scribe", "IW0TEAM010"},
          {b.home() + "/Applications/Scribe.app", "org.scribeproject.Scribe", "SP0TEAM011"}}) {
        MethodApp a = described(0, "Scribe", id, bundle, "");
        b.bundle(bundle, "Scribe", id, team);
        b.file(lib + "/Preferences/" + id + ".plist");
        b.files(lib + "/Caches/" + id, {"Cache.db"});
        b.files(lib + "/Application Support/" + id, {"drafts.db"});
        a.standard = {lib + "/Preferences/" + id + ".plist", lib + "/Caches/" + id,
                      lib + "/Application Support/" + id};
        a.own = a.standard;
        out.push_back(std::move(a));
    }
    // The folder named "Scribe" could be either's: neither removal may take it.
    b.files(lib + "/Application Support/Scribe", {"shared-dictionary.txt"});
    return out;
}

}  // namespace

MethodVolume buildMethodVolume(const TempVolume& vol) {
    Builder b(vol);
    MethodVolume v;
    v.apps.push_back(dragAndDrop(b));
    v.apps.push_back(appStore(b));
    v.apps.push_back(simplePackage(b));
    v.apps.push_back(packageWithDaemons(b));
    v.apps.push_back(launchJobs(b));
    v.apps.push_back(privilegedHelper(b));
    v.apps.push_back(vpn(b, v.keep));
    for (auto& a : family(b, v.keep))
        v.apps.push_back(std::move(a));
    v.apps.push_back(removedByHand(b));
    for (auto& a : sameName(b))
        v.apps.push_back(std::move(a));
    v.keep.push_back(b.lib() + "/Application Support/Scribe");
    // The browser the sync client put an extension into stays whole but for the extension.
    v.keep.insert(v.keep.end(), {"/Applications/Firefox.app/Contents/Info.plist",
                                 "/Applications/Firefox.app/Contents/MacOS/Firefox",
                                 "/Applications/Firefox.app/Contents/Resources/AppIcon.icns"});

    const std::string lib = b.lib();
    // Class 1's command-line link, and a link of a tool installed some other way.
    vol.symlink("/Applications/Quillpad.app/Contents/Resources/bin/quillpad",
                "/usr/local/bin/quillpad");
    vol.symlink("/opt/homebrew/Cellar/jq/1.7/bin/jq", "/usr/local/bin/jq");
    b.file("/opt/homebrew/Cellar/jq/1.7/bin/jq");
    v.keep.insert(v.keep.end(), {"/usr/local/bin/jq", "/opt/homebrew"});

    // The user's login and background items: one store for all of them (a binary property
    // list), naming the sync client and another application. The store stays; the item is
    // named with the steps that remove it.
    const std::string btm =
        lib + "/Application Support/com.apple.backgroundtaskmanagementagent/backgrounditems.btm";
    vol.write(
        btm, binaryPlist(plist::Dictionary{
                 {"version", int64_t(3)},
                 {"items",
                  plist::Array{
                      plist::Dictionary{{"name", std::string("Syncbay")},
                                        {"url", std::string("file:///Applications/Syncbay.app/")},
                                        {"bundleIdentifier", std::string("com.syncbay.client")}},
                      plist::Dictionary{
                          {"name", std::string("Clipper")},
                          {"url", std::string("file:///Applications/Clipper.app/")}}}}}));
    v.keep.push_back(btm);

    // Other makers' files beside the method's, a look-alike of the editor's identifier, and
    // the user's own files: the folder (or file) each stands for, and a file in it.
    const std::string chromeOther = lib +
                                    "/Application Support/Google/Chrome/External Extensions/"
                                    "aapocclcgogkmnckokdopfmhonfmgoek.json";
    const std::vector<std::pair<std::string, std::string>> others{
        {chromeOther, chromeOther},
        {lib + "/Caches/com.quillworks.QuillpadLite",
         lib + "/Caches/com.quillworks.QuillpadLite/c"},
        {lib + "/Caches/com.syncbayer.app", lib + "/Caches/com.syncbayer.app/c"},
        {lib + "/Preferences/com.apple.finder.plist", lib + "/Preferences/com.apple.finder.plist"},
        {lib + "/Preferences/.GlobalPreferences.plist",
         lib + "/Preferences/.GlobalPreferences.plist"},
        {b.home() + "/Documents/thesis.docx", b.home() + "/Documents/thesis.docx"},
        {b.home() + "/Pictures/holiday.jpg", b.home() + "/Pictures/holiday.jpg"},
    };
    for (const auto& [item, file] : others) {
        b.file(file);
        v.keep.push_back(item);
    }
    return v;
}

}  // namespace vendrel::test::method
