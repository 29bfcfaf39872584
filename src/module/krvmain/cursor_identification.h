#pragma once
// Identification by cursor: where a command line holds a cursor marker the
// forms layer asks (forms plug 1) for the value the user picks in a 3D view.
// KRVCUR shows the prompt of the kind of value wanted, waits for the pick
// and writes the value as command text (an element's name or reference, a
// position, a p-point, a p-line, a tube) into the answer, blank-padded.
// A cancel, a pick that ends in no view and the end of the user's events all
// answer status 100 and no text.
// Implemented in cursor_request.cpp, cursor_positions.cpp and
// cursor_elements.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The statuses of a cursor request.
namespace cursor_status {
inline constexpr int32_t kNoPick = 100;
inline constexpr int32_t kTaken = 14;
inline constexpr int32_t kUnknownKind = 300;
}  // namespace cursor_status

// The plug: code is the request kind as text (four characters, right
// justified); replaced the number of words before the marker the answer
// takes the place of.
void KRVCUR(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status);

// One routine per kind; result goes to replaced.
void DEIS3D(std::span<char> answer, int32_t& result, int32_t& status);  // kind 1
void DEIPCD(std::span<char> answer, int32_t& result, int32_t& status);  // kind 4
void DEIPTU(std::span<char> answer, int32_t& result, int32_t& status);  // kind 6
void DEIPIN(std::span<char> answer, int32_t& result, int32_t& status);  // kind 7
void DEIAX3(std::span<char> answer, int32_t& result, int32_t& status);  // kind 17
void DEIPLN(std::span<char> answer, int32_t& result, int32_t& status);  // kind 19
void DEIPID(int32_t kind, std::span<char> answer, int32_t& result, int32_t& status);  // kinds 20, 21
void DEIPLX(std::span<char> answer, int32_t& result, int32_t& status);  // kind 23
void DEIS2D(std::span<char> answer, int32_t& result, int32_t& status);  // kind 25

// The second pick of DEIS3D: the view turned to look along direction, the
// prompt (61, 525) naming letter, a pick in this view waited for (a pick in
// another view is refused with (61, 565) and waited again), the view
// restored. status 0 with the picked position, else kNoPick.
void VP3DPT(int32_t view, std::span<const float, 3> direction, std::string_view letter,
            std::array<float, 3>& position, int32_t& status);

}  // namespace krv
