/*
 * Works out an arithmetic expression straight from its text, without building a tree. Sum calls
 * Product, and Product calls Factor, which gives * and / their precedence over + and -;
 * parentheses lead back to Sum. All of them eat from the front of the same rest_, so the order of
 * the calls is the order of reading. A mistake becomes NaN, which passes through the arithmetic to
 * EvaluateSum.
 */
#include "engine/render/picture_sums.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/format.h"

namespace gridhold {
namespace {

// Recursive descent; any mistake makes the result not a number.
class Calculator {
public:
    Calculator(std::string_view text, const PictureArguments& variables) : rest_(text), variables_(variables) {}

    float Whole() {
        const float value = Sum();
        // Text left over is a mistake: "2 3" reads 2 and stops before the 3.
        return Trim(rest_).empty() ? value : NAN;
    }

private:
    bool Take(char symbol) {
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum() {
        // Works from left to right, so 10-4-3 is 3.
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const float value = Sum();
            return Take(')') ? value : NAN;
        }
        const auto end =
            std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (word == "min" || word == "max") return Extreme(word == "min");
        const auto variable = variables_.find(word);
        return ParseFloat(variable == variables_.end() ? word : variable->second).value_or(NAN);
    }

    float Extreme(bool least) {
        if (!Take('(')) return NAN;
        float value = Sum();
        while (Take(',')) {
            const float other = Sum();
            // A comparison with NaN is false, so without the test for it min(1,x) would hide a
            // mistake in x and give 1.
            if (std::isnan(other) || (least ? other < value : other > value)) value = other;
        }
        return Take(')') ? value : NAN;
    }

    std::string_view rest_;
    const PictureArguments& variables_;
};

}  // namespace

std::optional<float> EvaluateSum(std::string_view expression, const PictureArguments& variables) {
    const float value = Calculator(expression, variables).Whole();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace gridhold
