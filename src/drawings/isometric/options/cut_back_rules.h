#pragma once
// The cut-back rules of bends and elbows: the rule list and the rule
// elements it names, the first rule that holds for a component written as
// its cut-back record.
// Implemented in cut_back_rules.cpp.
#include <cstdint>

namespace krv {

void CUTBAK(int32_t& step);
void QCTBAK(int32_t& step);
// One rule slot of the list (from 1).
void QCUTB1(int32_t rule);
// Called for the current bend or elbow.
void CBKREC();
// Deletes every rule and the list.
void delete_cut_back_rules();

}  // namespace krv
