#pragma once
// The decoded state of one stored selection, shared by every evaluation
// (one at a time: a nested one is bracketed by SELSAV and SELRES), and the
// result list that EVAATT fills (handed over as a list element by EVASPL).
// Implemented in decoded_selection.cpp.
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace krv {

// One (reference word 1, reference word 2, element type) triple; the
// implied tube of an element is its reference with the tube type.
struct SelectionEntry {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;

    friend auto operator<=>(const SelectionEntry&, const SelectionEntry&) = default;
};

struct SelectionTypeEntry {
    int32_t type = 0;
    // The entry matches an element whose owner is of the type.
    bool members = false;
};

inline constexpr std::size_t kMostSelectionTypes = 200;
inline constexpr std::size_t kMostCanOwnTypes = 300;
inline constexpr std::size_t kMostExpressionWords = 10000;

struct DecodedSelection {
    std::vector<SelectionTypeEntry> types;
    std::vector<int32_t> can_own;
    bool all = false;
    bool implied_tube = false;
    std::vector<SelectionEntry> class_members;
    std::vector<SelectionEntry> explicit_list;
    bool explicit_only = false;
    std::vector<SelectionEntry> roots;
    std::vector<SelectionEntry> exclusions;
    std::vector<int32_t> expression;
    bool has_expression = false;
    bool volume = false;
    // Minimum x, y, z, maximum x, y, z, in millimetres.
    std::array<float, 6> box{};
    bool exclusive = false;
    bool geometric = false;
    float clearance = 0;
    SelectionEntry volume_element;
    bool has_volume_element = false;
    int32_t database = 0;
};

DecodedSelection& decoded_selection();
// Writes the state's counts and flags into the library's record, where
// SELSAV finds them.
void record_decoded_counts();
// SELSAV and SELRES keep the whole state, lists included, beside the
// counts: a nested test empties the lists that the outer evaluation is
// still walking.
void keep_decoded_selection();
void restore_decoded_selection();

struct SelectionResults {
    std::vector<SelectionEntry> entries;
    // The entries again, for the duplicate check.
    std::set<SelectionEntry> held;
};

SelectionResults& selection_results();

}  // namespace krv
