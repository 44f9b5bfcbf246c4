#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// Declares an enum that knows its enumerators' names, for `nameOf`, `parse` and `allOf`. The enumerators
/// are spelled as in the saved files, so each name is written exactly once.
#define DV_NAMED_ENUM(Type, ...)                      \
    enum class Type : std::uint16_t { __VA_ARGS__ };  \
    constexpr std::string_view enumeratorList(Type) { \
        return #__VA_ARGS__;                          \
    }                                                 \
    static_assert(!enumeratorList(Type{}).ends_with(','))

namespace dv {

template <class E>
concept NamedEnum = requires(E value) {
    enumeratorList(value);
};

template <NamedEnum E>
inline constexpr std::size_t countOf = [] {
    std::size_t count = 1;
    for (const char letter : enumeratorList(E{})) count += letter == ',' ? 1 : 0;
    return count;
}();

template <NamedEnum E>
constexpr std::size_t indexOf(E value) {
    return static_cast<std::size_t>(value);
}

/// The enumerators as they are spelled in code.
template <NamedEnum E>
inline constexpr auto enumeratorNames = [] {
    std::array<std::string_view, countOf<E>> names{};
    const std::string_view list = enumeratorList(E{});
    const char* const letters = list.data();
    std::size_t start = 0;
    for (std::string_view& name : names) {
        while (letters[start] == ' ') ++start;
        std::size_t end = start;
        while (letters[end] != ',' && letters[end] != '\0') ++end;
        name = {letters + start, end - start};
        start = end + 1;
    }
    return names;
}();

/// The enumerators as they are spelled in files. Specialised where that differs from the code.
template <NamedEnum E>
struct SavedNames {
    static constexpr std::string_view of(E value) { return enumeratorNames<E>[indexOf(value)]; }
};

template <NamedEnum E>
constexpr std::string_view nameOf(E value) {
    return SavedNames<E>::of(value);
}

/// Every enumerator, in the order declared.
template <NamedEnum E>
constexpr std::array<E, countOf<E>> allOf() {
    std::array<E, countOf<E>> all{};
    for (std::size_t index = 0; index < all.size(); ++index) all[index] = static_cast<E>(index);
    return all;
}

template <NamedEnum E>
constexpr std::optional<E> parse(std::string_view name) {
    for (const E value : allOf<E>()) {
        if (nameOf(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace dv
