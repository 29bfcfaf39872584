#pragma once
// The kernel calls of callers that work on the elements of loaded pictures:
// a segment's attribute slots (its user data words) read and replaced, the
// search pick by position or by slot values, pictures posted again to the
// workstations that show them, and a picture loaded from an open picture
// file, picked items highlighted and cursor positions taken into picture
// coordinates.
// Implemented in picture_element_calls.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using PickElement = std::array<int32_t, 3>;

// Reads count slots from the first (slot 1 is the first user data word) of
// the segment (0: the current segment) into values; slots the segment does
// not hold read 0. status is 0 when every slot was there, 1 otherwise.
void GKQPEL(int32_t element, int32_t first, int32_t count, std::span<int32_t> values, int32_t& status);
// Replaces ("REP") count slots from the first with values; a segment with
// fewer slots grows to hold them when first is at most one past its last.
void GKEDPE(int32_t element, std::string_view operation, int32_t first, int32_t count,
            std::span<const int32_t> values);

// The search pick of a picture. The specification is (0, 0, 1) for the
// positional form, values then (x, y, aperture) in picture coordinates; or
// (0, 0, 0, count, first slot) for the search form, slot_values then the
// count values that the segment's slots from the first must hold. The
// continuation is the last answer (first word 0 to start); element answers
// the segment, group and record found. False when there is no further one.
bool GKPICK(int32_t picture, std::span<const int32_t> specification, std::span<const float> position,
            std::span<const int32_t> slot_values, PickElement& continuation, PickElement& element);

// Posts the picture again on the workstation; workstation 0 is every
// workstation that shows it, picture 0 every picture.
void GKPOST(int32_t workstation, int32_t picture);

// Highlights (value -1) or draws plainly again (0) a picked item on the
// workstation, 0 every workstation; the item's first word must be above 0.
void GKSTCP(int32_t workstation, const PickElement& item, int32_t value);
// The picture coordinates of a cursor position in the workstation's pixels.
void GKRBP0(int32_t workstation, int32_t x, int32_t y, float& picture_x, float& picture_y);

// Loads the picture number_in_file of the open picture file into picture,
// which must not be defined yet; false when it could not be read.
bool GKPCFL(int32_t file, int32_t number_in_file, int32_t picture);

}  // namespace krv
