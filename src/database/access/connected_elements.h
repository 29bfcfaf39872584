#pragma once
// The element connected at an element's p-point: along the branch through
// the members and implied tubes, across branches through head, tail and
// connection references. An implied tube is answered as the element it runs
// after, with the implied-tube type (arrive p-point 1, leave 2). GATPCR
// keeps the kernel's current-element stack; its parts move the current
// element as they go. Implemented in krvgetattlib/connected_elements.cpp.
#include <cstdint>
#include <span>

namespace krv {

// What meets p-point number of the current element: its reference, type and
// p-point number (four integers); count the integers written.
void GATPCR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<int32_t, 4> values,
            int32_t& count, int32_t& status);

// What meets the arrive or the leave side of the current element; the null
// answer (0/0, type 0, p-point -1) where a branch end refers to nothing.
void GPCRPA(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, int32_t& met_type,
            int32_t& ppoint, int32_t& status);
void GPCRPL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, int32_t& met_type,
            int32_t& ppoint, int32_t& status);
// What the current element's connection reference for p-point number leads
// to (-1: the single connection reference).
void GPCRCR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<int32_t, 2> reference,
            int32_t& met_type, int32_t& ppoint, int32_t& status);
// The end of the referenced element that refers back to own.
void GBSPLT(std::span<const int32_t, 2> own, std::span<const int32_t, 2> referenced, std::span<int32_t, 2> reference,
            int32_t& met_type, int32_t& ppoint, int32_t& status);

}  // namespace krv
