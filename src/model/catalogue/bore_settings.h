#pragma once
// Whether bores are shown and compared as nominal sizes: the nominal-bore
// flag of the unit words (unit_settings.h).
// Implemented in uomlib/unit_words.cpp.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kNominalBoreKeyword = name_code("NOMI");
inline constexpr int32_t kActualBoreKeyword = name_code("ACTU");

// TRUE when bores are shown as nominal sizes.
bool QNOMBR();
// Stores the flag and answers the previous one.
bool XNOMBR(bool nominal);
// Nominal sizes when the keyword is the nominal keyword, actual sizes for any
// other; answers the previous flag.
bool SNOMBR(int32_t keyword);

}  // namespace krv
