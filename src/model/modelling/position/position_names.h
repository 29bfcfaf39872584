/*
 * Supplies the integer codes that the positioning steps pass to attribute reads and writes and
 * compare with element types, as POSPOS does when it picks the attribute to store. They are
 * constants, so such a comparison needs no text handling.
 */
#pragma once
// The attributes and element types the positioning steps read and write.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::position_names {

inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
inline constexpr int32_t kHeadConnected = name_code("LHEA");
inline constexpr int32_t kTailConnected = name_code("LTAI");
inline constexpr int32_t kStartPosition = name_code("POSS");
inline constexpr int32_t kEndPosition = name_code("POSE");
inline constexpr int32_t kNodePosition = name_code("NPOS");
inline constexpr int32_t kPositioned = name_code("POSI");
inline constexpr int32_t kSectionType = name_code("SCTN");
inline constexpr int32_t kNodeType = name_code("PNOD");
inline constexpr int32_t kNextWord = name_code("NEXT");
inline constexpr int32_t kPreviousWord = name_code("PREV");
// True is stored as -1 in a logical attribute, as STPOS does when it marks a component positioned.
inline constexpr int32_t kTrue = -1;

}  // namespace krv::position_names
