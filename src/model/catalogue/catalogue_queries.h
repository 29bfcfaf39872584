#pragma once
// What the computed attributes ask of bolting and of the catalogue's texts
// and parameter lists. Statuses: 0 success, 201 nothing to answer.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The bolt total of the element's joint of the number.
void BGTBTO(std::span<const int32_t, 2> element, int32_t type, int32_t joint, int32_t& total, int32_t& status);
// The description of the joint ("Start", "End" or "None"), one character per
// word within the room of text.
void BGTBJN(int32_t joint, std::span<int32_t> text, int32_t& length, int32_t& status);
// The bolting of the joint between two p-points of the element: the bolt
// specification element, the bolt diameter and length (millimetres), the
// number of bolts, and the description text named by its attribute (one
// character per word within the room of text).
void BGTSP(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second,
           std::span<int32_t, 2> reference, int32_t& status);
void BGTDI(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& diameter,
           int32_t& status);
void BGTLEN(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& length,
            int32_t& status);
void BGTNOF(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, int32_t& count,
            int32_t& status);
void BGTTXT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t ppoint, int32_t second,
            std::span<int32_t> text, int32_t& length, int32_t& status);
// The catalogue text of the current element's parameter or p-point named by
// the attribute, one character per word.
void CATTXT(int32_t attribute, std::span<int32_t> text, int32_t& length, int32_t& status);
// The parameter values the element gives its component for the qualifier,
// and its data parameters, appended to the memory-area list; count the
// entries appended.
void GATGDP(std::span<const int32_t, 2> element, int32_t type, int32_t qualifier, int32_t list, int32_t& count,
            int32_t& status);
void GATDDP(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status);

}  // namespace krv
