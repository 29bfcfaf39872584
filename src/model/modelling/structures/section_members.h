#pragma once
// The members that stand along a section at a distance from its start, and
// the test of a put the database cannot take now.
// Implemented in section_members.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

// One distance attribute of a member along a section.
struct MemberDistance {
    std::array<int32_t, 2> member{};
    int32_t type = 0;
    int32_t attribute = 0;
    float value = 0.0F;
};

// The distances of the section's members (point loads, fittings and
// secondary nodes, the two of a distributed load, the vertices of a joint
// list), read before any is written; empty when the section cannot be read.
std::vector<MemberDistance> member_distances(std::array<int32_t, 2> section);

// Whether the last refused put was refused because the element cannot be
// changed now (read-only or unclaimed): the error is cleared, and the change
// belongs in the connection work file.
bool refused_for_now();

// Whether the attribute of the element may be changed now, asked without a
// message: false only when the element's database is not open for writing
// or the element is not claimed (what refused_for_now counts), so that such
// a change is recorded without a refusal shown.
bool changeable_now(std::array<int32_t, 2> element, int32_t attribute);

}  // namespace krv
