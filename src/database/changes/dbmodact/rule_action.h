#pragma once
// The actions of the rule commands: RULE SET, VERIFY, EXECUTE, DELETE on one
// attribute or all of them, of the current element or of a selection; RULE
// DYNAMIC and STATIC; RULE EXECUTE HIERARCHY; and RULE CHECK of a
// hierarchy's dependency lists, with REPAIR and EXECUTE.
// Implemented in rule_action.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

// What one RULE command collected (a shared record, from step 1 to its end).
struct RuleCommandRecord {
    std::array<int32_t, 2> element{};
    int32_t element_type = 0;
    bool set = false;
    bool verify = false;
    bool execute = false;
    bool remove = false;
    bool attribute_given = false;
    bool all_attributes = false;
    bool current_only = true;
    bool selection_evaluated = false;
    int32_t mode = -1;  // -1 keeps the stored mode, 1 dynamic, 0 static
    int32_t index = 0;
    int32_t attribute = 0;
    int32_t kind = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
    std::vector<int32_t> code;  // the rule's expression, taken once it is finished
    int32_t result_type = 0;
};
RuleCommandRecord& rule_command();

// 1 start, 2 set, 3 verify, 4 execute, 5 delete, 6 the attribute, 7 all
// attributes, 8 a selection follows, 9 carry it out, 10 dynamic, 11 change
// the mode, 12 execute the hierarchy, 13 static; any other step prints
// (2, 160) and abandons.
void SARULE(int32_t& step);

// 1 (and any step but 2 to 4) start, 2 repair, 4 execute, 3 check the
// identified element's hierarchy.
void CKRULS(int32_t& step);

}  // namespace krv
