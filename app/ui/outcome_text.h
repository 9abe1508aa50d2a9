// The words a person reads in the window for what the shared logic hands over as values or as
// fixed English: a removal's outcome (where each item went, why one stayed and what to do about
// it, what still runs), the result page's sentences, the analysis's stage, counts and difficulty
// lines, and the plan's evidence and reasons. All of it goes through tr(), English included (its
// own catalogue corrects the fixed texts' spelling for readers), so a switch of language shows
// it in the new language the next time a page is filled.
//
// The command line keeps its own English words (app/removal/outcome_words.h): programs read
// those byte for byte, and nothing here changes them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/analysis/analysis_job.h"
#include "common/former_apps.h"
#include "common/removal_outcome.h"
#include "common/removal_plan.h"

namespace vendrel::ui {

class OutcomeText {
    Q_DECLARE_TR_FUNCTIONS(OutcomeText)

  public:
    // "to your Trash", "to the administrator's Trash", "deleted", "put back".
    static QString where(outcome::Destination destination);

    struct Explained {
        QString reason;  // why it is still there; names the file inside that refused
        QString advice;  // what the user can do about this cause
    };
    static Explained explain(const outcome::Stayed& stayed);
    // What the look-again found still registered with the system after the removal.
    static Explained explain(const outcome::Remaining& remaining);
    // A process or a launch job of the application that still runs after the removal.
    static QString running(const outcome::Running& running);

    // The result page's first line: removed, removed with something left, or not removed.
    static QString resultTitle(const QString& name, const outcome::Removal& removal);
    // What went besides the bundle and where; empty when nothing else went.
    static QString beyondBundle(const outcome::Removal& removal, const plan::Plan& plan);
    static QString resultCounts(const QString& folders, const QString& files, const QString& size);
    static QString resultNote(const QString& name);
    static QString notRemovedTitle(const QString& name);
    static QString notRemovedText(const QString& installPath);

    // The analysis's fixed lines (stage, counts while it walks), by their English text: an
    // unknown text is shown as it is.
    static QString progressLine(std::string_view english);
    static QString totalsLine(uint64_t dirs, uint64_t files, uint64_t sizeBytes);
    // A size in the reader's words: the same units and rounding as the command line's
    // "270.92 KB", with the language's decimal mark and its word for bytes.
    static QString size(uint64_t bytes);
    static QString size(std::optional<uint64_t> bytes);  // "unknown" when not measured
    static QString difficultyLine(const DifficultyStyle& style, uint64_t rank);

    // A plan item's evidence or reason. The plan hands them over as English sentences, some
    // with a path or an identifier inside; each known shape is translated with its data kept,
    // parts joined by "; " one by one, and a sentence of an unknown shape (a newer remover's)
    // is shown as it is rather than lost. The same serves the other texts the shared logic
    // hands over in English: the detail of why an item stayed (the guard's rule, the steps the
    // system needs, why a move failed) and what a restore could not put back. The system's own
    // messages inside stay as they are. (The shapes: app/ui/system_words.cpp.)
    static QString planText(const std::string& english);
    // A plan item's name in the list: a file's path as it is; an entry that is no file (a
    // permission, a login item, a profile) in the reader's words; a removal list's line as the
    // helper runs it.
    static QString planItemName(const plan::Item& item);
    // The group a plan item is shown under: its folder, or the name of a group that is none.
    static QString planLocation(const plan::Item& item);
    // Why a removed application's leftovers are taken for its own, by kind.
    static QString formerEvidence(former_apps::Evidence evidence);
};

}  // namespace vendrel::ui
