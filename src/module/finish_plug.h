#pragma once
// The module's finish plug ("!", plug 33): what the running module does when
// it is left, switched or ended under it.
// Implemented in krvmain/module_switch.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kFinishPlug = '!';
// The forced finish (a blank, plug 32), which cannot veto.
inline constexpr int32_t kForcedFinishPlug = ' ';

// The routine a module stores under the finish plug: not_save is a logical
// (true: the work is not to be saved); veto comes back non-zero when the
// module refuses to finish.
using FinishPlugRoutine = void (*)(int32_t not_save, int32_t& veto);

// Calls the finish plug with both arguments when one is stored; veto 0
// otherwise.
void SCFINI(int32_t not_save, int32_t& veto);
// Calls the forced finish plug with the argument when one is stored.
using ForcedFinishPlugRoutine = void (*)(int32_t not_save);
void SCFINF(int32_t not_save);

}  // namespace krv
