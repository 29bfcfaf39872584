#pragma once
// The element kinds, attributes and end codes spool numbering tests, as name
// codes.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::spool_names {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kFirstList = name_code("GPWL");
inline constexpr int32_t kSecondList = name_code("GROU");
inline constexpr int32_t kSpoolDrawing = name_code("SPLDRG");
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kTube = name_code("TUBE");
// Counts as a piece only when it is the first member searched; function 2
// leaves its marker alone.
inline constexpr int32_t kFirstOnly = name_code("GASK");
// Never starts a spool in functions 0 and 1.
inline constexpr int32_t kNonStarting = name_code("WELD");
// Ends break a spool only at p-point 3.
inline constexpr int32_t kPpointThree = name_code("TEE");
// Ends break a spool when the end's p-point number is 1.
inline constexpr int32_t kPpointOne = name_code("FLAN");
// Behaves as the p-point-1 kind when its base symbol key is "RF".
inline constexpr int32_t kRfKind = name_code("REDU");
inline constexpr int32_t kNozzle = name_code("NOZZ");
// The branch's reference to the list element it is numbered in.
inline constexpr int32_t kListReference = name_code("GPWLRF");

inline constexpr int32_t kSpoolBreak = name_code("FL");
inline constexpr int32_t kNone = name_code("NONE");
inline constexpr int32_t kAlternativeNone = name_code("NULL");

inline constexpr int32_t kShop = name_code("SHOP");
inline constexpr int32_t kShopAnswer = name_code("SHOP");
inline constexpr int32_t kOtherShopAnswer = name_code("YES");

inline constexpr int32_t kHeadText = name_code("SPLH");
inline constexpr int32_t kComponentText = name_code("SPLN");
inline constexpr int32_t kLeaveText = name_code("SPLT");
inline constexpr int32_t kBreakMarker = name_code("SPSP");
inline constexpr int32_t kHighest = name_code("SMAX");
inline constexpr int32_t kElementType = name_code("TYPE");
inline constexpr int32_t kOwnReference = name_code("REF");

// The messages of spool numbering (module 61 unless named).
inline constexpr int32_t kNumberingModule = 61;
inline constexpr int32_t kNotWritten = 296;

}  // namespace krv::spool_names
