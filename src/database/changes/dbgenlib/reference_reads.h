#pragma once
// The reference attributes the current element holds, by the kernel's value
// kinds, for the walks over an element's references. Reads clear the kernel
// error they meet.
// Implemented in reference_reads.cpp.
#include <cstdint>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv::reference_reads {

inline constexpr int32_t kReference = 4;
inline constexpr int32_t kReferenceArray = 8;
inline constexpr int32_t kReferenceTable = 16;

struct HeldAttribute {
    int32_t name = 0;
    int32_t kind = 0;
};

// The attributes the current element holds with their kinds; empty when
// they cannot be read.
std::vector<HeldAttribute> held_attributes();
// The kind of one of them, 0 when the element does not hold it.
int32_t held_kind(int32_t attribute);
// At most room references of the attribute of that kind (a reference table
// answers the references that key its rows), nulls kept in place; empty
// when it cannot be read.
std::vector<ElementRef> held_references(int32_t attribute, int32_t kind, int32_t room);

}  // namespace krv::reference_reads
