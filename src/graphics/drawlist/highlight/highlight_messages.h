/*
 * Only compile-time numbers: a module constant goes first and a message constant second in
 * refuse_command or ERROR, as in (61, 312) when HLID is given a length that is not above zero.
 */
#pragma once
// The messages the highlight and clip commands raise: (module, number).
#include <cstdint>

namespace krv::highlight_messages {

inline constexpr int32_t kCommandModule = 61;
inline constexpr int32_t kLengthNotPositive = 312;
inline constexpr int32_t kNoTubeToShow = 321;
inline constexpr int32_t kTranslucencyOutside = 359;
inline constexpr int32_t kSideTooSmall = 600;
inline constexpr int32_t kItemModule = 41;
inline constexpr int32_t kUnfitItem = 19;
inline constexpr int32_t kValueModule = 62;
inline constexpr int32_t kWrongKind = 337;
inline constexpr int32_t kSelectionModule = 2;
inline constexpr int32_t kAllNotHighlighted = 556;

}  // namespace krv::highlight_messages
