/*
 * Turns the text of picture sheets into entries, and an entry with its arguments into SVG.
 * ParsePictureSheet fills the map in which the other functions look up names, ResolveOptions
 * collects the options an entry ends up with, and ExpandPicture writes out its body. Colours and
 * sums are filled in first, then a paste recurses into another entry, while other lines become
 * elements. Mistakes are collected as text and the work goes on. Where a name has several values
 * the first one inserted wins, so the order of insertion is the order of precedence.
 */
#include "engine/render/picture_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/render/picture_sums.h"

namespace gridhold {
namespace {

constexpr std::size_t kNowhere = std::string::npos;
// The entry asked for is at depth 0, so twelve pastes may nest below it. The limit is also what
// ends an entry that pastes itself.
constexpr int kDeepestPaste = 12;

// The rasteriser skips these without a word.
constexpr std::string_view kUnsupported[] = {"<text", "<use", "<clipPath", "<mask", "<filter", "<image", "rgba("};

// How one sort of gradient is written in a sheet and in SVG. The geometry is a format pattern that
// gets the first, second and last number: with two numbers the last repeats the second and goes
// unused, with three it is the radius.
struct GradientKind {
    std::string_view call;
    std::size_t numberCount;
    std::string_view element;
    std::string_view geometry;
};

constexpr GradientKind kGradients[] = {
    {"LG(", 2, "linearGradient", "x1='0' x2='0' y1='{}' y2='{}'"},
    {"HG(", 2, "linearGradient", "y1='0' y2='0' x1='{}' x2='{}'"},
    {"RG(", 3, "radialGradient", "cx='{}' cy='{}' r='{}'"},
};

// `name` gets the colour without its alpha, `opacityName` the alpha.
std::string PaintAttributes(std::string_view name, std::string_view opacityName, Color color) {
    // The colour {1, 0.5, 0, 0.25} for "fill" gives fill='#ff8000' fill-opacity='0.250'.
    return fmt::format("{}='#{:02x}{:02x}{:02x}' {}='{:.3f}'", name, std::lround(color.r * 255),
                       std::lround(color.g * 255), std::lround(color.b * 255), opacityName, color.a);
}

// Expands one picture. The gradients and elements of pasted entries gather in the same two
// strings, so gradient ids are unique across the whole picture.
class Expander {
public:
    Expander(const PictureEntries& entries, std::vector<std::string>& problems)
        : entries_(entries), problems_(problems) {}

    std::string Expand(const PictureEntry& entry, PictureArguments arguments) {
        // The tags are checked only when all is appended, since a tag may open on one line, or in
        // one entry, and close in another.
        AppendEntry(entry, std::move(arguments), 0);
        CheckTags(entry);
        return "<defs>" + gradients_ + "</defs>" + elements_;
    }

private:
    void AppendEntry(const PictureEntry& entry, PictureArguments arguments, int depth) {
        // Insert leaves keys that are there already, so the caller's values beat the entry's
        // defaults.
        arguments.insert(entry.options.begin(), entry.options.end());
        for (const PictureEntry::Line& line : entry.body) {
            // Set anew for each line, because a paste leaves place_ pointing into the entry it
            // pasted.
            place_ = fmt::format("{}:{}", entry.file, line.number);
            std::string text = line.text;
            // Both come before the test for a paste, so a paste can hand on worked-out values:
            // with w=100, "+button:$A,r={w/2}" passes r=50.0000. It also removes the commas of min
            // and max before the arguments are split at commas.
            FillColors(text, arguments);
            FillSums(text, arguments);
            if (text.starts_with('+'))
                Paste(PictureCall(std::string_view(text).substr(1)), arguments, depth + 1);
            else
                AppendElements(std::move(text));
        }
    }

    void Paste(const PictureCall& call, const PictureArguments& inherited, int depth) {
        const auto entry = entries_.find(call.name);
        if (entry == entries_.end()) return Report(fmt::format("there is no picture \"{}\" to paste", call.name));
        if (depth > kDeepestPaste) return Report(fmt::format("\"{}\" pastes itself", call.name));
        // The call's own arguments come first, then those of the pasting entry, and AppendEntry
        // adds the pasted entry's defaults last. This is also how w and h reach a pasted entry.
        PictureArguments arguments = call.Arguments();
        arguments.insert(inherited.begin(), inherited.end());
        AppendEntry(entry->second, std::move(arguments), depth);
    }

    void AppendElements(std::string text) {
        for (std::string_view word : kUnsupported) {
            if (text.find(word) != kNowhere) Report(fmt::format("\"{}\" is not supported", word));
        }
        // Gradients go first: they deal with the alpha of their own colours, and leave a
        // url(#ramp1) that SeparateOpacity passes over because it does not start with '#'.
        for (const GradientKind& kind : kGradients) FillGradients(text, kind);
        SeparateOpacity(text, "fill");
        SeparateOpacity(text, "stroke");
        elements_ += text;
        elements_ += '\n';
    }

    void FillColors(std::string& text, const PictureArguments& arguments) {
        for (std::size_t at; (at = text.find('$')) != kNowhere;) {
            const std::string name = text.substr(at + 1, 1);
            const auto found = arguments.find(name);
            const bool known = found != arguments.end() && ParseColor(found->second);
            // A missing or unreadable colour is reported and becomes white, so the dollar sign is
            // replaced either way and the search moves on.
            if (!known) Report(fmt::format("no colour is given for ${}", name));
            const std::string digits = known ? found->second : "ffffff";
            text.replace(at, 2, digits.starts_with('#') ? digits : "#" + digits);
        }
    }

    void FillSums(std::string& text, const PictureArguments& arguments) {
        for (std::size_t open = 0; (open = text.find('{', open)) != kNowhere; ++open) {
            const std::size_t close = text.find('}', open);
            if (close == kNowhere) return Report("'{' is never closed");
            const std::string sum = text.substr(open + 1, close - open - 1);
            // A rule such as {fill:red} stays as written.
            if (sum.find(':') != kNowhere) continue;  // A style rule.
            const std::optional<float> value = EvaluateSum(sum, arguments);
            if (!value) Report(fmt::format("cannot work out {{{}}}", sum));
            // With w=100 and r=12, {w/2-r} becomes 38.0000. A sum that fails is reported and
            // becomes 0.0000.
            text.replace(open, close - open + 1, fmt::format("{:.4f}", value.value_or(0)));
        }
    }

    void FillGradients(std::string& text, const GradientKind& kind) {
        for (std::size_t open; (open = text.find(kind.call)) != kNowhere;) {
            const std::size_t first = open + kind.call.size();
            // The sums are plain numbers by now, so the first closing parenthesis is the
            // gradient's own.
            const std::size_t close = text.find(')', first);
            if (close == kNowhere) return Report("a gradient is never closed");
            text.replace(open, close - open + 1,
                         AddGradient(kind, std::string_view(text).substr(first, close - first)));
        }
    }

    std::string AddGradient(const GradientKind& kind, std::string_view list) {
        std::vector<Color> colors;
        std::vector<float> numbers;
        bool readable = true;
        for (std::string_view item : SplitWords(list, ',')) {
            // Digits alone could be a colour or a number; the '#', which FillColors puts before
            // each colour, tells them apart.
            const std::optional<Color> color = item.starts_with('#') ? ParseColor(item) : std::nullopt;
            const std::optional<float> number = ParseFloat(item);
            if (color)
                colors.push_back(*color);
            else if (number)
                numbers.push_back(*number);
            else
                readable = false;
        }
        if (!readable || colors.size() < 2 || numbers.size() != kind.numberCount) {
            Report(
                fmt::format("a gradient needs two or more colours and {} numbers, not ({})", kind.numberCount, list));
            return "none";
        }
        // The coordinates are in the units of the drawing, not fractions of the shape that is
        // painted.
        gradients_ += fmt::format("<{} id='ramp{}' gradientUnits='userSpaceOnUse' {}>", kind.element, ++gradientCount_,
                                  fmt::format(fmt::runtime(kind.geometry), numbers[0], numbers[1], numbers.back()));
        // The stops are spread evenly: three colours stand at 0, 0.5 and 1. At least two colours
        // were required above, so the division is never by zero.
        for (std::size_t i = 0; i < colors.size(); ++i) {
            gradients_ +=
                fmt::format("<stop offset='{:.4f}' {}/>", static_cast<float>(i) / static_cast<float>(colors.size() - 1),
                            PaintAttributes("stop-color", "stop-opacity", colors[i]));
        }
        gradients_ += fmt::format("</{}>", kind.element);
        return fmt::format("url(#ramp{})", gradientCount_);
    }

    // The rasteriser does not read eight-digit colours.
    void SeparateOpacity(std::string& text, const std::string& paint) {
        constexpr std::size_t kWithAlpha = std::string_view("#rrggbbaa").size();
        // Turns fill='#ff000080' into fill='#ff0000' fill-opacity='0.502'. Shorter colours are
        // only checked, and values that do not start with '#' are left alone. The added
        // "fill-opacity=" does not contain "fill=", so it is not found again.
        for (std::size_t at = 0; (at = text.find(paint + "=", at)) != kNowhere; ++at) {
            const std::size_t first = at + paint.size() + 2;
            const std::size_t end = text.find_first_of("'\"", first);
            if (end == kNowhere || text[first] != '#') continue;
            const std::string value = text.substr(first, end - first);
            const std::optional<Color> color = ParseColor(value);
            if (!color)
                Report(fmt::format("{} is not a colour", value));
            else if (value.size() == kWithAlpha)
                text.replace(at, end + 1 - at, PaintAttributes(paint, paint + "-opacity", *color));
        }
    }

    void CheckTags(const PictureEntry& entry) {
        // The whole entry is named, as the tags may come from several lines.
        place_ = fmt::format("{}:{}", entry.file, entry.line);
        int openTags = 0;
        for (std::size_t at = 0; (at = elements_.find('<', at)) != kNowhere; ++at) {
            const std::size_t end = elements_.find_first_of("<>", at + 1);
            const std::string_view tag = std::string_view(elements_).substr(at, end - at);
            // A tag must reach its '>' before another '<', with an even number of each quote. An
            // odd number means that the '>' stood inside a quoted value or that a quote was left
            // open.
            const bool quoted = std::ranges::count(tag, '\'') % 2 == 0 && std::ranges::count(tag, '"') % 2 == 0;
            if (end == kNowhere || elements_[end] != '>' || !quoted)
                return Report(fmt::format("broken tag {}", Split(tag, '\n').front()));
            // "<g>" adds one and "</g>" takes one away; "<rect/>" and tags that start with "<!"
            // count for nothing.
            if (tag.starts_with("</"))
                --openTags;
            else if (!tag.ends_with('/') && !tag.starts_with("<!"))
                ++openTags;
        }
        if (openTags != 0) Report("opening and closing tags do not pair up");
    }

    void Report(std::string_view cause) { problems_.push_back(fmt::format("{}: {}", place_, cause)); }

    const PictureEntries& entries_;
    std::vector<std::string>& problems_;
    std::string place_;
    std::string gradients_;
    std::string elements_;
    int gradientCount_ = 0;
};

// A word without '=' gets the value "1": "fit r=24" gives fit=1 and r=24. Of two words with the
// same key the first stays.
PictureArguments ReadOptions(std::string_view text) {
    PictureArguments options;
    for (std::string_view word : SplitWords(text, ' ')) {
        const std::size_t equals = word.find('=');
        options.emplace(word.substr(0, equals), equals == kNowhere ? "1" : word.substr(equals + 1));
    }
    return options;
}

}  // namespace

// Both parts are views into the text, which must outlive the call. Without a colon the whole text
// is the name and the arguments are empty.
PictureCall::PictureCall(std::string_view text) : name(text.substr(0, text.find(':'))) {
    if (name.size() < text.size()) argumentText = text.substr(name.size() + 1);
}

PictureArguments PictureCall::Arguments() const {
    PictureArguments arguments;
    // Named arguments use up no letter: "ffe45a,r=12,ffa21e" gives A, r and B.
    char slot = 'A';
    for (std::string_view item : SplitWords(argumentText, ',')) {
        const std::size_t equals = item.find('=');
        if (equals != kNowhere)
            arguments.emplace(item.substr(0, equals), item.substr(equals + 1));
        else
            arguments.emplace(std::string(1, slot++), item);
    }
    return arguments;
}

void ParsePictureSheet(const std::string& file, std::string_view text, PictureEntries& entries,
                       std::vector<std::string>& problems) {
    // Takes the body lines of an entry whose name is already used, so that they neither join the
    // first entry nor count as lines before a name.
    PictureEntry rejected;
    PictureEntry* current = nullptr;
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        ++number;
        const std::string_view line = Trim(written);
        // A '#' starts a comment only when it stands alone or a space follows.
        if (line.empty() || line == "#" || line.starts_with("# ")) continue;
        if (line.starts_with('@')) {
            // Without a space the length is far too large, and substr stops at the end of the
            // line.
            const std::string_view name = line.substr(1, line.find(' ') - 1);
            const PictureEntry fresh{file, number, ReadOptions(line.substr(1 + name.size())), {}};
            const auto [entry, added] = entries.emplace(name, fresh);
            if (!added) {
                problems.push_back(fmt::format("{}:{}: \"{}\" is already drawn at {}:{}", file, number, name,
                                               entry->second.file, entry->second.line));
            }
            // The pointer stays good while more entries are added, since a std::map does not move
            // its elements.
            current = added ? &entry->second : &rejected;
        } else if (current) {
            current->body.push_back({number, std::string(line)});
        } else {
            problems.push_back(fmt::format("{}:{}: this line comes before the first @name", file, number));
        }
    }
}

PictureArguments ResolveOptions(const PictureEntries& entries, const PictureEntry& entry, PictureArguments arguments) {
    const PictureEntry* current = &entry;
    for (int depth = 0; depth <= kDeepestPaste; ++depth) {
        arguments.insert(current->options.begin(), current->options.end());
        // Only an entry that is one paste and nothing else takes over options. For the entry
        // "+button:a6f55a,2fb84a", button's size and shadow are taken, but its own A and B come
        // too late to replace the two given here.
        if (current->body.size() != 1 || !current->body.front().text.starts_with('+')) break;
        const PictureCall call(std::string_view(current->body.front().text).substr(1));
        const auto target = entries.find(call.name);
        if (target == entries.end()) break;
        arguments.merge(call.Arguments());
        current = &target->second;
    }
    return arguments;
}

std::string ExpandPicture(const PictureEntries& entries, const PictureEntry& entry, PictureArguments arguments,
                          std::vector<std::string>& problems) {
    return Expander(entries, problems).Expand(entry, std::move(arguments));
}

}  // namespace gridhold
