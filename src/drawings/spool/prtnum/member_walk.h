#pragma once
// The walk over a branch's members: component, tube and extra-item entries.
// Implemented in member_walk.cpp, component_entries.cpp, tube_entries.cpp,
// component_classes.cpp and spool_boundary.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The members of the branch walked from its head to its tail.
void PRTSBM(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position,
            const std::array<float, 3>& head_direction, const std::array<float, 3>& tail_position);
// The component entry and the extra-item entries of the current component.
void PRTCMN(int32_t position, int32_t stored_number);
// The tube entry of a component that counts as tube.
void PRTTUB(int32_t position, const std::array<int32_t, 2>& element);
// The entry of the tube that leaves a component.
void PRTLTU(int32_t position, const std::array<int32_t, 2>& element, const std::array<int32_t, 2>& next_member);
// Update mode: a tube-formed item with its stored tube number.
void PRTUPT(int32_t position, int32_t stored_tube_number, const std::array<int32_t, 2>& element, int32_t type);
// One component classified by its symbol key at the p-point.
void PRTGSK(const std::array<int32_t, 2>& specification, int32_t element_type, int32_t ppoint, bool& counts_as_tube,
            bool& in_table, bool& mto_exception);
// Spool drawings: the bolts of a joint at the drawing's boundary; flag set
// when they were taken here.
void FLGCHK(int32_t position, const std::array<int32_t, 2>& component, bool& flag);

}  // namespace krv
