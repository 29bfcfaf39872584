#pragma once
// The one record that the choice of a component and the selection by answers
// share: what a choice fills, whether it was applied, where the search
// starts, and how the choose command shows and connects what it finds.
// Implemented in specselect/choose_record.cpp.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// The action word's two values.
inline constexpr int32_t kChoiceApplied = name_code("DONE");
inline constexpr int32_t kChoiceFailed = name_code("FAIL");

struct ChooseRecord {
    // The reference attribute a choice fills. Until a selection names
    // another, a choice fills the component's specification reference.
    int32_t target = name_code("SPRE");
    int32_t second_target = 0;          // the follow-on word: the tube or rod is selected too
    int32_t action = 0;                 // kChoiceApplied or kChoiceFailed
    std::array<int32_t, 2> start{};     // the specification or selector searched from; null: the element's
    std::array<int32_t, 2> second_start{};  // the start the defaults were collected with
    bool quiet = false;                 // the follow-on selection reports no errors
    int32_t form = 0;                   // the list form while it exists
    int32_t connect_mode = 0;           // 0 no connection, 1 and 2 connect the element
    bool use_defaults = false;          // at selectors without an answer, take their default
    int32_t display_mode = 0;           // which columns the list rows show
    bool router_choice = false;         // the router made the last choice without interaction
};
ChooseRecord& choose_record();

}  // namespace krv
