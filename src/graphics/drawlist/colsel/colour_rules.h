#pragma once
// Colour rules: a selection paired with a colour expression and, optionally,
// a translucency expression and an edges switch. Set 1 colours exported
// model data, set 2 the elements added to the draw list.
// COLINI and set_automatic_colouring, of the draw list's start-up, are
// declared in drawlist_start.h. Implemented in rule_record.cpp, rule_command.cpp, rule_query.cpp and
// rule_evaluation.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "query/element_selection.h"

namespace krv {

inline constexpr int32_t kExportRuleSet = 1;
inline constexpr int32_t kDisplayRuleSet = 2;
inline constexpr std::size_t kMostColourRules = 200;

// Each rule owns its compiled words: deleting one rule never leaves another
// naming what it held.
struct ColourRule {
    std::vector<int32_t> selection;     // compiled selection, its length first
    std::vector<int32_t> colour;        // code stream of the colour expression
    std::vector<int32_t> translucency;  // empty when the rule has none
    bool edges = false;
    // The selection decoded once for every element the rule tests; it goes
    // with the selection's words, so a changed rule is decoded again.
    mutable SelectionMemo selection_memo;
};

struct ColourRuleSet {
    bool on = false;
    bool update = false;  // read for the display set only
    std::vector<ColourRule> rules;
};

struct ColourRuleRecord {
    int32_t current_set = kDisplayRuleSet;
    std::array<ColourRuleSet, 2> sets;
    // The selection of the rule being defined, taken before its colour.
    std::vector<int32_t> held_selection;
    // The rule being moved and the place it was taken from (0: none held).
    ColourRule held_rule;
    int32_t held_number = 0;
    // What the last element query found, for the steps that show it.
    bool query_found = false;
    int32_t query_colour = 0;
    int32_t query_translucency = 0;
    bool query_edges = false;
};
ColourRuleRecord& colour_rule_record();
ColourRuleSet& colour_rule_set(int32_t set);

// Chooses the set the following steps act on (1 export, 2 display).
void KRVCOL(int32_t& step);
// One step of the AUTOCOLOUR command.
void COLSEL(int32_t& step);
// One step of the colour-rule query.
void QCOLSL(int32_t& step);
// The text form of rule n of the current set, on the query buffer.
void QCOLRU(int32_t number);
// Both sets as macro lines on the query buffer; leaves the display set current.
void RECCL2();
// The set's rules for the element, then its owners up the hierarchy: true
// with the first applicable rule's colour, translucency and edges flag.
bool AUTCO2(std::span<const int32_t, 2> element, int32_t set, int32_t& colour, int32_t& translucency,
            bool& edges);
// The set's rules for the element of that type alone.
bool AUTCOL(std::span<const int32_t, 2> element, int32_t type, int32_t set, int32_t& colour,
            int32_t& translucency, bool& edges);

}  // namespace krv
