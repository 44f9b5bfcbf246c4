#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A JSON value. Asking for the wrong kind is never an error, it gives nothing; so untrusted input can be
/// read in one expression: `notice["image"]["url"].string().value_or("")`.
class Json {
public:
    struct Member;

    Json() = default;  ///< null
    Json(bool value) : kind_(Kind::boolean), number_(value ? 1 : 0) {}
    Json(int value) : Json(static_cast<double>(value)) {}
    Json(double value) : kind_(Kind::number), number_(value) {}
    Json(std::string value) : kind_(Kind::string), string_(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json array(std::vector<Json> elements = {});
    static Json object();

    /// Nothing for a text that is not JSON, or that is nested too deeply to be anything but an attack.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const { return kind_ == Kind::null; }
    bool isArray() const { return kind_ == Kind::array; }
    bool isObject() const { return kind_ == Kind::object; }

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    /// The view lasts as long as this value does.
    std::optional<std::string_view> string() const;
    /// Empty unless this is an array.
    const std::vector<Json>& elements() const { return elements_; }
    /// In the order of their keys; empty unless this is an object.
    const std::vector<Member>& members() const { return members_; }

    bool contains(std::string_view key) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member; a value that is no object becomes an empty one first.
    void set(std::string_view key, Json value);
    /// Appends an element; a value that is no array becomes an empty one first.
    void push(Json value);

    bool operator==(const Json& other) const;

private:
    enum class Kind : std::uint8_t { null, boolean, number, string, array, object };

    const Json* find(std::string_view key) const;

    Kind kind_ = Kind::null;
    double number_ = 0;
    std::string string_;
    std::vector<Json> elements_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace platform
