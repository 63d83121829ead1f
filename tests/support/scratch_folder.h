// An empty folder that lasts as long as the object.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace latchkey::test {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "latchkey-test-XXXXXX";
        _path = mkdtemp(name.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace latchkey::test
