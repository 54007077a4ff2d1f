/*
 * Reads and writes whole files through POSIX calls, turning errno into a Failure that names the
 * file. ReplaceFile writes a draft beside the target, flushes it, renames it over the target and
 * then flushes the folder; a failure before the rename leaves the old file as it was.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace gridhold {
namespace {

namespace fs = std::filesystem;

// Owns one open file and closes it at the end of the scope. It can't be copied, since two owners
// would close the same number twice.
class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

Failure LastError(const fs::path& file) {
    // Taken first, because building the message may itself change errno.
    const int cause = errno;
    return Fail("{}: {}", file.string(), std::generic_category().message(cause));
}

Status WriteDurably(const fs::path& file, std::string_view content, Readers readers) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.IsOpen()) return LastError(file);
    // The mode given to open counts only for a new file and is narrowed by the process's umask, so
    // wider access is set explicitly.
    if (readers == Readers::Everyone && fchmod(out.Number(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0) {
        return LastError(file);
    }
    while (!content.empty()) {
        const ssize_t written = write(out.Number(), content.data(), content.size());
        if (written < 0) return LastError(file);
        // A write may take only part of the content; the loop goes on with the rest.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a crash could leave the new name on content that never
    // reached the disk.
    if (fsync(out.Number()) != 0) return LastError(file);
    return {};
}

}  // namespace

Result<std::string> ReadFile(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.IsOpen()) return LastError(file);
    std::string content;
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const ssize_t count = read(in.Number(), chunk.data(), chunk.size());
        if (count < 0) return LastError(file);
        if (count == 0) return content;
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

Status ReplaceFile(const fs::path& file, std::string_view content, Readers readers) {
    // In the same folder, so that the rename stays within one file system and swaps the files in
    // one step.
    const fs::path draft = file.string() + ".new";
    Status status = WriteDurably(draft, content, readers);
    if (status && rename(draft.c_str(), file.c_str()) != 0) status = LastError(file);
    if (!status) {
        unlink(draft.c_str());
        return status;
    }
    // The new name is durable only once its folder is.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Number());
    return {};
}

Result<fs::path> SetFileAside(const fs::path& file) {
    std::error_code ignored;
    fs::path aside = file.string() + ".unreadable";
    // Renaming onto an existing file would replace it, so a free name is sought:
    // `save.unreadable`, then `save.unreadable2`, `save.unreadable3` and so on.
    for (int copy = 2; fs::exists(aside, ignored); ++copy) aside = fmt::format("{}.unreadable{}", file.string(), copy);
    if (rename(file.c_str(), aside.c_str()) != 0) return LastError(file);
    return aside;
}

}  // namespace gridhold
