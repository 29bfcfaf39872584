#pragma once
// What the 3D view events ask of the pick input modes and the pick
// decoding: the mode handlers of the forms' KRV_ input modes, the one-line
// descriptions of a candidate, the key of a picked p-line and the flashing
// of the p-lines a pick accepts.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The input modes' handlers: notification, view, event and, all but
// KRV3PD, the mode's name.
void KRV3PA(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PN(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PL(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3P3(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PD(int32_t notification, int32_t view, int32_t event);

// Descriptions, blank-padded into text with the length used.
void GTTYPF(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length);
void GTPPTF(std::span<const int32_t, 2> element, int32_t pick, std::span<char> text, int32_t& length);
void GTPLF(std::span<const int32_t, 2> element, int32_t key, std::span<char> text, int32_t& length);
// The key of a listed p-line of the picked element; 0 when not listed.
void GTPKEY(std::span<const int32_t, 2> element, int32_t pick, int32_t& key);
// Makes exactly the accepted p-lines of the segment visible in its next
// flash; error_object answers a qualification error (0 for none).
void FLPLIN(std::span<const int32_t, 2> segment, bool expression_flag, std::span<const int32_t> expression,
            bool qualifier_flag, int32_t input_array, int32_t& error_object);

}  // namespace krv
