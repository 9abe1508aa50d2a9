#include "app/ui/outcome_text.h"

#include <QLocale>

#include <QRegularExpression>
#include <QStringList>

#include "app/removal/removal_flow.h"
#include "common/files.h"
#include "platform/paths.h"
#include "platform/users.h"

namespace vendrel::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// "1 item", "7 items" in the result's context.
QString itemCount(size_t n) {
    return n == 1 ? OutcomeText::tr("1 item") : OutcomeText::tr("%1 items").arg(n);
}

// The owner of another user's file, by the name of the home the system gives for the id (the
// user id alone when it has none).
QString ownerName(const std::string& uidText) {
    char* end = nullptr;
    const unsigned long uid = std::strtoul(uidText.c_str(), &end, 10);
    if (!uidText.empty() && end && *end == '\0')
        if (auto home = platform::users::homeOf(static_cast<uint32_t>(uid)))
            return OutcomeText::tr("%1 (user id %2)")
                .arg(qs(platform::lastPathComponent(*home)), qs(uidText));
    return OutcomeText::tr("user id %1").arg(qs(uidText));
}

}  // namespace

QString OutcomeText::where(outcome::Destination destination) {
    switch (destination) {
        case outcome::Destination::UserTrash:
            return tr("to your Trash");
        case outcome::Destination::RootTrash:
            return tr("to the administrator's Trash");
        case outcome::Destination::Deleted:
            return tr("deleted");
        case outcome::Destination::PutBack:
            return tr("put back");
        case outcome::Destination::Recorded:
            return tr("removed, kept for restore");
    }
    return tr("deleted");
}

OutcomeText::Explained OutcomeText::explain(const outcome::Stayed& s) {
    using outcome::StayReason;
    // The file that refused: the one inside the folder when the system named it, else the item.
    const bool inner = !s.innermost.empty() && s.innermost != s.path;
    const QString refused = qs(inner ? s.innermost : s.path);
    const QString insideNote =
        inner ? QLatin1Char(' ') + tr("The file inside that refused: %1").arg(refused) : QString();
    const QString helperAdvice =
        tr("Install Vendrel's helper (Vendrel asks an administrator to approve it the next time "
           "it needs it), then remove the application again.");
    Explained e;
    switch (s.why) {
        case StayReason::ApplicationStays:
            e = {tr("The application is still installed, so nothing else was removed."),
                 tr("Quit it and remove it again.")};
            break;
        case StayReason::InUse:
            e.reason = s.detail.empty() ? tr("It is in use.")
                                        : tr("It is in use by %1.").arg(qs(s.detail));
            e.advice = s.detail.empty() ? tr("Quit the program that uses it, then remove it again.")
                                        : tr("Quit %1, then remove it again.").arg(qs(s.detail));
            break;
        case StayReason::Immutable:
            e = {tr("It is locked: its immutable flag is set."),
                 tr("Unlock it: in Finder choose Get Info and clear Locked, or run chflags "
                    "nouchg \"%1\" in Terminal; then remove it again.")
                     .arg(refused)};
            break;
        case StayReason::PermissionDenied:
            e = {tr("Vendrel may not move it (permission denied)."),
                 tr("Give Vendrel Full Disk Access in System Settings > Privacy & Security > Full "
                    "Disk Access, or remove it as an administrator.")};
            break;
        case StayReason::OtherUsersFile:
            e = {tr("It belongs to another user: %1.").arg(ownerName(s.detail)),
                 tr("Ask %1, or an administrator, to remove it.").arg(ownerName(s.detail))};
            break;
        case StayReason::NeedsHelper:
            e = {tr("It needs administrator rights, and Vendrel's helper could not be reached."),
                 helperAdvice};
            break;
        case StayReason::HelperDidNotAnswer:
            e = {tr("Vendrel's helper did not answer in time."),
                 tr("Restart your Mac so that the helper starts again, then remove the "
                    "application again.")};
            break;
        case StayReason::HelperRefused:
            e = {tr("Vendrel's helper refused to remove it."),
                 s.detail.empty()
                     ? tr("Remove it as an administrator; the system log says why the helper "
                          "refused.")
                     : tr("The helper said: %1. Remove it as an administrator.")
                           .arg(planText(s.detail))};
            break;
        case StayReason::NotInHelpersPlan:
            e = {tr("Vendrel's helper does not find it among the application's items."),
                 tr("Remove it yourself if you are sure it belongs to the application.")};
            break;
        case StayReason::Protected:
            e = {tr("It is in a protected place (%1).").arg(planText(s.detail)),
                 tr("Vendrel never removes it; the system or another program needs it.")};
            break;
        case StayReason::SystemKeepsIt:
            e = {tr("The system keeps it until you remove it in System Settings."),
                 s.detail.empty() ? tr("Remove it in System Settings.") : planText(s.detail)};
            break;
        case StayReason::KeptWithPartner:
            e = {tr("It stays with %1, which stays.").arg(qs(s.detail)),
                 tr("Check both in the plan to remove them together, or keep both.")};
            break;
        case StayReason::Failed:
            e = {s.detail.empty() ? tr("It could not be moved.")
                                  : tr("It could not be moved: %1.").arg(planText(s.detail)),
                 tr("Check the file's permissions and the disk, then remove it again.")};
            break;
        case StayReason::StillThere:
            e = {tr("It is still there."),
                 tr("Remove it again, or move it to the Trash yourself.")};
            break;
    }
    e.reason += insideNote;
    return e;
}

OutcomeText::Explained OutcomeText::explain(const outcome::Remaining& r) {
    using K = outcome::Remaining::Kind;
    // The steps the finder named, in the reader's words.
    const auto withSteps = [&r](QString advice) {
        return r.steps.empty() ? advice : planText(r.steps);
    };
    switch (r.kind) {
        case K::LaunchJob:
            return {tr("A launch job of the application is still installed."),
                    tr("Unload it (\"sudo launchctl bootout system %1\" for a daemon, "
                       "\"launchctl bootout gui/$(id -u) %1\" for an agent), then move it and the "
                       "program it runs to the Trash.")
                        .arg(qs(r.path))};
        case K::LoadedJob:
            return {tr("The launch job %1 is still loaded.").arg(qs(r.label)),
                    tr("Unload it with \"sudo launchctl remove %1\", or restart your Mac.")
                        .arg(qs(r.label))};
        case K::PrivilegedHelper:
            return {tr("A privileged helper of the application is still installed."),
                    tr("Move it to the Trash as an administrator once no launch job runs it.")};
        case K::KernelExtension:
            return {tr("A kernel extension of the application is still installed."),
                    withSteps(tr("Move it to the Trash as an administrator, then restart your "
                                 "Mac."))};
        case K::SystemExtension:
            return {tr("A system extension of the application is still active."),
                    withSteps(tr("Open System Settings > General > Login Items & Extensions > "
                                 "Extensions and turn it off, then restart your Mac."))};
        case K::InputMethod:
            return {tr("An input method of the application is still installed."),
                    tr("Remove it from System Settings > Keyboard > Input Sources, then move it "
                       "to the Trash.")};
        case K::CommandLineLink:
            return {tr("A command-line link into the removed application is still there."),
                    tr("Delete the link (\"rm %1\"); it runs nothing any more.").arg(qs(r.path))};
    }
    return {tr("It is still there."), tr("Remove it yourself.")};
}

QString OutcomeText::running(const outcome::Running& r) {
    if (r.kind == outcome::Running::Kind::LaunchJob)
        return tr("the launch job %1 (%2)").arg(qs(r.label), qs(r.path));
    return tr("%1 (process %2)").arg(qs(r.path)).arg(r.pid);
}

QString OutcomeText::resultTitle(const QString& name, const outcome::Removal& removal) {
    if (!removal.bundleGone)
        return notRemovedTitle(name);
    if (removal.success)
        return tr("%1 has been successfully removed.").arg(name);
    // What the look-again found still registered counts among what is still there.
    const size_t left = removal.left.size() + removal.remaining.size();
    const bool runs = !removal.running.empty();
    if (left == 0)
        return tr("%1 was removed, but some of it is still running.").arg(name);
    if (left == 1)
        return runs ? tr("%1 was removed, but 1 item of it is still there and some of it is "
                         "still running.")
                          .arg(name)
                    : tr("%1 was removed, but 1 item of it is still there.").arg(name);
    return runs ? tr("%1 was removed, but %2 items of it are still there and some of it is still "
                     "running.")
                      .arg(name)
                      .arg(left)
                : tr("%1 was removed, but %2 items of it are still there.").arg(name).arg(left);
}

QString OutcomeText::beyondBundle(const outcome::Removal& removal, const plan::Plan& plan) {
    const auto [toUser, toRoot, deleted, recorded, bytes] = vendrel::beyondBundle(removal, plan);
    const size_t all = toUser + toRoot + deleted;
    // Entries of the system's stores land in no Trash and have no size, but the confirmation
    // counted them: they are said on their own, so both add up.
    const QString entries =
        recorded == 0   ? QString()
        : recorded == 1 ? tr("1 permission, password or setting was taken out of the system's "
                             "stores.")
                        : tr("%1 permissions, passwords or settings were taken out of the system's "
                             "stores.")
                              .arg(recorded);
    if (all == 0)
        return entries;
    QStringList where;
    if (toUser)
        where << tr("%1 to your Trash").arg(toUser);
    if (toRoot)
        where << tr("%1 to the administrator's Trash").arg(toRoot);
    if (deleted)
        where << tr("%1 deleted").arg(deleted);
    const QString went = tr("Besides the application, %1 (%2) went: %3.")
                             .arg(itemCount(all), size(bytes), where.join(tr(", ")));
    return entries.isEmpty() ? went : went + QLatin1Char(' ') + entries;
}

QString OutcomeText::resultCounts(const QString& folders, const QString& files,
                                  const QString& size) {
    return tr("Altogether %1 folders and %2 files were deleted, freed %3 space.")
        .arg(folders, files, size);
}

QString OutcomeText::resultNote(const QString& name) {
    return tr("Note: If you find the relevant processes of %1 still running after removal, please "
              "restart macOS. The relevant processes of %1 will be removed automatically after "
              "the restart.")
        .arg(name);
}

QString OutcomeText::notRemovedTitle(const QString& name) {
    return tr("%1 could not be removed.").arg(name);
}

QString OutcomeText::notRemovedText(const QString& installPath) {
    return tr("It is still at %1. Nothing else was removed. Quit it if it is running, make sure "
              "Vendrel's helper is installed, and try again.")
        .arg(installPath);
}

QString OutcomeText::progressLine(std::string_view english) {
    if (english == kStage1Line)
        return tr("Analyzing in the 1nd stage...");
    if (english == kStage2Line)
        return tr("Analyzing in the 2nd stage...");
    if (english == kStage3Line)
        return tr("Analyzing in the 3nd stage...");
    if (english == kLoadingDatabaseLine)
        return tr("The removal database is being loaded...");
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    static const QRegularExpression counts(QStringLiteral(R"re(^Folders: (\d+)  Files: (\d+)$)re"));
    if (const auto m = counts.match(text); m.hasMatch())
        return tr("Folders: %1  Files: %2").arg(m.captured(1), m.captured(2));
    return text;
}

QString OutcomeText::totalsLine(uint64_t dirs, uint64_t files, uint64_t sizeBytes) {
    return tr("Folders: %1   Files: %2   Size: %3").arg(dirs).arg(files).arg(size(sizeBytes));
}

QString OutcomeText::size(uint64_t bytes) {
    // The command line's unit, so both name one; the number with the language's decimal mark.
    const files::ScaledSize size = files::scaledSize(bytes);
    const QString value = QLocale().toString(size.value, 'f', 2);
    switch (size.unit) {
        case files::SizeUnit::GB:
            return tr("%1 GB").arg(value);
        case files::SizeUnit::MB:
            return tr("%1 MB").arg(value);
        case files::SizeUnit::KB:
            return tr("%1 KB").arg(value);
        case files::SizeUnit::Bytes:
            break;
    }
    return tr("%1 bytes").arg(bytes);
}

QString OutcomeText::size(std::optional<uint64_t> bytes) {
    return bytes ? size(*bytes) : tr("unknown");
}

QString OutcomeText::difficultyLine(const DifficultyStyle& style, uint64_t rank) {
    QString label =
        QString::fromUtf8(style.label.data(), static_cast<qsizetype>(style.label.size()));
    if (style.label == "Easy")
        label = tr("Easy", "uninstall difficulty");
    else if (style.label == "Normal")
        label = tr("Normal", "uninstall difficulty");
    else if (style.label == "Hard")
        label = tr("Hard", "uninstall difficulty");
    else if (style.label == "Diffcult")
        label = tr("Diffcult", "uninstall difficulty");
    return tr("Uninstall Difficulty: %1(%2)").arg(label).arg(rank);
}

QString OutcomeText::formerEvidence(former_apps::Evidence evidence) {
    switch (evidence) {
        case former_apps::Evidence::TrashedBundle:
            return tr("bundle in the Trash");
        case former_apps::Evidence::Container:
            return tr("container metadata");
        case former_apps::Evidence::LaunchJob:
            return tr("launch job without its program");
        case former_apps::Evidence::SeveralPlaces:
            return tr("identifier in several places");
        case former_apps::Evidence::Receipt:
            return tr("package receipt");
    }
    return tr("identifier in several places");
}

}  // namespace vendrel::ui
