/*
 * Parses text into named entries and hands out copies with everything they borrow from other
 * entries filled in. Reading only stores the lines as written; borrowing is worked out by Find
 * through the recursive Expand, so an entry may refer to one that is read later. Failures are
 * added to the caller's Problems and reading goes on.
 */
#include "engine/render/data/book.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace gridhold::render {
namespace {

constexpr int kMaxCopyDepth = 16;

void SetOption(Palette& options, std::string_view word) {
    // Without '=' the position is clipped to the word's length, so a bare flag becomes a key with
    // an empty value.
    const std::size_t equals = std::min(word.find('='), word.size());
    options[std::string(word.substr(0, equals))] = word.substr(std::min(equals + 1, word.size()));
}

std::optional<BookLine> ParseLine(std::string text, std::string place) {
    std::ranges::replace(text, '\t', ' ');
    const auto words = SplitWords(text, ' ');
    if (words.empty() || words[0].starts_with('#')) return std::nullopt;

    BookLine line{std::move(place), std::string(words[0]), {}, {}};
    std::size_t next = 1;
    // The second word is the name unless it is an option. In "comet:A=ff0000" the ':' comes before
    // the '=', so it is a name; in "size=0:1" the '=' comes first, so the line has no name.
    if (words.size() > 1 && words[1].find('=') >= words[1].find(':')) line.name = words[next++];
    for (; next < words.size(); ++next) SetOption(line.options, words[next]);
    return line;
}

}  // namespace

void Book::AddFolder(std::string_view folder, std::string_view extension, Problems& problems) {
    for (const std::string& path : Resources::List(folder, extension)) {
        if (const auto text = Resources::Read(path)) {
            AddText(path, *text, problems);
        } else {
            problems.push_back(path + ": cannot be read");
        }
    }
}

void Book::AddText(std::string_view file, std::string_view text, Problems& problems) {
    BookEntry* entry = nullptr;
    // Takes the lines under a rejected header, which would otherwise join the entry before it or
    // each be reported as well.
    BookEntry discarded;
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        auto line = ParseLine(written, fmt::format("{}:{}", file, ++number));
        if (!line) continue;

        if (line->kind != keyword_) {
            if (entry != nullptr) {
                entry->lines.push_back(std::move(*line));
            } else {
                problems.push_back(fmt::format("{}: expected a '{}' line first", line->place, keyword_));
            }
        } else if (line->name.empty() || entries_.contains(line->name)) {
            problems.push_back(fmt::format("{}: the {} needs a name of its own", line->place, keyword_));
            entry = &discarded;
        } else {
            names_.push_back(line->name);
            // The pointer stays good while more entries are added, as a std::map does not move its
            // elements.
            entry = &entries_[line->name];
            entry->header = std::move(*line);
        }
    }
}

std::optional<BookEntry> Book::Find(std::string_view reference, Problems& problems) const {
    const std::size_t colon = std::min(reference.find(':'), reference.size());
    auto entry = Expand(reference.substr(0, colon), "", 0, problems);
    if (entry && colon < reference.size()) {
        // Set after Expand, so these values replace the entry's own and the borrowed ones alike.
        for (const auto word : SplitWords(reference.substr(colon + 1), ',')) SetOption(entry->header.options, word);
    }
    return entry;
}

std::optional<BookEntry> Book::Expand(std::string_view name, const std::string& askedAt, int depth,
                                      Problems& problems) const {
    const auto found = entries_.find(name);
    // The depth limit is what ends a loop of entries that borrow from each other.
    if (found == entries_.end() || depth > kMaxCopyDepth) {
        problems.push_back(found == entries_.end() ? fmt::format("{}there is no {} '{}'", askedAt, keyword_, name)
                                                   : fmt::format("{}'{}' is made from itself", askedAt, name));
        return std::nullopt;
    }

    BookEntry entry{found->second.header, {}, {}};
    // The entry's own palette wins over what it takes from others.
    const auto take = [&](BookEntry& other) {
        // merge adds only keys that are still missing, so the first source wins: the entry itself,
        // then `from`, then each `use` in turn.
        entry.header.options.merge(other.header.options);
        entry.lines.insert(entry.lines.end(), other.lines.begin(), other.lines.end());
    };
    // Extracting the key keeps it out of the finished palette. The base goes in before the entry's
    // own lines, while a `use` puts its lines where it stands.
    if (const auto from = entry.header.options.extract("from")) {
        auto base = Expand(from.mapped(), entry.header.place + ": ", depth + 1, problems);
        if (!base) return std::nullopt;
        take(*base);
        entry.ancestors = std::move(base->ancestors);
        // If c is from b and b is from a, c gets the ancestors b, a. Entries brought in by `use`
        // are not recorded.
        entry.ancestors.insert(entry.ancestors.begin(), from.mapped());
    }
    for (const BookLine& line : found->second.lines) {
        if (line.kind != "use") {
            entry.lines.push_back(line);
            continue;
        }
        auto used = Expand(line.name, line.place + ": ", depth + 1, problems);
        if (!used) return std::nullopt;
        take(*used);
    }
    return entry;
}

void LogProblems(const Problems& problems) {
    for (const std::string& problem : problems) Log::Error("{}", problem);
}

}  // namespace gridhold::render
