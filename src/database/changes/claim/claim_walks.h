#pragma once
// The walks that the claim routines share: a test applied to an element and
// to every primary element of the hierarchy below it, and the sessions walk
// over the element's chain of extracts.
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// Goes to the element and applies the test to it and then to every primary
// element of its hierarchy (the tree scan that enters only the types that
// descend), with each element current; the first false ends the walk and is
// the answer. The current element is kept.
bool test_primary_hierarchy(std::span<const int32_t, 2> element, const std::function<bool(bool start)>& test);

// Makes each member of the current element current in turn and calls
// visit; a false answer ends the walk, false. The current element is
// current again afterwards.
bool each_member(const std::function<bool()>& visit);

// Looks the element up in the claim tables of the current database's
// extract and its parent extracts, each read in its latest session: visit
// gets the holder and the extract read (true ends the walk), and the walk
// ends without an answer when no extract holds an entry. The database is
// read in its own session again afterwards.
void walk_extract_claims(std::span<const int32_t, 2> element,
                         const std::function<bool(int32_t holder, int32_t extract, int32_t came_from)>& visit);

}  // namespace krv
