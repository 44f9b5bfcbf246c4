/*
 * Converts between the program's own JSON value and nlohmann's, which does the parsing and
 * printing. Members are kept sorted by key in a vector: `set` upholds that order, and lookup and
 * comparison rely on it.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Copying, printing and destroying a value all recurse, so its depth has to be bounded.
constexpr int deepestNesting = 64;

// One refusal anywhere makes the whole result nothing, so a caller never gets half a document.
std::optional<Json> fromLibrary(const nlohmann::json& source, int depth) {
    if (source.is_boolean()) return source.get<bool>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return source.get<std::string>();
    if (!source.is_structured()) return Json();
    // The outermost container has depth 0, so 64 nested arrays pass and a 65th is refused, even an
    // empty one.
    if (depth >= deepestNesting) return std::nullopt;

    Json result = source.is_array() ? Json::array() : Json::object();
    for (auto child = source.begin(); child != source.end(); ++child) {
        auto value = fromLibrary(*child, depth + 1);
        if (!value) return std::nullopt;
        if (source.is_array()) {
            result.push(std::move(*value));
        } else {
            result.set(child.key(), std::move(*value));
        }
    }
    return result;
}

// Makes 3.0 print as 3. Up to 2^53 the cast to an integer is exact; NaN and infinities fail the
// first comparison and stay doubles.
nlohmann::json numberToLibrary(double number) {
    const bool whole = std::abs(number) <= 0x1p53 && number == std::floor(number);
    return whole ? nlohmann::json(static_cast<std::int64_t>(number)) : nlohmann::json(number);
}

nlohmann::json toLibrary(const Json& source) {
    if (const auto value = source.boolean()) return *value;
    if (const auto value = source.number()) return numberToLibrary(*value);
    if (const auto value = source.string()) return *value;
    if (source.isNull()) return nullptr;

    nlohmann::json result = source.isArray() ? nlohmann::json::array() : nlohmann::json::object();
    // At most one of these two loops has anything to do, since a value holds either elements or
    // members.
    for (const Json& element : source.elements()) result.push_back(toLibrary(element));
    for (const auto& [key, value] : source.members()) result[key] = toLibrary(value);
    return result;
}

// Binary search for the first member whose key is not less than `key`: the member itself if
// present, otherwise the place to insert it. Callers must therefore compare the key. `auto&` lets
// it serve const and mutable vectors alike.
auto placeOf(auto& members, std::string_view key) {
    return std::ranges::lower_bound(members, key, std::less<>(), &Json::Member::key);
}

}  // namespace

Json Json::array(std::vector<Json> elements) {
    Json result;
    result.kind_ = Kind::array;
    result.elements_ = std::move(elements);
    return result;
}

Json Json::object() {
    Json result;
    result.kind_ = Kind::object;
    return result;
}

std::optional<Json> Json::parse(std::string_view text) {
    // Without exceptions, bad input comes back as a discarded value, tested below.
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? std::nullopt : fromLibrary(parsed, 0);
}

std::string Json::dump() const {
    // Invalid UTF-8 in a string is printed as replacement characters; the library's default would
    // throw.
    return toLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<bool> Json::boolean() const {
    // Booleans share `number_`, stored as 1 or 0.
    return kind_ == Kind::boolean ? std::optional(number_ != 0) : std::nullopt;
}

std::optional<double> Json::number() const {
    return kind_ == Kind::number ? std::optional(number_) : std::nullopt;
}

std::optional<std::string_view> Json::string() const {
    return kind_ == Kind::string ? std::optional<std::string_view>(string_) : std::nullopt;
}

const Json* Json::find(std::string_view key) const {
    const auto member = placeOf(members_, key);
    return member != members_.end() && member->key == key ? &member->value : nullptr;
}

bool Json::contains(std::string_view key) const {
    return find(key) != nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // Shared and lasting, so a chain such as `a["x"]["y"]` can go on through missing members
    // without a dangling reference.
    static const Json null;
    const Json* value = find(key);
    return value != nullptr ? *value : null;
}

void Json::set(std::string_view key, Json value) {
    if (!isObject()) *this = object();
    // Looked up only after the value is sure to be an object, as replacing it would leave the
    // position invalid.
    const auto member = placeOf(members_, key);
    if (member != members_.end() && member->key == key) {
        member->value = std::move(value);
    } else {
        // Inserting at the found place keeps the keys sorted. It may move other members, so
        // references to them do not outlast it.
        members_.insert(member, {std::string(key), std::move(value)});
    }
}

void Json::push(Json value) {
    if (!isArray()) *this = array();
    elements_.push_back(std::move(value));
}

// As members are sorted, objects are equal whatever order their keys were set in.
bool Json::operator==(const Json& other) const = default;

}  // namespace platform
