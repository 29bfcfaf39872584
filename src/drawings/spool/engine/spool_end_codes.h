#pragma once
// The dictionary words the item ends and the path walks read: what is
// attached at an end, where an end lies, which way a branch flows, and the
// walks' fixed kinds and lengths.
#include <cstdint>

#include "system/text/name_codes.h"

namespace spool_end_codes {

// The implied weld and the implied joint whose tables list an item at an end
// number (the qualifier).
inline constexpr int32_t kWeldAtEnd = krv::name_code("HWRF");
inline constexpr int32_t kJointAtEnd = krv::name_code("TWRF");
// The position of p-point n (the qualifier).
inline constexpr int32_t kPointPosition = krv::name_code("PPOS");
// A branch's flow; flowing backwards, its walks lead from the leave end.
inline constexpr int32_t kFlow = krv::name_code("FLOW");
inline constexpr int32_t kBackwardFlow = krv::name_code("BACK");
// A flange's extremity search starts from its tube, which runs on along the
// path, rather than from the flange that may face the gasket.
inline constexpr int32_t kFlangeStartType = krv::name_code("TUBI");
// The first extremity search steps only over items shorter than this.
inline constexpr double kShortWalkLength = 10.0;

}  // namespace spool_end_codes
