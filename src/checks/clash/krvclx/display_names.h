#pragma once
// The element types the clash display treats apart.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::display_names {

// Never drawn themselves: their highlighting is that of what lies below.
inline constexpr std::array<int32_t, 3> kNotDrawnTypes{name_code("WORL"), name_code("SITE"), name_code("ZONE")};
// A panel draws its loops' vertices, and a loop its own, in segments of
// their own, which are coloured with it.
inline constexpr std::array<int32_t, 2> kMemberDrawingTypes{name_code("PANE"), name_code("PLOO")};
inline constexpr int32_t kFirstDrawnMemberType = name_code("PLOO");
inline constexpr int32_t kSecondDrawnMemberType = name_code("PAVE");
// The logical of the element a tube's end reaches that tells whether the
// tube goes on to the run's tail.
inline constexpr int32_t kTubeToTailLogical = name_code("LTAI");
// In the spooling module an element is shown as a piece of the spool that
// lists it: its highlighting goes with that spool's.
inline constexpr int32_t kSpoolingModule = 'S';
inline constexpr int32_t kShownAsPieceOf = name_code("SPLREF");

}  // namespace krv::display_names
