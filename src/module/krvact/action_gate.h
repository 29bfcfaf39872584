#pragma once
// The action gate that every command module's dispatcher asks before a step
// runs, and the action-mode flag word it tests.
// Implemented in action_gate.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Graph classes with a meaning for the gate; any other runs like class 0.
inline constexpr int32_t kGraphOrdinary = 0;
inline constexpr int32_t kGraphOkIfActionsOff = 1;
inline constexpr int32_t kGraphGraphicsOnly = 2;
inline constexpr int32_t kGraphOkIfCursorInput = 3;
inline constexpr int32_t kGraphGraphicsAndCursor = 4;
inline constexpr int32_t kGraphInvalidIfReadOnly = 16;

// Whether step of the graph (its six-character name, its class) may run now.
// Traces the step on trace flag 1; a refusal in terminal mode or for a
// read-only user raises its message at once and abandons the command.
bool ACTCHK(std::string_view name, int32_t graph_class, int32_t step);

// Whether an ordinary step would run now (actions on, no cursor input),
// asked without a trace or a message.
bool actions_open();

// The action-mode flag word (any bit set: actions off); the bit the actions
// command switches.
inline constexpr int32_t kActionsOffBit = 1;
int32_t QACTFL();
// Stores value as the flag word; answers the previous word.
int32_t SACTFL(int32_t value);

}  // namespace krv
