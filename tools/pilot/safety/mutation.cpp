/*
 * Damages a text in one or more random ways. Mutated applies MutateOnce at least once, and each
 * round either cuts, changes or inserts raw characters, or swaps or repeats a piece found by
 * NumbersIn or Enclosed. The choices all come from the dice passed in, so equal dice and text give
 * equal damage.
 */
#include "pilot/safety/mutation.h"

#include <array>
#include <cctype>
#include <vector>

namespace gridhold {
namespace {

constexpr std::array kNumbers{"0",   "1",   "-1",  "2",    "5",    "6",          "90",         "200",
                              "201", "250", "251", "5001", "5008", "1000000000", "2147483647", "-2147483648"};
// The texts bring their own quotes, because the stretches that they replace include theirs. 1e39
// is too large for a float but not for a double, -1e400 is beyond a double, and the long row of
// nines is beyond 64 bits.
constexpr std::array kValues{"null",
                             "true",
                             "0.5",
                             "1e39",
                             "-1e400",
                             "99999999999999999999",
                             "[]",
                             "{}",
                             "[[0]]",
                             R"("")",
                             R"("0")",
                             R"("empty")",
                             R"("/")",
                             R"("_")",
                             R"("1_")",
                             R"("a_b_c")",
                             R"("{} %s <b> \u0000 \n")",
                             R"("kor")",
                             R"("9999-12-31T23:59:59.999Z")",
                             R"("0001-01-01T00:00:00.000Z")"};
constexpr int kDeepNesting = 100'000;

struct Span {
    std::size_t begin = 0;
    std::size_t length = 0;
};

bool IsDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; }

// Also those inside texts, which is where ids and times keep theirs.
std::vector<Span> NumbersIn(const std::string& text) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        if (i == 0 || !IsDigit(text[i - 1])) spans.push_back({i});
        ++spans.back().length;
    }
    return spans;
}

// The innermost stretches that run from one letter to the other.
std::vector<Span> Enclosed(const std::string& text, char open, char close) {
    std::vector<Span> spans;
    for (std::size_t i = 0, begin = std::string::npos; i < text.size(); ++i) {
        // The closing test comes first because a quote is both open and close; the other way
        // round, no text would ever end. In {a{b}c} the second brace moves the start, so only {b}
        // is found. Escaped quotes count like any others.
        if (text[i] == close && begin != std::string::npos) {
            spans.push_back({begin, i + 1 - begin});
            begin = std::string::npos;
        } else if (text[i] == open) {
            begin = i;
        }
    }
    return spans;
}

void MutateOnce(std::string& text, Random& dice) {
    const auto oneOf = [&](const std::vector<Span>& spans) {
        // With nothing of the kind to pick, the whole text is the span, so a plain null can become
        // a number.
        return spans.empty() ? Span{0, text.size()} : dice.Pick(spans);
    };
    const auto replace = [&](Span span, const auto& choices) {
        text.replace(span.begin, span.length, dice.Pick(choices));
    };
    // May equal the size, which erase, replace and insert all accept; the change then falls at the
    // end, and an empty text works too.
    const std::size_t place = dice.Int(0, static_cast<int>(text.size()));
    switch (dice.Int(0, 12)) {
        case 0: return text.resize(place);
        case 1: text.erase(place, dice.Int(1, 40)); return;
        case 2: text.replace(place, 1, 1, static_cast<char>(dice.Next())); return;
        case 3: text.insert(place, dice.Int(0, 8) == 0 ? kDeepNesting : 1, '['); return;
        case 4: return replace(oneOf(NumbersIn(text)), kValues);
        case 5:
        case 6: return replace(oneOf(Enclosed(text, '"', '"')), kValues);
        case 7: {
            const Span record = oneOf(Enclosed(text, '{', '}'));
            // From [{a},{b}], repeating the first record gives [{a},{a},{b}]. Removing it also
            // takes the comma and gives [{b}], but removing the second takes the bracket and
            // leaves [{a}, which is no longer JSON.
            if (dice.Int(0, 2) == 0) {
                text.insert(record.begin, text.substr(record.begin, record.length) + ',');
            } else {
                text.erase(record.begin, record.length + 1);
            }
            return;
        }
        default: return replace(oneOf(NumbersIn(text)), kNumbers);
    }
}

}  // namespace

std::string Mutated(std::string text, Random& dice) {
    // The result can equal the input, for instance when a 1 is replaced by 1.
    do {
        MutateOnce(text, dice);
    } while (dice.Int(0, 4) == 0);
    return text;
}

}  // namespace gridhold
