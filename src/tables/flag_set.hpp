/*
 * Stores one bool for each enumerator of a named enum and answers questions about several at once.
 * Everything goes through indexOf, so callers use enumerators and never raw positions.
 */
#pragma once

#include <array>
#include <initializer_list>

#include "tables/named_enum.hpp"

namespace dv {

/// One flag for each enumerator, all unset at first: `steps[Step::cottageDoorOpen] = true`.
template <NamedEnum E>
class FlagSet {
public:
    constexpr FlagSet() = default;
    // Naming a flag twice does no harm, since it is just set again.
    constexpr FlagSet(std::initializer_list<E> setFlags) {
        for (const E flag : setFlags) (*this)[flag] = true;
    }

    constexpr bool operator[](E flag) const { return flags_[indexOf(flag)]; }
    constexpr bool& operator[](E flag) { return flags_[indexOf(flag)]; }

    // True for an empty list, as is none, so a condition without flags always holds.
    constexpr bool all(std::initializer_list<E> flags) const {
        for (const E flag : flags) {
            if (!(*this)[flag]) return false;
        }
        return true;
    }

    constexpr bool none(std::initializer_list<E> flags) const {
        for (const E flag : flags) {
            if ((*this)[flag]) return false;
        }
        return true;
    }

    constexpr bool operator==(const FlagSet&) const = default;

private:
    std::array<bool, countOf<E>> flags_{};
};

}  // namespace dv
