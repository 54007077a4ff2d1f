// The text syntax that models, poses, effects and maps share (docs/formats.md).
// A book is a folder of files holding named entries; an entry is a header line and the lines under it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::render {

// Each reads "file:line: cause".
using Problems = std::vector<std::string>;

// Named values, mostly colours, that the lines of an entry refer to.
using Palette = std::map<std::string, std::string, std::less<>>;

// "kind name key=value flag ..."
struct BookLine {
    std::string place;
    std::string kind;
    std::string name;
    Palette options;
};

struct BookEntry {
    BookLine header;  // Its options are the entry's palette.
    std::vector<BookLine> lines;
    std::vector<std::string> ancestors;  // What it was copied from, the nearest first.
};

class Book {
public:
    // `keyword` opens an entry: "model", "clip", "effect" or "map".
    explicit Book(std::string keyword) : keyword_(std::move(keyword)) {}

    // Reads every file with the extension under a folder of the resources.
    void AddFolder(std::string_view folder, std::string_view extension, Problems& problems);
    void AddText(std::string_view file, std::string_view text, Problems& problems);

    // The entry with its `from=` and `use` lines filled in. "name:A=ff0000,B=00ff00" overrides its palette.
    std::optional<BookEntry> Find(std::string_view reference, Problems& problems) const;
    // In the order they were read.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::optional<BookEntry> Expand(std::string_view name, const std::string& askedAt, int depth,
                                    Problems& problems) const;

    std::string keyword_;
    std::map<std::string, BookEntry, std::less<>> entries_;
    std::vector<std::string> names_;
};

void LogProblems(const Problems& problems);

}  // namespace gridhold::render
