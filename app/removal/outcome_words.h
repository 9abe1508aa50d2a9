// A removal's outcome in English words, for the front ends: the command line prints them and
// writes them into its JSON ("where", "reason", "advice", "running"), where programs read them
// byte for byte, and the window shows them. They are made from the typed outcome
// (common/removal_outcome.h) here and nowhere below, and nothing compares them again.
#pragma once

#include <string>

#include "common/removal_outcome.h"

namespace vendrel::outcome_words {

// "user's Trash", "root's Trash", "deleted", "put back"; a rehearsal's "would go to the user's
// Trash".
std::string where(outcome::Destination destination, bool dryRun = false);

struct Explained {
    std::string reason;  // why it is still there
    std::string advice;  // what the user can do about it
};
Explained explain(const outcome::Stayed& stayed);

// A registration still on the Mac after the removal: what it is, and what the user does.
Explained explain(const outcome::Remaining& remaining);

// "<program> (process <pid>)", or "the launch job <label> (<plist>) is still loaded".
std::string running(const outcome::Running& running);

}  // namespace vendrel::outcome_words
