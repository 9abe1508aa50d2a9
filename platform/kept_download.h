// Downloads kept between runs: the small files the maker's server publishes (the malware
// list, the update information) are kept in the user's cache folder, "~/Library/Caches/Vendrel",
// with the server's validators and the time they were fetched, so that a command that needs
// them does not wait for the network:
//
// - a kept copy younger than kKeptFreshFor is used as it is, without any transfer (libcurl is
//   not even loaded);
// - an older one is revalidated with a conditional GET, bounded by its own short time-out:
//   304 keeps it (and makes it fresh again), 200 replaces it;
// - without a kept copy the file is downloaded, with the caller's full time-out;
// - when the server cannot be reached, answers with an error or with a body the caller's check
//   refuses, the kept copy is used whatever its age, and the result says so and why.
//
// A body the caller's check refuses is never kept. A kept file is trusted only when it is a
// regular file (not a link) owned by the cache's user and writable by no one else, in a cache
// folder reached without following a link below the home folder, whole (it is a property list:
// a truncated one does not parse), fetched from the same address, and its body passes the check
// again; anything else is ignored and fetched again. Writes go through a temporary file in the
// cache folder and a rename, and nothing outside the cache folder is written (the folders on
// the way to it are made when missing).
//
// The cache's user is the process's own, except for root acting in another user's home
// (sudo with VENDREL_HOME): then it is the home's owner, whose files root reads and in whose
// name (users::withFileAccessOf) it writes.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace vendrel::platform::http {

inline constexpr std::chrono::hours kKeptFreshFor{24};
// A body larger than this is used for the run but not kept.
inline constexpr size_t kMaxKeptBytes = 4u * 1024 * 1024;

// Whether a body is in the server's format. Called on every body before it is used or kept,
// also on a kept one as it is read back.
using BodyCheck = std::function<bool(std::string_view body)>;

struct KeptCopy {
    std::string url;  // where it was fetched from
    std::string body;
    Validators validators;
    std::chrono::system_clock::time_point fetched;  // fetched, or last confirmed by the server
};

// "~/Library/Caches/Vendrel", a logical path.
std::string keptFolder();
// The logical path of the kept file `name` (for messages).
std::string keptPath(std::string_view name);

// The kept copy `name` (a plain file name) of `url`, whatever its age, without any transfer;
// nullopt when there is none that may be trusted (see above).
std::optional<KeptCopy> readKept(std::string_view name, const std::string& url,
                                 const BodyCheck& check);
// Replaces the kept copy atomically; false when it could not be kept.
bool writeKept(std::string_view name, const KeptCopy& copy);

// Fetched less than kKeptFreshFor ago (and not in the future: a clock set back since makes
// a copy stale, never fresh for longer).
bool isFresh(std::chrono::system_clock::time_point fetched,
             std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

enum class Origin {
    None,         // nothing usable: no kept copy, and the server did not give one
    Kept,         // the kept copy, used without any transfer
    Confirmed,    // the kept copy, which the server confirmed (304)
    Downloaded,   // a new body from the server (200), now kept
    Unconfirmed,  // the kept copy, whatever its age: the server did not answer with the file
};

struct Fetched {
    Origin origin = Origin::None;
    std::string body;                               // what to use; empty for None
    std::chrono::system_clock::time_point fetched;  // when the body was fetched or confirmed
    std::string error;  // why the server did not give the file (Unconfirmed, None)
    bool usable() const { return origin != Origin::None; }
};

struct FetchPolicy {
    double timeoutSeconds = 10.0;     // downloading without a kept copy
    double keptTimeoutSeconds = 2.0;  // revalidating a kept copy: then it is used as it is
    bool revalidate = false;          // ask the server even when the kept copy is fresh
};

// The whole policy above, for the file `name` at `url`.
Fetched fetchKept(std::string_view name, const std::string& url, const BodyCheck& check,
                  const FetchPolicy& policy);

}  // namespace vendrel::platform::http
