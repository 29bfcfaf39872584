#pragma once
// What the steps of one RCONSTRAINT command share: the working copy of the
// branch's list, where the next word goes, and the constraint chosen for a
// move or a new reference component; with the refusals and the store that
// every step ends in. Private to the constraint command's files.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "system/text/name_codes.h"

namespace krv::route_constraints {

inline constexpr int32_t kListFull = 522;
inline constexpr int32_t kWrongType = 563;
inline constexpr int32_t kNoSuchConstraint = 564;
inline constexpr int32_t kDamaged = 565;
inline constexpr int32_t kNotOfTheBranch = 572;
inline constexpr int32_t kRoutingPlaneType = name_code("RPLA");
inline constexpr int32_t kRoutingPlaneGroupType = name_code("RPLG");

struct ConstraintWork {
    std::array<int32_t, kIntersectionListWords> list{};
    ElementRef branch{};
    int32_t written = 0;      // the last word written
    int32_t length_word = 0;  // of the constraint being built
    int32_t chosen = 0;       // the constraint a move or a replacement works on
    bool before = false;      // the move's placement
};

ConstraintWork& constraint_work();

// Prints the message (module 2, or a combined number) and abandons the
// command; answers false so that a step can end with it.
bool refuse(int32_t status);
// The same with the element as reference insert 1.
bool refuse_element(int32_t status, std::span<const int32_t, 2> element);

// The command's last finished identifier, evaluated; false, refused with
// its status, when it has none or it finds nothing.
bool command_identifier(std::vector<int32_t>& code, ElementRef& element, int32_t& type);
// Whether the element is the branch or lies below it.
bool of_the_branch(std::span<const int32_t, 2> branch, std::span<const int32_t, 2> element);

// Writes the working list to the branch; false, refused, when it is not
// stored.
bool store(ConstraintWork& work);

// Step 27: the constraints of the branch the command names, re-expressed
// for the current branch, which must have none.
void copy_constraints(ConstraintWork& work);

}  // namespace krv::route_constraints
