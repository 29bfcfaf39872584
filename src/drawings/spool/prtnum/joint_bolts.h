#pragma once
// The bolts of flanged joints: the mating flange, the bolt items the bolting
// library or the catalogue gives, and one bolt entry per item.
// Implemented in joint_bolts.cpp, mating_flange.cpp and bolt_items.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drawings/spool/prtnum/numbering_record.h"

namespace krv {

// The bolts of the current component's joints; existing numbers are the
// component's (or owner's) stored bolt numbers.
void PRTBAL(int32_t position, int32_t index_word, std::span<const int32_t, kMaxBoltItems> existing_numbers,
            const std::array<int32_t, 2>& owner);
// One bolt entry.
void PRTCMB(int32_t position, int32_t index_word, const std::array<int32_t, 2>& bolt_item, int32_t bolt_item_index,
            int32_t first_valid_item, const std::array<int32_t, 2>& owner);
// The current element handed to the bolting library as flange 1 or 2.
void PRTBIN(int32_t which_flange, int32_t ppoint);
// The mating flange of the first flange, searched member by member in the
// direction; its material take-off setting out.
void PRTGFL(std::string_view search_name, int32_t leave_attribute, int32_t arrive_attribute, int32_t direction,
            int32_t member_type, int32_t& mating_mto);
// The bolt items of the joint (at most 20).
void PRTGBL(std::array<std::array<int32_t, 2>, kMaxBoltItems>& bolt_items, int32_t& count);
// The catalogue bolt data of one flange at its p-point.
void PRTGBF(const std::array<int32_t, 2>& flange, int32_t ppoint, std::array<int32_t, 2>& bolt_reference,
            std::array<int32_t, 2>& specification, bool& error);
// The specification component of the bolt in either flange's specification.
void PRTBSP(const std::array<int32_t, 2>& bolt_reference, const std::array<int32_t, 2>& first_specification,
            const std::array<int32_t, 2>& second_specification, std::array<int32_t, 2>& bolt_item);

}  // namespace krv
