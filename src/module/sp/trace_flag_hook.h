#pragma once
// The side actions of single trace flags when the forms DEBUG command
// switches them. Flag 40 lists the tokens the input processor reads through
// the routine the module registers; a module without one says so. The hook
// may change the new value. Implemented in trace_flag_hook.cpp.
#include <cstdint>

namespace krv {

using TokenListingRoutine = void (*)(int32_t value);

// The module's token listing (null: none).
void register_token_listing(TokenListingRoutine routine);

void MTRHOK(int32_t flag, int32_t old_value, int32_t& new_value);

}  // namespace krv
