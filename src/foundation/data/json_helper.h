// Records to and from JSON, by the field lists of fields.h. Reading is strict and says where it stopped, as in
// "row 12: hp: not a number". This header is slow to compile: include it from source files only.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "foundation/data/fields.h"

namespace gridhold::JsonHelper {

using Json = nlohmann::ordered_json;

// Holds for a type that has a VisitFields. It steers Read and ToJson to their record versions.
template <class T>
concept Record = requires(T& row) { VisitFields(row, [](const char*, auto&) {}); };

// Each Read gives what is wrong, or an empty text.
inline std::string Read(const Json& json, int& value) {
    // Unsigned numbers are tested apart because the library counts them as integers too: read as
    // int64, 18446744073709551615 would turn into -1 and pass. A number with a fraction part, even
    // 1.0, is refused.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    if (!fits) return "not a whole number";
    value = json.get<int>();
    return {};
}

inline std::string Read(const Json& json, float& value) {
    // The range is tested as a double, before narrowing: 1e39 is finite there but too large for a
    // float. Whole numbers are accepted.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return "not a number";
    value = json.get<float>();
    return {};
}

inline std::string Read(const Json& json, bool& value) {
    if (!json.is_boolean()) return "not true or false";
    value = json.get<bool>();
    return {};
}

inline std::string Read(const Json& json, std::string& value) {
    if (!json.is_string()) return "not a text";
    value = json.get<std::string>();
    return {};
}

// Declared ahead because ReadElements calls them for its elements, and argument lookup does not
// search this namespace for a plain record or array.
template <Record T>
std::string Read(const Json& json, T& row);
template <class T, size_t N>
std::string Read(const Json& json, std::array<T, N>& list);

// The list must already have as many elements as the JSON. Rows are counted from 1 in the message,
// and reading stops at the first fault.
template <class List>
std::string ReadElements(const Json& json, List& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string fault = Read(json[i], list[i]);
        if (!fault.empty()) return "row " + std::to_string(i + 1) + ": " + fault;
    }
    return {};
}

template <class T>
std::string Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return "not a list";
    // Starts from fresh elements, so a field that is not visited has its default and not a
    // leftover.
    list.assign(json.size(), T{});
    return ReadElements(json, list);
}

template <class T, size_t N>
std::string Read(const Json& json, std::array<T, N>& list) {
    if (!json.is_array() || json.size() != N) return "not a list of " + std::to_string(N);
    return ReadElements(json, list);
}

template <Record T>
std::string Read(const Json& json, T& row) {
    if (!json.is_object()) return "not an object";
    std::string fault;
    VisitFields(row, [&](const char* name, auto& field) {
        // VisitFields cannot be stopped midway, so after a fault the remaining fields are skipped
        // here. Those read earlier keep their new values; members that no field asks for are
        // ignored.
        if (!fault.empty()) return;
        const auto member = json.find(name);
        fault = member == json.end() ? "missing" : Read(*member, field);
        // Each level puts its own name in front, which builds "Items: row 12: hp: not a number".
        // The brackets make a std::string first, as two plain literals cannot be added.
        if (!fault.empty()) fault = name + (": " + fault);
    });
    return fault;
}

inline std::string Parse(const std::string& text, Json& json) {
    try {
        json = Json::parse(text);
    } catch (const Json::exception& failure) {
        return failure.what();
    }
    return {};
}

template <class T>
std::string ReadText(const std::string& text, T& value) {
    Json json;
    const std::string fault = Parse(text, json);
    return fault.empty() ? Read(json, value) : fault;
}

// A table's file is a bare array. FixJson makes it the one member of an object, which FromJson reads as a Wrapper.
template <class Row>
struct Wrapper {
    std::vector<Row> Items;

    // Makes the wrapper a Record, found through its argument. It takes a changeable wrapper only,
    // so it serves reading and not ToJson.
    friend void VisitFields(Wrapper& wrapper, auto&& visit) { visit("Items", wrapper.Items); }
};

inline std::string FixJson(const std::string& text) { return "{\"Items\":" + text + "}"; }

// Expects text that has been through FixJson; a bare array fails with "not an object".
template <class Row>
Result<std::vector<Row>> FromJson(const std::string& text) {
    Wrapper<Row> wrapper;
    if (std::string fault = ReadText(text, wrapper); !fault.empty()) return Failure{std::move(fault)};
    return std::move(wrapper.Items);
}

// A string is a range of characters as well, so it is excluded from the list branch and written as
// one value. Members keep the order of the field list, because Json is the ordered kind.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        VisitFields(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(ToJson(element));
        return list;
    } else {
        return value;
    }
}

template <class T>
std::string ToText(const T& value) {
    // Compact, on one line. Invalid UTF-8 is written as the replacement character, where the
    // default handler would throw.
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gridhold::JsonHelper
