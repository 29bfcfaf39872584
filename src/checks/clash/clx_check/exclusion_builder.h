#pragma once
// What the exclusion routines share: the entries gathered while the model is
// walked, written out as one list of the clash area at the end, and the walk
// below an element. Implemented in exclusion_builder.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv {

// One exclusion: an element (the tube of the element when the type is the
// tube type) and its type.
struct ExclusionEntry {
    ElementRef reference{};
    int32_t type = 0;
};

using ExclusionEntries = std::vector<ExclusionEntry>;

// A new list of the clash area holding the entries, word 1 their count.
int32_t write_exclusions(const ExclusionEntries& entries);

// Visits the elements below the current element depth first; a visit that
// answers false is not descended into. The current element is kept.
void visit_below(const std::function<bool(const ElementRef&, int32_t)>& visit);

}  // namespace krv
