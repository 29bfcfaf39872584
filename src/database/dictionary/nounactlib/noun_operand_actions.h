#pragma once
// The element-type operand of a command: the actions that the command graphs
// call, step by step, for a type given by its name or by a special keyword,
// and the getter with which the command's own action takes the result.
// Implemented in noun_operand_actions.cpp.
#include <cstdint>

namespace krv {

// What the last type operand collected.
struct NounOperandRecord {
    int32_t type = 0;
    int32_t flag = 0;
};

NounOperandRecord& noun_operand();

// Step 1 begins the operand; step 2 takes the current token's element type
// (its synonym's type when the dictionary names one). Any other step: message
// 160 and the command is abandoned.
void NOC(int32_t& step);
// Steps 1 to 7 take the selection, component, data-set, material, profile,
// fitting and joint keywords' types; any other step as for NOC.
void NOCSP(int32_t& step);
// The operand's type and flag.
void NOCGET(int32_t& type, int32_t& flag);

}  // namespace krv
