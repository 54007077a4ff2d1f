/*
 * Ties a uniquely named folder under the system's temporary path to an object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gridhold {

// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "gridhold-XXXXXX").string();
        // mkdtemp writes the final name over the X's, hence the mutable string.
        if (!mkdtemp(name.data())) std::abort();
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing from the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace gridhold
