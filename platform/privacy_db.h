// The privacy databases (the system's "TCC" store of what the user allowed or denied each
// application: camera, microphone, screen recording, accessibility, full disk access, ...).
//
// Each is an SQLite database whose table "access" holds one row per service and client, in
// macOS's own schema (kAccessSchema), so that a database copied from a Mac reads here and one
// written here reads on a Mac. SQLite is used behind this header only: the databases are the
// system's store, like the property lists this layer reads, and no code above the layer
// includes a third-party format library. A real Mac lets an application read the user's
// database only with full disk access, and protects the system's database even from root
// (only tccutil resets rows there); this layer reads and writes the files as they lie on the
// volume.
//
// The files are other programs' and shared by every application: nothing here follows a
// link, reads a file owned by someone other than the owner it is told to expect, or changes
// a database it could not read whole. Reading opens the file read-only; a database that is
// locked by another writer, malformed, or lacks the table is refused with the reason, never
// waited on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::platform::privacy {

// The user's database, relative to the home folder, and the system's.
inline constexpr std::string_view kUserDatabase =
    "Library/Application Support/com.apple.TCC/TCC.db";
inline constexpr std::string_view kSystemDatabase =
    "/Library/Application Support/com.apple.TCC/TCC.db";

// The tables of a current macOS database, as its own ".schema" prints them.
extern const char* const kAccessSchema;

// One value of a row, with SQLite's storage class.
struct Cell {
    enum class Type : uint8_t { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    int64_t integer = 0;
    double real = 0;
    std::string bytes;  // Text and Blob
    bool operator==(const Cell&) const = default;
};

// One row of "access", every column the database has, in the table's order: a row read from
// a newer macOS keeps the columns this code does not know, and goes back with them.
struct Row {
    std::vector<std::pair<std::string, Cell>> cells;

    const Cell* cell(std::string_view column) const;
    std::string text(std::string_view column) const;  // "" for a missing or non-text cell
    int64_t integer(std::string_view column, int64_t otherwise = -1) const;

    std::string service() const { return text("service"); }
    std::string client() const { return text("client"); }
    int64_t clientType() const { return integer("client_type"); }  // 0 identifier, 1 path
    int64_t authValue() const { return integer("auth_value"); }    // 0 denied, 2 allowed, 3 limited
    bool operator==(const Row&) const = default;
};

// Why a database was left alone.
enum class Refusal : uint8_t {
    Missing,     // no such file
    Link,        // the file, or a folder above it, is a symbolic link
    OtherOwner,  // owned by someone other than the expected owner
    Locked,      // another program holds a lock on it
    Malformed,   // not an SQLite database, damaged, or without the "access" table
    Failed,      // another error (detail: SQLite's words)
};
std::string_view toString(Refusal refusal);  // "a symbolic link", "locked by another program", ...

struct Problem {
    Refusal why = Refusal::Failed;
    std::string detail;
};

struct Reading {
    std::vector<Row> rows;
    std::optional<Problem> problem;  // set: nothing was read
};

// Every row of "access" in the database at `logicalPath`, read-only. `owner`: the uid the
// file must belong to (nullopt: any).
Reading readAccess(std::string_view logicalPath, std::optional<uint32_t> owner);

struct Change {
    size_t rows = 0;  // rows deleted or inserted
    std::optional<Problem> problem;
};

// `tccutil reset`: deletes the rows of `service` ("kTCCServiceCamera"; empty: every service)
// whose client is `client` (empty: every client), in one transaction.
Change resetRows(std::string_view logicalPath, std::string_view service, std::string_view client,
                 std::optional<uint32_t> owner);

// Puts rows back as they were read (columns the table no longer has are dropped). A row whose
// key (service, client, client type, indirect object) is there again, because the user
// answered the application's question anew, is left as the user answered: it is not counted.
Change insertRows(std::string_view logicalPath, const std::vector<Row>& rows,
                  std::optional<uint32_t> owner);

// Creates an empty database with kAccessSchema (its folder must exist); false when anything
// lies at the path already.
bool createDatabase(std::string_view logicalPath);

// The service's name as the privacy settings show it ("kTCCServiceCamera": "Camera"); a name
// this code does not know is shown without its prefix.
std::string serviceTitle(std::string_view service);
// tccutil's short names ("Camera", "ScreenCapture", "All") to the table's ("kTCCServiceCamera";
// "" for All). A name already in the table's form is kept.
std::string serviceFromToolName(std::string_view name);

}  // namespace vendrel::platform::privacy
