#pragma once
// The router's making and taking away of branch members: an element of a
// type next to the current one, a bend or elbow as the router's bend
// setting asks, and a deletion.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The router's bend setting (the MODE word setting) and its values: bends,
// elbows, or a bend with an elbow in its place where the rules refuse it.
inline constexpr int32_t kBendSettingKey = name_code("MODE");
inline constexpr int32_t kBendsWanted = name_code("BEND");
inline constexpr int32_t kElbowsWanted = name_code("ELBO");
inline constexpr int32_t kBendElseElbow = name_code("BOTH");

// An element of the type after (true) or before the current element; for a
// branch as its first (true) or last member. It takes the branch's
// insulation and tracing specifications where they are set, and is current
// afterwards. Status 0, 563 when the current element is not a branch or a
// member of one, 21 when a specification cannot be written, or the
// creation's own status.
void ROCREE(bool after, int32_t type, std::array<int32_t, 2>& created, int32_t& status);
// Deletes the element; the kernel's error when the reference names none.
void RODELE(std::span<const int32_t, 2> element, int32_t& status);
// A bend or elbow next to the element (as ROCREE), chosen from the
// specification; the current element is restored. A null reference when
// nothing was kept, with the status of the choice; 1 for an unknown setting.
void ROCREA(std::span<const int32_t, 2> element, bool after, std::array<int32_t, 2>& created, int32_t& status);

}  // namespace krv
