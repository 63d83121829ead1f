// A persistent key-value store, one SQLite file each. Reads come from memory; a turn's writes reach the disk together.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace latchkey {

class Store {
public:
    using Scalar = std::variant<bool, int, std::string>;
    using Array = std::vector<Scalar>;
    using Value = std::variant<bool, int, std::string, Array>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Never fails: a corrupt file is moved aside, and one that cannot be written is reported once while play goes on.
    explicit Store(std::filesystem::path file);
    ~Store();

    // Null if the key is absent or holds another type.
    template <class T> const T* get(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    }
    bool has(std::string_view key) const { return _values.contains(key); }
    void set(std::string_view key, Value value);
    void clear();

    // Writes all changes as one transaction. What fails is tried again with the next change.
    void commit();
    std::string toJson() const;

private:
    class File;

    void reportUnwritable(const std::string& reason);

    std::filesystem::path _path;
    std::unique_ptr<File> _file;
    Values _values;
    std::set<std::string> _unsavedKeys;
    bool _unsavedClear = false;
    bool _changed = false;
    bool _reported = false;
};

} // namespace latchkey
