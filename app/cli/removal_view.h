// The confirmation before a removal, and what a removal did, as the command line prints it: in
// words, or as the JSON document that `remove --json` and `apply --json` print ("moved", "left"
// with the reason and advice for each item still there, "unchecked", "running", the history id and
// the journal).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/removal/removal_flow.h"

namespace vendrel::cli {

// The terminal's stand-in for the confirmation sheet, after the plan: "YES" (any case, or
// "y") is the alert's second button; anything else, end of input included, is "NO". With
// deleteAtOnce the user is told first that nothing of it can be put back.
int askConfirmation(const std::string& name, const plan::Plan& plan, bool deleteAtOnce = false);

// What the command line says when the user declined the confirmation; the exit code (1).
int reportDeclined(bool json);

nlohmann::json outcomeJson(const RemovalFlow& flow);
void printOutcome(const RemovalFlow& flow);

}  // namespace vendrel::cli
