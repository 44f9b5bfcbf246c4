#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.hpp"
#include "tables/named_enum.hpp"

/// The forms a value can take in a saved file. Each form has `write(value)`, and `read(json)`, which gives
/// nothing for what the game could never have written. Forms nest, so one expression describes a whole key.
namespace dv::saved_forms {

using platform::Json;

struct Boolean {
    using Value = bool;
    static std::optional<bool> read(const Json& json) { return json.boolean(); }
    static Json write(bool value) { return value; }
};

struct String {
    using Value = std::string;
    static std::optional<std::string> read(const Json& json) {
        const auto text = json.string();
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    static Json write(const std::string& value) { return value; }
};

/// A number from `lowest` to `highest`; a whole one when T is an integer type.
template <class T>
struct Between {
    using Value = T;
    T lowest;
    T highest;

    std::optional<T> read(const Json& json) const {
        const auto number = json.number();
        if (!number || *number < static_cast<double>(lowest) || *number > static_cast<double>(highest)) {
            return std::nullopt;
        }
        if (std::is_integral_v<T> && *number != std::floor(*number)) return std::nullopt;
        return static_cast<T>(*number);
    }
    static Json write(T value) { return static_cast<double>(value); }
};

/// A boolean that is saved as 0 or 1.
struct Bit {
    using Value = bool;
    static std::optional<bool> read(const Json& json) {
        const auto bit = Between<int>{0, 1}.read(json);
        return bit ? std::optional(*bit == 1) : std::nullopt;
    }
    static Json write(bool value) { return value ? 1 : 0; }
};

template <NamedEnum E>
struct Name {
    using Value = E;
    static std::optional<E> read(const Json& json) { return parse<E>(json.string().value_or("")); }
    static Json write(E value) { return nameOf(value); }
};

/// `Form`, or "" for no value.
template <class Form>
struct OrEmpty {
    using Value = std::optional<typename Form::Value>;
    Form form;

    std::optional<Value> read(const Json& json) const {
        if (json.string() == "") return std::make_optional<Value>();
        const Value value = form.read(json);
        return value ? std::make_optional(value) : std::nullopt;
    }
    Json write(const Value& value) const { return value ? form.write(*value) : Json(""); }
};

/// `Form`, narrowed to the values that pass a test.
template <class Form, class Test>
struct Where {
    using Value = typename Form::Value;
    Form form;
    Test test;

    std::optional<Value> read(const Json& json) const {
        const auto value = form.read(json);
        return value && test(*value) ? value : std::nullopt;
    }
    Json write(const Value& value) const { return form.write(value); }
};

/// A list of up to `longest` values.
template <class Form>
struct UpTo {
    using Value = std::vector<typename Form::Value>;
    std::size_t longest;
    Form form;

    std::optional<Value> read(const Json& json) const {
        if (!json.isArray() || json.elements().size() > longest) return std::nullopt;
        Value values;
        for (const Json& element : json.elements()) {
            const auto value = form.read(element);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }
    Json write(const auto& values) const {
        Json list = Json::array();
        for (const auto& value : values) list.push(form.write(value));
        return list;
    }
};

template <std::size_t Length, class Form>
struct Exactly {
    using Value = std::array<typename Form::Value, Length>;
    UpTo<Form> list;

    std::optional<Value> read(const Json& json) const {
        const auto values = list.read(json);
        if (!values || values->size() != Length) return std::nullopt;
        Value fixed{};
        std::copy(values->begin(), values->end(), fixed.begin());
        return fixed;
    }
    Json write(const Value& values) const { return list.write(values); }
};

/// A list of exactly `Length` values.
template <std::size_t Length, class Form>
constexpr Exactly<Length, Form> listOf(Form form) {
    return {{Length, form}};
}

/// A struct of two whole numbers, saved as a list.
template <class T>
struct Pair {
    using Value = T;
    Between<int> number;

    std::optional<T> read(const Json& json) const {
        const auto both = listOf<2>(number).read(json);
        return both ? std::optional(T{both->front(), both->back()}) : std::nullopt;
    }
    static Json write(const T& value) {
        const auto& [first, second] = value;
        return Json::array({first, second});
    }
};

template <std::size_t Count>
constexpr auto oneOf(std::array<int, Count> choices) {
    return Where{Between<int>{std::ranges::min(choices), std::ranges::max(choices)},
                 [choices](int value) { return std::ranges::count(choices, value) > 0; }};
}

/// The entries of `pieces` in any order.
template <class Form, std::size_t Length>
constexpr auto shuffleOf(const std::array<typename Form::Value, Length>& pieces, Form form) {
    return Where{listOf<Length>(form),
                 [pieces](const auto& values) { return std::ranges::is_permutation(values, pieces); }};
}

}  // namespace dv::saved_forms
