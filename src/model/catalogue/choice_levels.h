#pragma once
// Beside the choose record (choose_record.h): the kinds of target a choice
// may fill (their names in specification_selection.h), the level record of
// one listing, and the selection scope word of element selection.
// Implemented in choose/choose_state.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/catalogue/specification_selection.h"

namespace krv {

// Whether a target is one of the two tube or the two rod references.
inline bool is_tube_target(int32_t target) {
    return target == selection_names::kTubeReference || target == selection_names::kHeadTubeReference;
}
inline bool is_rod_target(int32_t target) {
    return target == selection_names::kRodReference || target == selection_names::kHeadRodReference;
}
// The choose record's target; the specification reference until a
// selection's target option sets another.
int32_t choice_target();

inline constexpr int32_t kMostChoiceLevels = 20;
inline constexpr int32_t kLevelTextWords = 256;

struct ChoiceLevel {
    int32_t question = 0;
    int32_t qualifier = 0;
    float answer = 0.0F;
    float maximum = 0.0F;
    std::array<int32_t, kLevelTextWords + 1> text{};  // word 0 the count
    int32_t width = 0;                                 // the column width
};

// Rebuilt for each listing.
struct ChoiceLevels {
    int32_t count = 0;
    std::array<ChoiceLevel, kMostChoiceLevels + 1> levels{};  // levels 1 to 20
    // An intermediate text answer that the walk took on its way to the bore.
    bool intermediate = false;
    int32_t intermediate_question = 0;
    int32_t intermediate_word = 0;
    // The rows listed so far: the display texts and the components'
    // references as texts.
    std::vector<std::string> row_texts;
    std::vector<std::string> row_values;
};
ChoiceLevels& choice_levels();

// The selection scope word of element selection: 1, 2, or 0 until set.
int32_t& selection_scope();

}  // namespace krv
