// The application's side of the helper's part of one removal: the request files, written into
// a request folder of this removal's own (common/request_files.h), and the messages that name
// that folder. The executor (common/removal_executor.h) calls it at its two points: before
// anything moves (stop the system launch jobs) and after the bundle (carry out the helper's
// items and answer).
#pragma once

#include <functional>
#include <string>

#include "common/removal_executor.h"

namespace vendrel::helper_request {

// The transport: daemon_client's senders in the application.
struct Transport {
    std::function<bool(const std::string& requestName)> stopJobs;
    std::function<executor::HelperCall(const std::string& requestName)> carryOut;
};

struct Request {
    // The user chose to delete at once: the helper's items are deleted too.
    bool deleteAtOnce = false;
    // The leftovers of a removed application: the folder list names it by identifier and
    // "FilePath" binds the plan list without naming a bundle.
    std::string formerIdentifier;
};

// The executor's helper for one removal. Every call writes the request files afresh (the
// daemon counts only fresh ones) into the removal's own folder, made at the first call; the
// folder is removed once the helper has answered.
executor::Helper helperFor(const Request& request, Transport transport);

}  // namespace vendrel::helper_request
