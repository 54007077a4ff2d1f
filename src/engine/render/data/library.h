// A book of the resources together with what has been built from its entries. Nothing is read until it is asked for.
#pragma once

#include "engine/render/data/book.h"

namespace gridhold::render {

template <class Thing>
class Library {
public:
    using Builder = Thing (*)(const BookEntry&, Problems&);

    Library(std::string keyword, std::string_view folder, std::string_view extension, Builder build)
        : book_(std::move(keyword)), build_(build) {
        book_.AddFolder(folder, extension, fileProblems_);
        LogProblems(fileProblems_);
    }

    // Lives as long as the library. What is missing or malformed is logged once, and a missing thing is empty.
    const Thing& Get(std::string_view reference) {
        auto found = built_.find(reference);
        if (found == built_.end()) {
            Problems problems;
            found = built_.emplace(reference, Build(reference, problems)).first;
            LogProblems(problems);
        }
        return found->second;
    }

    const std::vector<std::string>& Names() const { return book_.Names(); }

    // Builds every entry afresh and tells all that is wrong with the files.
    Problems Check() const {
        Problems problems = fileProblems_;
        for (const std::string& name : Names()) Build(name, problems);
        return problems;
    }

private:
    Thing Build(std::string_view reference, Problems& problems) const {
        const auto entry = book_.Find(reference, problems);
        return entry ? build_(*entry, problems) : Thing();
    }

    Book book_;
    Builder build_;
    Problems fileProblems_;
    std::map<std::string, Thing, std::less<>> built_;
};

}  // namespace gridhold::render
