#include "app/cli/removal_view.h"

#include <iostream>

#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/removal/outcome_words.h"
#include "common/files.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

nlohmann::json journalJson(const Journal& journal) {
    nlohmann::json out = nlohmann::json::array();
    for (const JournalEntry& e : journal.entries())
        out.push_back({{"action", std::string(toString(e.action))},
                       {"subject", e.subject},
                       {"detail", e.detail},
                       {"source", e.source},
                       {"by", "application"}});
    return out;
}

}  // namespace

int askConfirmation(const std::string& name, const plan::Plan& plan, bool deleteAtOnce) {
    std::cout << "The removal plan: " << plan.checkedCount() << " of " << plan.items.size()
              << " items will go (" << files::sizeText(plan.checkedSize()) << "):\n";
    printPlan(std::cout, plan);
    if (deleteAtOnce)
        std::cout << "They will be deleted at once, not moved to the Trash: they cannot be put "
                     "back.\n";
    std::cout << printable(RemovalFlow::confirmationText(name)) << " [YES/NO] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer))
        return RemovalFlow::kAlertNo;
    answer = platform::trimWhitespaceAndNewlines(answer);
    if (platform::equals65(answer, "YES") || platform::equals65(answer, "y"))
        return RemovalFlow::kAlertYes;
    return RemovalFlow::kAlertNo;
}

int reportDeclined(bool json) {
    if (json)
        std::cout << nlohmann::json{{"removed", false}, {"confirmed", false}}.dump(2) << '\n';
    else
        std::cout << "Nothing was removed.\n";
    return 1;
}

nlohmann::json outcomeJson(const RemovalFlow& flow) {
    const auto& o = flow.outcome;
    nlohmann::json moved = nlohmann::json::array(), left = nlohmann::json::array();
    for (const auto& r : o.removed)
        moved.push_back({{"path", r.path},
                         {"where", outcome_words::where(r.where, flow.dryRun)},
                         {"trashedPath", r.trashedPath}});
    for (const auto& l : o.left) {
        const auto words = outcome_words::explain(l);
        left.push_back({{"path", l.path}, {"reason", words.reason}, {"advice", words.advice}});
    }
    nlohmann::json running = nlohmann::json::array();
    for (const auto& r : o.running)
        running.push_back(outcome_words::running(r));
    nlohmann::json remaining = nlohmann::json::array();
    for (const auto& r : o.remaining) {
        const auto words = outcome_words::explain(r);
        remaining.push_back({{"path", r.path}, {"reason", words.reason}, {"advice", words.advice}});
    }
    return {{"removed", flow.lastRemovalCompleted},
            {"success", o.success},
            {"resultName", flow.resultName},
            {"resultCounts", flow.resultCounts},
            {"resultNote", flow.resultNote},
            {"resultBeyondBundle", flow.resultBeyondBundle},
            {"moved", std::move(moved)},
            {"left", std::move(left)},
            {"unchecked", o.unchecked},
            {"running", std::move(running)},
            {"remaining", std::move(remaining)},
            {"needsRestart", o.needsRestart},
            {"history", o.historyId},
            {"journal", journalJson(o.journal)}};
}

void printOutcome(const RemovalFlow& flow) {
    const auto& o = flow.outcome;
    std::cout << printable(flow.resultName) << '\n' << printable(flow.resultCounts) << '\n';
    if (!flow.resultBeyondBundle.empty())
        std::cout << printable(flow.resultBeyondBundle) << '\n';
    if (!o.removed.empty()) {
        std::cout << "\nRemoved:\n";
        for (const auto& r : o.removed)
            std::cout << "  " << printable(r.path) << " -> "
                      << printable(outcome_words::where(r.where, flow.dryRun)) << '\n';
    }
    if (!o.left.empty()) {
        std::cout << "\nStill there:\n";
        for (const auto& l : o.left) {
            const auto words = outcome_words::explain(l);
            std::cout << "  " << printable(l.path) << ": " << printable(words.reason) << "\n    "
                      << printable(words.advice) << '\n';
        }
    }
    if (!o.remaining.empty()) {
        std::cout << "\nStill registered with the system:\n";
        for (const auto& r : o.remaining) {
            const auto words = outcome_words::explain(r);
            std::cout << "  " << printable(r.path) << ": " << printable(words.reason) << "\n    "
                      << printable(words.advice) << '\n';
        }
    }
    if (!o.unchecked.empty()) {
        std::cout << "\nKept, as you chose:\n";
        for (const auto& path : o.unchecked)
            std::cout << "  " << printable(path) << '\n';
    }
    if (!o.running.empty()) {
        std::cout << "\nStill running:\n";
        for (const auto& r : o.running)
            std::cout << "  " << printable(outcome_words::running(r)) << '\n';
    }
    if (o.needsRestart)
        std::cout << "\nRestart the Mac to end what the application had running.\n";
    // Deleted at once, the removal is in the history, and nothing of it comes back.
    if (!o.historyId.empty() && !flow.deleteAtOnce)
        std::cout << "\nTo put it back: Vendrel restore --id " << o.historyId << '\n';
}

}  // namespace vendrel::cli
