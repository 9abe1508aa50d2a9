#include "platform/privacy_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/fs.h"
#include "platform/paths.h"

namespace vendrel::platform::privacy {

const char* const kAccessSchema =
    "CREATE TABLE admin (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE policies (id INTEGER NOT NULL PRIMARY KEY, bundle_id TEXT NOT NULL, uuid TEXT "
    "NOT NULL, display TEXT NOT NULL, UNIQUE (bundle_id, uuid));"
    "CREATE TABLE active_policy (client TEXT NOT NULL, client_type INTEGER NOT NULL, policy_id "
    "INTEGER NOT NULL, PRIMARY KEY (client, client_type), FOREIGN KEY (policy_id) REFERENCES "
    "policies(id) ON DELETE CASCADE ON UPDATE CASCADE);"
    "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER NOT "
    "NULL, auth_value INTEGER NOT NULL, auth_reason INTEGER NOT NULL, auth_version INTEGER NOT "
    "NULL, csreq BLOB, policy_id INTEGER, indirect_object_identifier_type INTEGER, "
    "indirect_object_identifier TEXT NOT NULL DEFAULT 'UNUSED', indirect_object_code_identity "
    "BLOB, flags INTEGER, last_modified INTEGER NOT NULL DEFAULT (CAST(strftime('%s','now') AS "
    "INTEGER)), pid INTEGER, pid_version INTEGER, boot_uuid TEXT NOT NULL DEFAULT 'UNUSED', "
    "last_reminded INTEGER NOT NULL DEFAULT (CAST(strftime('%s','now') AS INTEGER)), PRIMARY KEY "
    "(service, client, client_type, indirect_object_identifier), FOREIGN KEY (policy_id) "
    "REFERENCES policies(id) ON DELETE CASCADE ON UPDATE CASCADE);"
    "CREATE TABLE access_overrides (service TEXT NOT NULL PRIMARY KEY);"
    "CREATE TABLE expired (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER NOT "
    "NULL, csreq BLOB, last_modified INTEGER NOT NULL, expired_at INTEGER NOT NULL DEFAULT "
    "(CAST(strftime('%s','now') AS INTEGER)), PRIMARY KEY (service, client, client_type));"
    "CREATE INDEX active_policy_id ON active_policy(policy_id);"
    "INSERT INTO admin VALUES ('version', 29);";

namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

Problem problemOf(sqlite3* db, int code) {
    const int primary = code & 0xff;
    Problem p;
    p.detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        p.why = Refusal::Locked;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        p.why = Refusal::Malformed;
    else
        p.why = Refusal::Failed;
    return p;
}

// The checks made before SQLite sees the file: it must be a regular file reached without a
// link, belonging to `owner`.
std::optional<Problem> checkFile(std::string_view path, std::optional<uint32_t> owner) {
    if (fs::linkAmongParents(path))
        return Problem{Refusal::Link, "a folder above it is a symbolic link"};
    const auto attributes = fs::attributesOfItem(path);
    if (!attributes)
        return Problem{Refusal::Missing, {}};
    if (attributes->type == fs::FileType::SymbolicLink)
        return Problem{Refusal::Link, {}};
    if (attributes->type != fs::FileType::Regular)
        return Problem{Refusal::Malformed, "not a regular file"};
    if (owner && attributes->uid != *owner)
        return Problem{Refusal::OtherOwner, "owned by uid " + std::to_string(attributes->uid)};
    return std::nullopt;
}

struct Opened {
    Db db;
    std::optional<Problem> problem;
};

Opened open(std::string_view path, std::optional<uint32_t> owner, bool forWriting) {
    Opened out;
    if (auto problem = checkFile(path, owner)) {
        out.problem = std::move(problem);
        return out;
    }
    const std::string host = toHost(path);
    sqlite3* raw = nullptr;
    const int flags = (forWriting ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(host.c_str(), &raw, flags, nullptr);
    out.db.reset(raw);
    if (rc != SQLITE_OK) {
        out.problem = problemOf(raw, rc);
        out.db.reset();
        return out;
    }
    // Never wait on another writer: the database is the system's, and a removal does not
    // stall behind it. Locked means left alone, and said so.
    sqlite3_busy_timeout(raw, 0);
    // A database's own triggers and views are another program's code; nothing of it runs here.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return out;
}

Stmt prepare(sqlite3* db, const std::string& sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    return Stmt(raw);
}

std::optional<Problem> exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return problemOf(db, rc);
    return std::nullopt;
}

// The table's columns, in order; nullopt with the problem when the table cannot be read.
std::optional<std::vector<std::string>> columnsOf(sqlite3* db, Problem& problem) {
    int rc = SQLITE_OK;
    Stmt stmt = prepare(db, "PRAGMA table_info(access)", rc);
    if (rc != SQLITE_OK) {
        problem = problemOf(db, rc);
        return std::nullopt;
    }
    std::vector<std::string> columns;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        if (const auto* name = sqlite3_column_text(stmt.get(), 1))
            columns.emplace_back(reinterpret_cast<const char*>(name));
    if (rc != SQLITE_DONE) {
        problem = problemOf(db, rc);
        return std::nullopt;
    }
    for (const char* needed : {"service", "client", "client_type", "auth_value"})
        if (std::find(columns.begin(), columns.end(), needed) == columns.end()) {
            problem = {Refusal::Malformed,
                       "no table \"access\" with the privacy database's columns"};
            return std::nullopt;
        }
    return columns;
}

Cell cellAt(sqlite3_stmt* stmt, int i) {
    Cell c;
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            c.type = Cell::Type::Integer;
            c.integer = sqlite3_column_int64(stmt, i);
            break;
        case SQLITE_FLOAT:
            c.type = Cell::Type::Real;
            c.real = sqlite3_column_double(stmt, i);
            break;
        case SQLITE_TEXT: {
            c.type = Cell::Type::Text;
            const auto* p = sqlite3_column_text(stmt, i);
            c.bytes.assign(reinterpret_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
            break;
        }
        case SQLITE_BLOB: {
            c.type = Cell::Type::Blob;
            const void* p = sqlite3_column_blob(stmt, i);
            const int n = sqlite3_column_bytes(stmt, i);
            if (p && n > 0)
                c.bytes.assign(static_cast<const char*>(p), static_cast<size_t>(n));
            break;
        }
        default:
            break;
    }
    return c;
}

int bind(sqlite3_stmt* stmt, int i, const Cell& c) {
    switch (c.type) {
        case Cell::Type::Integer:
            return sqlite3_bind_int64(stmt, i, c.integer);
        case Cell::Type::Real:
            return sqlite3_bind_double(stmt, i, c.real);
        case Cell::Type::Text:
            return sqlite3_bind_text64(stmt, i, c.bytes.data(), c.bytes.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        case Cell::Type::Blob:
            return sqlite3_bind_blob64(stmt, i, c.bytes.data(), c.bytes.size(), SQLITE_TRANSIENT);
        case Cell::Type::Null:
            break;
    }
    return sqlite3_bind_null(stmt, i);
}

std::string quoted(const std::string& column) {
    std::string out = "\"";
    for (char ch : column) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    return out + "\"";
}

}  // namespace

const Cell* Row::cell(std::string_view column) const {
    for (const auto& [name, value] : cells)
        if (name == column)
            return &value;
    return nullptr;
}

std::string Row::text(std::string_view column) const {
    const Cell* c = cell(column);
    return c && c->type == Cell::Type::Text ? c->bytes : std::string();
}

int64_t Row::integer(std::string_view column, int64_t otherwise) const {
    const Cell* c = cell(column);
    return c && c->type == Cell::Type::Integer ? c->integer : otherwise;
}

std::string_view toString(Refusal refusal) {
    switch (refusal) {
        case Refusal::Missing:
            return "missing";
        case Refusal::Link:
            return "a symbolic link";
        case Refusal::OtherOwner:
            return "owned by another user";
        case Refusal::Locked:
            return "locked by another program";
        case Refusal::Malformed:
            return "not a readable privacy database";
        case Refusal::Failed:
            return "could not be read";
    }
    return "could not be read";
}

Reading readAccess(std::string_view logicalPath, std::optional<uint32_t> owner) {
    Reading out;
    Opened opened = open(logicalPath, owner, /*forWriting=*/false);
    if (opened.problem) {
        out.problem = std::move(opened.problem);
        return out;
    }
    sqlite3* db = opened.db.get();
    Problem problem;
    const auto columns = columnsOf(db, problem);
    if (!columns) {
        out.problem = problem;
        return out;
    }
    int rc = SQLITE_OK;
    Stmt stmt = prepare(db, "SELECT * FROM access ORDER BY service, client", rc);
    if (rc != SQLITE_OK) {
        out.problem = problemOf(db, rc);
        return out;
    }
    const int n = sqlite3_column_count(stmt.get());
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        Row row;
        row.cells.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row.cells.emplace_back(sqlite3_column_name(stmt.get(), i), cellAt(stmt.get(), i));
        out.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        out.rows.clear();
        out.problem = problemOf(db, rc);
    }
    return out;
}

Change resetRows(std::string_view logicalPath, std::string_view service, std::string_view client,
                 std::optional<uint32_t> owner) {
    Change out;
    Opened opened = open(logicalPath, owner, /*forWriting=*/true);
    if (opened.problem) {
        out.problem = std::move(opened.problem);
        return out;
    }
    sqlite3* db = opened.db.get();
    Problem problem;
    if (!columnsOf(db, problem)) {
        out.problem = problem;
        return out;
    }
    if ((out.problem = exec(db, "BEGIN IMMEDIATE")))
        return out;
    int rc = SQLITE_OK;
    Stmt stmt = prepare(db,
                        "DELETE FROM access WHERE (?1 = '' OR service = ?1) AND "
                        "(?2 = '' OR client = ?2)",
                        rc);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text64(stmt.get(), 1, service.data(), service.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        sqlite3_bind_text64(stmt.get(), 2, client.data(), client.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        rc = sqlite3_step(stmt.get());
    }
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        out.problem = problemOf(db, rc);
        exec(db, "ROLLBACK");
        return out;
    }
    out.rows = static_cast<size_t>(sqlite3_changes(db));
    if ((out.problem = exec(db, "COMMIT"))) {
        exec(db, "ROLLBACK");
        out.rows = 0;
    }
    return out;
}

Change insertRows(std::string_view logicalPath, const std::vector<Row>& rows,
                  std::optional<uint32_t> owner) {
    Change out;
    Opened opened = open(logicalPath, owner, /*forWriting=*/true);
    if (opened.problem) {
        out.problem = std::move(opened.problem);
        return out;
    }
    sqlite3* db = opened.db.get();
    Problem problem;
    const auto columns = columnsOf(db, problem);
    if (!columns) {
        out.problem = problem;
        return out;
    }
    if ((out.problem = exec(db, "BEGIN IMMEDIATE")))
        return out;
    for (const Row& row : rows) {
        std::vector<const std::pair<std::string, Cell>*> kept;
        for (const auto& cell : row.cells)
            if (std::find(columns->begin(), columns->end(), cell.first) != columns->end())
                kept.push_back(&cell);
        if (kept.empty())
            continue;
        std::string sql = "INSERT OR IGNORE INTO access (";
        std::string values;
        for (size_t i = 0; i < kept.size(); ++i) {
            sql += (i ? ", " : "") + quoted(kept[i]->first);
            values += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + values + ")";
        int rc = SQLITE_OK;
        Stmt stmt = prepare(db, sql, rc);
        for (size_t i = 0; rc == SQLITE_OK && i < kept.size(); ++i)
            rc = bind(stmt.get(), static_cast<int>(i + 1), kept[i]->second);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE) {
            out.problem = problemOf(db, rc);
            exec(db, "ROLLBACK");
            out.rows = 0;
            return out;
        }
        out.rows += static_cast<size_t>(sqlite3_changes(db));
    }
    if ((out.problem = exec(db, "COMMIT"))) {
        exec(db, "ROLLBACK");
        out.rows = 0;
    }
    return out;
}

bool createDatabase(std::string_view logicalPath) {
    if (fs::attributesOfItem(logicalPath))
        return false;
    const std::string host = toHost(logicalPath);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(host.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Db db(raw);
    return rc == SQLITE_OK && !exec(raw, kAccessSchema);
}

namespace {
constexpr std::string_view kPrefix = "kTCCService";
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kTitles{{
    {"Accessibility", "Accessibility"},
    {"AddressBook", "Contacts"},
    {"AppleEvents", "Automation"},
    {"BluetoothAlways", "Bluetooth"},
    {"Calendar", "Calendars"},
    {"Camera", "Camera"},
    {"DeveloperTool", "Developer Tools"},
    {"FileProviderDomain", "Files and Folders"},
    {"ListenEvent", "Input Monitoring"},
    {"Liverpool", "Location Services"},
    {"MediaLibrary", "Media and Apple Music"},
    {"Microphone", "Microphone"},
    {"Photos", "Photos"},
    {"PostEvent", "Accessibility (events)"},
    {"Reminders", "Reminders"},
    {"ScreenCapture", "Screen Recording"},
    {"SpeechRecognition", "Speech Recognition"},
    {"SystemPolicyAllFiles", "Full Disk Access"},
    {"SystemPolicyAppBundles", "App Management"},
    {"SystemPolicyDesktopFolder", "Desktop Folder"},
    {"SystemPolicyDocumentsFolder", "Documents Folder"},
    {"SystemPolicyDownloadsFolder", "Downloads Folder"},
    {"SystemPolicyNetworkVolumes", "Network Volumes"},
    {"SystemPolicyRemovableVolumes", "Removable Volumes"},
}};
}  // namespace

std::string serviceTitle(std::string_view service) {
    std::string_view name = service;
    if (name.substr(0, kPrefix.size()) == kPrefix)
        name.remove_prefix(kPrefix.size());
    for (const auto& [shortName, title] : kTitles)
        if (shortName == name)
            return std::string(title);
    return std::string(name);
}

std::string serviceFromToolName(std::string_view name) {
    if (name == "All")
        return {};
    if (name.substr(0, kPrefix.size()) == kPrefix)
        return std::string(name);
    return std::string(kPrefix) + std::string(name);
}

}  // namespace vendrel::platform::privacy
