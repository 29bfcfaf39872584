#pragma once
// One step of a depth-first scan of the element tree from the current
// element: into its next member, or back up and on to the next member of an
// owner. A caller that scans the tree below an element saves the stack, cuts
// it with DDEST(-1) so that the scan ends at that element, steps until the
// status is 1 and restores the stack.
// Implemented in tree_scans.cpp.
#include <cstdint>
#include <functional>

namespace krv {

// Enters only elements whose type carries the descend indicator. type is
// the type of the element reached; status 1 when the scan is over (the
// current element's type is given then).
void XTREEG(int32_t& type, int32_t& status);
// Enters every element.
void XTREE(int32_t& type, int32_t& status);

// Every element below the current one, in the scan order of XTREE, each
// current while visit (given its type) runs; the current element and stack
// as they were afterwards, with no kernel error left.
void visit_tree_below(const std::function<void(int32_t type)>& visit);

// What the walk below does after a visit: goes on into the element's
// members, passes them (back to its owner, whose next member comes next) or
// stops.
enum class TreeStep { kGoOn, kPassMembers, kStop };
// The walk of visit_tree_below, steered by each visit; false when a visit
// stopped it.
bool walk_tree_below(const std::function<TreeStep(int32_t type)>& visit);

}  // namespace krv
