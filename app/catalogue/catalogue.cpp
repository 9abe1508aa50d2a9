#include "app/catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "common/files.h"
#include "common/guard.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace vendrel {
namespace {
namespace fs = platform::fs;
namespace plist = platform::plist;

// ---- The never-shown applications ----

enum class Field { InstallPath, Name, Publisher };
enum class Test { Equals, Contains };
struct NoShowRow {
    Field field;
    Test test;
    std::string_view value;
};

// Checked in order; the first row that holds hides the application.
constexpr std::array<NoShowRow, 25> kNoShow{{
    {Field::Publisher, Test::Equals, "com.Vendrel.Ostrand"},
    {Field::Publisher, Test::Contains, "com.COMODO.Diagno"},
    {Field::Publisher, Test::Contains, "com.COMODO.Scan-Items"},
    {Field::Publisher, Test::Equals, "com.COMODO.Software-Update"},
    {Field::Publisher, Test::Contains, "com.COMODO.Uninstall"},
    {Field::Publisher, Test::Equals, "com.COMODO.View-Logs"},
    {Field::Publisher, Test::Equals, "com.razerzone.synapse.uninstaller"},
    {Field::Name, Test::Equals, "Remove Sophos Anti-Virus"},
    {Field::Name, Test::Equals, "LayOut"},
    {Field::Name, Test::Equals, "Style Builder"},
    {Field::Publisher, Test::Equals, "com.samsung.Uninstall"},
    {Field::Publisher, Test::Equals, "com.sony.SonyCreativeSoftware.Convrt"},
    {Field::Name, Test::Equals, "TechTool Protection"},
    {Field::Name, Test::Equals, "SupportTool"},
    {Field::Name, Test::Equals, "UninstallerLauncher"},
    {Field::Publisher, Test::Equals, "logitech.Unifying-Installer"},
    {Field::Name, Test::Equals, "Movavi Sound Grabber Uninstaller"},
    {Field::InstallPath, Test::Contains, "Wacom Tablet.localized/Android File Transfer"},
    {Field::InstallPath, Test::Contains, "Wacom Tablet.localized/Wacom Desktop Center"},
    {Field::InstallPath, Test::Contains, "Wacom Tablet.localized/Wacom Display Settings"},
    {Field::Name, Test::Equals, "EPSON Scan Settings"},
    {Field::Name, Test::Equals, "Uninstall K9 Web Protection"},
    {Field::Name, Test::Equals, "Uninstaller"},
    {Field::Name, Test::Equals, "Uninstall"},
    // Every installer and uninstaller, in any case; "Install" alone is not caught.
    {Field::Name, Test::Contains, "Installer"},
}};

// ---- Reading one bundle ----

// The only Info.plist keys the catalogue reads; the rest of each list is checked but never
// converted, since every listing reads the Info.plist of every bundle.
enum class InfoKey { IconFile, Name, Executable, Identifier, Version };
constexpr std::array<std::string_view, 5> kInfoKeys{"CFBundleIconFile", "CFBundleName",
                                                    "CFBundleExecutable", "CFBundleIdentifier",
                                                    "CFBundleShortVersionString"};

// One bundle inside the folder being scanned: its files are looked up relative to the folder,
// which is opened once for all of its bundles.
struct BundleInFolder {
    const fs::Folder& folder;
    std::string_view name;    // the bundle's name in the folder
    const std::string& path;  // its logical path, as the record shows it

    std::string relative(std::string_view inside) const {
        std::string joined;
        joined.reserve(name.size() + inside.size());
        joined.append(name).append(inside);
        return joined;
    }
};

// An existing item that is not a folder, following a final link. One lookup in the common case:
// the catalogue looks up an icon for every bundle it lists.
bool isExistingFile(const fs::Folder& folder, const std::string& relative) {
    auto attributes = folder.attributesOfItem(relative);
    if (!attributes)
        return false;
    if (attributes->type == fs::FileType::SymbolicLink)
        return folder.fileExists(relative) && !folder.isDirectory(relative);
    return attributes->type != fs::FileType::Directory;
}

// pathForResource:ofType: for a resource file named `fileName` (name and extension joined
// as the bundle would join them), in the bundle's Resources folder. Icons are not localised,
// so the language folders are not searched: each miss there would cost a file-system lookup
// for every bundle listed. The name comes from the bundle's Info.plist and is untrusted: one
// that would leave the Resources folder is never looked up.
std::optional<std::string> resourcePath(const BundleInFolder& bundle, const std::string& fileName) {
    if (!guard::isUsableName(fileName))
        return std::nullopt;
    const std::string inside = "/Contents/Resources/" + fileName;
    if (isExistingFile(bundle.folder, bundle.relative(inside)))
        return bundle.path + inside;
    return std::nullopt;
}

// The large icon: the resource named by "CFBundleIconFile", split into name and extension.
// A value without an extension finds only a file of exactly that name ("Foo" does not find
// "Foo.icns").
std::optional<std::string> largeIconPath(const BundleInFolder& bundle,
                                         const std::string& iconFile) {
    std::string name = platform::deletingPathExtension(iconFile);
    std::string type = platform::pathExtension(iconFile);
    return resourcePath(bundle, type.empty() ? name : name + "." + type);
}

// The icon the workspace shows for a bundle, given the large icon already looked up. Unlike
// the strict resource lookup, the workspace also accepts an icon file named without its
// ".icns" extension.
std::string workspaceIconPath(const BundleInFolder& bundle, const std::string* iconFile,
                              const std::optional<std::string>& largeIcon) {
    if (largeIcon)
        return *largeIcon;
    if (iconFile && platform::pathExtension(*iconFile).empty()) {
        if (auto path = resourcePath(bundle, *iconFile + ".icns"))
            return *path;
    }
    return Catalogue::kGenericApplicationIcon;
}

// files::isLinkOrAlias on attributes already read: a folder never holds alias data,
// so only a link or a plain file costs more than the one lstat.
bool isLinkOrAlias(const std::string& path, const std::optional<fs::Attributes>& attributes) {
    if (!attributes)
        return false;
    if (attributes->type == fs::FileType::SymbolicLink)
        return true;
    return attributes->type != fs::FileType::Directory && platform::isAliasFile(path);
}

bool matches(Test test, std::string_view value, std::string_view wanted) {
    return test == Test::Equals ? platform::equals65(value, wanted)
                                : platform::containsCaseInsensitive(value, wanted);
}

}  // namespace

bool Catalogue::isNeverShown(const std::string& installPath, const std::string& appName,
                             const std::string& bundleId) {
    return std::any_of(kNoShow.begin(), kNoShow.end(), [&](const NoShowRow& row) {
        const std::string& value = row.field == Field::InstallPath ? installPath
                                   : row.field == Field::Name      ? appName
                                                                   : bundleId;
        return matches(row.test, value, row.value);
    });
}

void Catalogue::rebuild(bool showApple) {
    if (untrustedApps_)
        untrustedApps_->beginRebuild();
    apps.clear();

    const std::string home = platform::homeDirectory();
    {
        // "/Applications/" is listed once for its bundles and its sub-folders.
        const std::string applications = "/Applications/";
        const fs::Folder folder(applications);
        const auto listing = folder.contents();
        scanFolder(folder, applications, listing, showApple, BundleKind::Application);
        scanSubfolders(folder, applications, listing, showApple);
    }
    addApps(platform::appendPathComponent(home, "/Applications/"), showApple);
    addApps(platform::desktopDirectory(), showApple);
    addPreferencePanes("/Library/PreferencePanes/", showApple);
    addPreferencePanes(platform::appendPathComponent(home, "/Library/PreferencePanes/"), showApple);

    // The selected record is left alone: the list view drops its own selection, and the
    // callers that must forget the record (the show-Apple toggle) do so themselves.
    // Stable, so records with equal names keep their scan order. The names are read once:
    // each read of a record's field copies it under its lock.
    std::vector<std::pair<std::string, InstalledAppRef>> byName;
    byName.reserve(apps.size());
    for (auto& record : apps)
        byName.emplace_back(record->name.get(), std::move(record));
    std::stable_sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) {
        return platform::compareLiteral(a.first, b.first) < 0;
    });
    apps.clear();
    for (auto& entry : byName)
        apps.push_back(std::move(entry.second));
}

void Catalogue::addApps(const std::string& rootPath, bool showApple) {
    const fs::Folder folder(rootPath);
    scanFolder(folder, rootPath, folder.contents(), showApple, BundleKind::Application);
}

void Catalogue::addPreferencePanes(const std::string& rootPath, bool showApple) {
    const fs::Folder folder(rootPath);
    scanFolder(folder, rootPath, folder.contents(), showApple, BundleKind::PreferencePane);
}

void Catalogue::addAppsInSubfolders(const std::string& rootPath, bool showApple) {
    const fs::Folder folder(rootPath);
    scanSubfolders(folder, rootPath, folder.contents(), showApple);
}

void Catalogue::scanSubfolders(const fs::Folder& folder, const std::string& rootPath,
                               const std::vector<std::string>& listing, bool showApple) {
    for (const auto& entry : listing) {
        if (platform::equals65(platform::pathExtension(entry), "app"))
            continue;
        // Only a folder lists anything. A linked folder is not searched: it may lead anywhere,
        // the volume's root included; the sub-folder is opened without following a link, so
        // one swapped in since the listing is not entered either. A Finder alias is a file.
        const fs::Folder subfolder(folder, entry);
        if (subfolder.isOpen()) {
            const std::string path = platform::appendPathComponent(rootPath, entry);
            scanFolder(subfolder, path, subfolder.contents(), showApple, BundleKind::Application);
        }
    }
}

namespace {

// One bundle of a scanned folder read into its record; nullopt for a link or an alias.
struct ScannedBundle {
    InstalledAppRef record;
    bool shown = true;
};

std::optional<ScannedBundle> readBundle(const fs::Folder& folder, const std::string& rootPath,
                                        const std::string& entry, bool showApple,
                                        bool application) {
    const std::string path = platform::appendPathComponent(rootPath, entry);
    const BundleInFolder bundle{folder, entry, path};
    // One status lookup, relative to the open folder, serves the link-or-alias test and
    // the install date.
    const auto attributes = folder.attributesOfItem(entry);
    if (isLinkOrAlias(path, attributes))
        return std::nullopt;

    auto record = std::make_shared<InstalledApp>();
    // A bundle without a readable Info.plist still gives a record; every key is missing.
    // Values of another type than string count as missing.
    std::optional<plist::KeyStrings> read;
    if (auto bytes =
            folder.readFile(bundle.relative("/Contents/Info.plist"), plist::kMaxPlistBytes))
        read = plist::stringsForKeys(*bytes, kInfoKeys);
    const auto info = std::move(read).value_or(plist::KeyStrings(kInfoKeys.size()));
    auto key = [&info](InfoKey which) -> const std::string* {
        const auto& value = info[static_cast<size_t>(which)];
        return value ? &*value : nullptr;
    };

    record->installPath.set(path);
    if (attributes)
        record->installDate.set(files::dateText(attributes->modificationDate));
    else
        record->installDate.set(std::nullopt);

    const std::string* iconFile = key(InfoKey::IconFile);
    std::optional<std::string> largeIcon;
    if (iconFile)
        largeIcon = largeIconPath(bundle, *iconFile);
    record->icon.set(Image{workspaceIconPath(bundle, iconFile, largeIcon)});
    if (largeIcon)
        record->largeIcon.set(Image{*largeIcon});

    if (auto name = key(InfoKey::Name))
        record->name.set(*name);
    else if (auto executable = key(InfoKey::Executable))
        record->name.set(*executable);
    if (auto identifier = key(InfoKey::Identifier))
        record->bundleId.set(*identifier);
    const bool apple =
        !showApple && platform::containsCaseInsensitive(record->bundleId.get(), "com.apple.");
    if (auto version = key(InfoKey::Version))
        record->version.set(*version);

    const bool hidden =
        application && Catalogue::isNeverShown(path, record->name.get(), record->bundleId.get());
    return ScannedBundle{std::move(record), !hidden && !apple};
}

// Runs work(begin, end) over [0, count) in contiguous slices, one per processor. Reading a
// bundle is a handful of system calls that wait on the kernel, so a large folder is read
// by every processor at once; a small one is not worth a thread.
void forEachSlice(size_t count, const std::function<void(size_t, size_t)>& work) {
    constexpr size_t kPerThread = 48;
    if (count < 2 * kPerThread) {
        work(0, count);
        return;
    }
    // Asked once, and only for a folder large enough to share: the count of processors is read
    // from a file each time, which cost an empty catalogue a score of system calls.
    static const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min(count / kPerThread, processors);
    if (threads == 1) {
        work(0, count);
        return;
    }
    std::vector<std::jthread> helpers;
    const size_t slice = (count + threads - 1) / threads;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, std::min(count, t * slice), std::min(count, (t + 1) * slice));
    work(0, std::min(count, slice));
}

}  // namespace

void Catalogue::scanFolder(const fs::Folder& folder, const std::string& rootPath,
                           const std::vector<std::string>& listing, bool showApple,
                           BundleKind kind) {
    const std::string_view extension = kind == BundleKind::Application ? "app" : "PrefPane";
    std::vector<const std::string*> bundles;
    for (const auto& entry : listing)
        if (platform::equals65(platform::pathExtension(entry), extension))
            bundles.push_back(&entry);
    // Read in parallel into slots of the listing's order; kept and checked in that order.
    std::vector<std::optional<ScannedBundle>> scanned(bundles.size());
    forEachSlice(bundles.size(), [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            scanned[i] = readBundle(folder, rootPath, *bundles[i], showApple,
                                    kind == BundleKind::Application);
    });
    for (auto& bundle : scanned) {
        if (!bundle)
            continue;
        if (bundle->shown)
            apps.push_back(bundle->record);
        // Hidden and Apple's applications are compared with the malware list too; panes never.
        if (kind == BundleKind::Application && untrustedApps_)
            untrustedApps_->checkApplication(*bundle->record);
    }
}

void Catalogue::select(size_t index) {
    if (index >= apps.size())
        return;
    selected = apps[index];
    selectedIndex = index;
}

void Catalogue::clearSelection() {
    selected.reset();
    selectedIndex = 0;
}

}  // namespace vendrel
