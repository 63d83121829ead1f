/*
 * Loads a package whole, so that its methods read nothing from disk afterwards. The constructor
 * opens the archive, unpacks each entry within a common size limit, takes the timelines out and
 * parses them, and last checks that the file of every picture is there. A failure throws, so a
 * finished object is complete. Lookups then share the unpacked bytes with the caller without
 * copying them.
 */
#include "platform/package.h"

#include "platform/owned.h"

#include <zip.h>

namespace latchkey {
namespace {

constexpr zip_uint64_t maxUnpackedBytes = 64 << 20;

Owned<zip_t, zip_discard> openArchive(const std::filesystem::path& file) {
    int code = 0;
    Owned<zip_t, zip_discard> archive(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        throw std::runtime_error(code == ZIP_ER_NOENT ? "there is no such file" : "it is not a readable package");
    }
    return archive;
}

// The checksum is compared when the end is reached, hence the byte too many.
std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
    // The first read must stop at the stated size although it asks for one byte more, so an entry
    // that unpacks to more than stated is refused.
    std::string bytes(entry.size + 1, '\0');
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0) {
        throw std::runtime_error("its contents are damaged");
    }
    bytes.pop_back();
    return bytes;
}

} // namespace

Package::Package(const std::filesystem::path& file) {
    const auto archive = openArchive(file);
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room) {
            throw std::runtime_error("its table of contents is damaged");
        }
        room -= stat.size;
        _entries[stat.name] = std::make_shared<const std::string>(readEntry(archive.get(), stat));
    }
    // Extracting frees the text after parsing and leaves no entry by that name.
    const auto text = _entries.extract(std::string(timelinesEntry));
    if (!text) {
        throw std::runtime_error("it has no timelines");
    }
    _timelines = timelinesFromJson(*text.mapped());
    if (!std::ranges::all_of(_timelines.pictures, [this](const Picture& p) { return _entries.contains(p.file); })) {
        throw std::runtime_error("a picture is missing");
    }
}

Bytes Package::entry(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second;
}

} // namespace latchkey
