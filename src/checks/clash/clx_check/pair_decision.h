#pragma once
// The decision of one candidate pair of a check.
// Implemented in pair_decision.cpp.
#include <cstdint>
#include <span>

#include "checks/clash/clx_check/check_driver.h"

namespace krv {

// Decides the pair of the item and the map entry's element (its tube with
// other_tube), given the entry's box record.
void CLCDET(const ClashItem& item, std::span<const int32_t, 2> other, bool other_tube,
            std::span<const int32_t, kBoxRecordWords> other_record);
// The class of a pair by its boxes alone, and the overlap box.
void CLDMIN(std::span<const int32_t, kBoxRecordWords> a, std::span<const int32_t, kBoxRecordWords> b,
            std::span<int32_t, 6> overlap, int32_t& code);
// Whether the pair (tubes marked by a negative first word) was tested
// before, and its record as tested.
bool CLDTBF(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b);
void CLDBEF(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b);
// Whether an approval the 30 flags (by code, 30 for not proven) name covers
// the code.
bool CLDAPP(std::span<const bool, 30> approved, int32_t code);

}  // namespace krv
