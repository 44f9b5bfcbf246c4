#pragma once

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// The languages, in the order in which the settings screen lists them.
DV_NAMED_ENUM(Language,
    english, arabic, chineseSimplified, chineseTraditional, danish, dutch, french, german, italian, japanese,
    korean, norwegian, portugal, brazil, russian, spanish, swedish, turkish);
// clang-format on

}  // namespace dv
