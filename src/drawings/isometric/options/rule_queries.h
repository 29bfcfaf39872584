#pragma once
// The reports of the highlight and cut-back rules, used by the full option
// report.
// Implemented in highlight_rules.cpp and cut_back_rules.cpp.
#include <cstdint>
#include <span>

namespace krv {

void QHIGHA(int32_t mode);
void QCUTBK(int32_t mode);

// The highlight record of a component that the highlight rules mark, and
// the cut-back record of the current bend or elbow, for the extraction.
void HIGELE(std::span<const int32_t, 2> element, int32_t type);
void CBKREC();

}  // namespace krv
