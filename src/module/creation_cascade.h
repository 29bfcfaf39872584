#pragma once
// The attributes a new element takes from its owner, and the clean-up of a
// deleted element's branch connections and line memberships.
// Implemented in krvcases/creation_cascade.cpp and
// krvcases/deletion_cleanup.cpp.
#include <cstdint>
#include <span>

#include "database/access/intersection_lists.h"

namespace krv {

// Cascades the owner's default attributes onto the new element, by its
// type: a branch, a hanger, a piping component, a pipe or a structural
// member (CASCBR, CASCHA, CASCPC, CASCPI, CASCST); other types take nothing.
void DECSCD(std::span<const int32_t, 2> element, int32_t type);
void CASCBR(std::span<const int32_t, 2> element);
void CASCHA(std::span<const int32_t, 2> element);
void CASCPI(std::span<const int32_t, 2> element);
void CASCPC(std::span<const int32_t, 2> element, int32_t type);
void CASCST(std::span<const int32_t, 2> element, int32_t type);
// Takes the deleted piping component out of its branch's head and tail
// references and route points: the member before it stands in its place
// (the tail takes the one after; none leaves the reference null, a route
// point HEAD).
void SCROUC(std::span<const int32_t, 2> element, int32_t type);
// Replaces the identifier whose length word is at old_position, inside the
// entry whose length word is at entry_position, by the identifier; the rest
// of the list moves up or down and the entry's and the list's lengths
// follow. Status 555 when the list would outgrow its 2,000 words: it is
// cut there.
void ROUCMO(IntersectionList list, int32_t old_position, int32_t entry_position, std::span<const int32_t> identifier,
            int32_t& status);
// Takes the element and everything below it out of its line owner's
// membership tables.
void SCLREM(std::span<const int32_t, 2> element, int32_t type);

}  // namespace krv
