/*
 * Keeps a game's values in memory and mirrors them to one SQLite table, each row a key and a JSON
 * text. The constructor checks and loads the file, falling back to a read-only look when it cannot
 * be written. After that, set and clear change only memory and note what is unsaved, and commit
 * hands those notes to File, which writes them in one transaction. SQLite failures travel as
 * DatabaseError, whose code decides whether the file is moved aside or left where it is.
 */
#include "platform/store.h"

#include "platform/diagnostics.h"
#include "platform/links.h"
#include "platform/owned.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/file.h>

#include <utility>

namespace latchkey {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct DatabaseError : std::runtime_error {
    // The mask reduces an extended SQLite code to its primary one: 267 becomes 11, which is
    // SQLITE_CORRUPT, so corrupt() need not list the variants.
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code & 0xff) {}
    // A plain error from our fixed statements means that the tables are not ours.
    bool corrupt() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

Json encode(const Store::Scalar& scalar) {
    return std::visit([](const auto& value) { return Json(value); }, scalar);
}

Json encode(const Store::Value& value) {
    const auto one = []<class T>(const T& content) {
        if constexpr (std::is_same_v<T, Store::Array>) {
            Json array = Json::array();
            for (const Store::Scalar& element : content) {
                array.push_back(encode(element));
            }
            return array;
        } else {
            return Json(content);
        }
    };
    return std::visit(one, value);
}

template <class Variant> std::optional<Variant> decodeScalar(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // The size is tested as a double before the cast, so 3000000000 is refused instead of
    // wrapping. Fractions and nulls match no branch and end as nullopt.
    if (json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max()) {
        return json.get<int>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

// Text that did not parse arrives as a discarded value, which fits no type and gives nullopt. One
// unusable element, such as a nested array, drops the whole value.
std::optional<Store::Value> decode(const Json& json) {
    if (!json.is_array()) {
        return decodeScalar<Store::Value>(json);
    }
    Store::Array array;
    for (const Json& element : json) {
        auto scalar = decodeScalar<Store::Scalar>(element);
        if (!scalar) {
            return std::nullopt;
        }
        array.push_back(std::move(*scalar));
    }
    return array;
}

fs::path moveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file.string() + ".corrupt-" + std::to_string(number);
    }
    fs::rename(file, aside);
    std::error_code absent;
    // The log can hold commits not yet folded into the main file, so it moves too; left behind, it
    // would sit beside the fresh database of the same name. There may be none, hence the ignored
    // error.
    fs::rename(file.string() + "-wal", aside.string() + "-wal", absent);
    fs::remove(file.string() + "-shm", absent);
    return aside;
}

} // namespace

class Store::File {
public:
    enum class Access { write, read, readFrozen };

    File(const fs::path& path, Access access) {
        if (access == Access::write) {
            // Claiming also creates a missing file, so SQLite needs no create flag below; an empty
            // file is a valid empty database.
            claim(path);
        }
        const std::string uri =
            "file:" + percentEncoded(path.string()) + (access == Access::readFrozen ? "?immutable=1" : "");
        const int mode = access == Access::write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
        // Owned before the check, because SQLite usually hands back a handle even when opening
        // fails, and that handle must still be closed.
        _database.reset(opened);
        check(result);
        // Until the file has proved sound, closing it must leave it as it was found.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        run("PRAGMA integrity_check(1)", {},
            [this](sqlite3_stmt* row) { check(text(row, 0) == "ok" ? 0 : SQLITE_CORRUPT); });
        // Nothing is changed until the integrity check has passed. The table is made here so that
        // read finds one in a new file.
        if (access == Access::write) {
            run("PRAGMA journal_mode = WAL");
            run("PRAGMA synchronous = NORMAL");
            run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
        }
    }

    Values read() {
        Values values;
        run("SELECT key, value FROM store WHERE length(key) < 256 AND length(value) < 4096 LIMIT 10000", {},
            [&values](sqlite3_stmt* row) {
                if (auto value = decode(Json::parse(text(row, 1), nullptr, false))) {
                    values[text(row, 0)] = std::move(*value);
                }
            });
        // The file has now proved readable, so closing may fold the log into it again.
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return values;
    }

    // A busy database fails at BEGIN IMMEDIATE, before there is anything to roll back. The
    // deletion precedes the inserts so that keys set after a clear survive it. Each key must be
    // present in the values, which set and clear ensure.
    void write(const Values& values, const std::set<std::string>& keys, bool clearFirst) {
        run("BEGIN IMMEDIATE");
        try {
            if (clearFirst) {
                run("DELETE FROM store");
            }
            for (const std::string& key : keys) {
                run("REPLACE INTO store (key, value) VALUES (?, ?)", {key, encode(values.at(key)).dump()});
            }
            run("COMMIT");
        } catch (const DatabaseError&) {
            // The result is ignored: SQLite may already have rolled back by itself, and the first
            // error is the one to pass on.
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    static std::string text(sqlite3_stmt* row, int column) {
        const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return characters != nullptr ? characters : "";
    }

    // Two copies of a game that took turns at one save would mix their progress, so only the first may write.
    void claim(const fs::path& path) {
        _claim.reset(std::fopen(path.c_str(), "ae"));
        if (!_claim) {
            throw DatabaseError(SQLITE_CANTOPEN, std::generic_category().message(errno));
        }
        // Only a lock held elsewhere is a refusal; if locking fails for another reason, the game
        // goes on without it. SQLITE_BUSY does not count as corrupt, so the file stays in place.
        if (flock(fileno(_claim.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw DatabaseError(SQLITE_BUSY, "another running copy holds it");
        }
    }

    void check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_DONE) {
            throw DatabaseError(result, sqlite3_errstr(result));
        }
    }

    void run(const char* sql, const std::vector<std::string>& arguments = {},
             const std::function<void(sqlite3_stmt*)>& onRow = {}) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(_database.get(), sql, -1, &prepared, nullptr));
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        for (int index = 0; const std::string& argument : arguments) {
            // The null destructor tells SQLite not to copy the text, so the arguments must outlive
            // the statement, which is finalised before this method returns.
            check(sqlite3_bind_text(prepared, ++index, argument.c_str(), -1, nullptr));
        }
        int result = sqlite3_step(prepared);
        for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
            if (onRow) {
                onRow(prepared);
            }
        }
        check(result);
    }

    // Members are destroyed in reverse order, so the database closes before the claim is given up.
    Owned<std::FILE, std::fclose> _claim;
    Owned<sqlite3, sqlite3_close> _database;
};

Store::Store(fs::path file) : _path(std::move(file)) {
    const auto open = [this] {
        auto opened = std::make_unique<File>(_path, File::Access::write);
        _values = opened->read();
        // Set only after a successful read, so a null _file marks a session that cannot save.
        _file = std::move(opened);
    };
    try {
        fs::create_directories(_path.parent_path());
        try {
            open();
        } catch (const DatabaseError& error) {
            if (!error.corrupt()) {
                throw;
            }
            // Unwinding has already destroyed the failed File, so the save is closed and unclaimed
            // when it is renamed. A failed rename or a second failure to open goes to the outer
            // handler.
            warn("the save " + _path.string() + " is corrupt; it was moved to " + moveAside(_path).string());
            open();
        }
        return;
    } catch (const std::runtime_error& error) {
        reportUnwritable(error.what());
    }
    // Play can still go on from what it holds. In a read-only folder that works only by treating it as frozen.
    for (const auto access : {File::Access::read, File::Access::readFrozen}) {
        try {
            _values = File(_path, access).read();
            return;
        } catch (const DatabaseError&) {
            _values.clear();
        }
    }
}

// Defined here because File is incomplete in the header. Changes not yet committed are dropped.
Store::~Store() = default;

void Store::set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // Setting an equal value causes no write. The type counts too: true and 1 differ.
    if (found == _values.end() || found->second != value) {
        _values[std::string(key)] = std::move(value);
        _unsavedKeys.emplace(key);
        _changed = true;
    }
}

void Store::clear() {
    _values.clear();
    _unsavedKeys.clear();
    _unsavedClear = true;
    _changed = true;
}

void Store::commit() {
    // The flag drops even if the write then fails, while the notes stay. If saving "a" fails,
    // another commit does nothing until, say, "b" is set; then both are written.
    if (!std::exchange(_changed, false) || !_file) {
        return;
    }
    try {
        _file->write(_values, _unsavedKeys, _unsavedClear);
        _unsavedKeys.clear();
        _unsavedClear = false;
    } catch (const DatabaseError& error) {
        reportUnwritable(error.what());
    }
}

std::string Store::toJson() const {
    Json object = Json::object();
    for (const auto& [key, value] : _values) {
        object[key] = encode(value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Store::reportUnwritable(const std::string& reason) {
    if (!std::exchange(_reported, true)) {
        warn("progress cannot be saved to " + _path.string() + ": " + reason);
    }
}

} // namespace latchkey
