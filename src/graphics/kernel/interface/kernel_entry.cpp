// The entry check of the interface routines: the state walk over the
// entry-check table and the actions it names.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Decides from the kernel's state whether an interface routine may go on, and closes the open
// picture where the table asks for it. GKENTR picks a row by the identifier's last digit, GKSTEP
// walks it without touching the kernel, and GKENTR then carries out the actions in order. The
// state reached only waits in new_state; GKEXIT commits it, so callers run GKEXIT after a false
// answer too.
constexpr int32_t kNotOpen = 2;
constexpr int32_t kNoPictureOpen = 17;

enum EntryAction : int32_t { kFailClosed = 1, kFailNoPicture = 2, kClosePicture = 3 };

}  // namespace

// An entry equal to its own state ends the walk, one of 100 or more in size holds action m / 100
// and next state m % 100, and a negative one is the last step. From state 3, -302 gives action 3,
// from_state 3 and new_state 2; +302 would go on to read the entry of state 2.
void GKSTEP(int32_t state, std::span<const int32_t, 3> row, int32_t& action_count, std::span<int32_t> actions,
            int32_t& from_state, int32_t& new_state) {
    new_state = state;
    action_count = 0;
    from_state = state;
    // The bound ends a row whose entries lead round in a circle.
    for (std::size_t steps = 0; steps <= actions.size(); ++steps) {
        const int32_t current = new_state;
        from_state = current;
        if (current < 1 || current > 3) return;
        const int32_t v = row[static_cast<std::size_t>(current - 1)];
        if (v == current) return;
        const int32_t m = std::abs(v);
        if (m < 100) {
            new_state = m;
        } else {
            if (static_cast<std::size_t>(action_count) == actions.size()) return;
            actions[static_cast<std::size_t>(action_count++)] = m / 100;
            new_state = m % 100;
        }
        if (v <= 0 || new_state == current) return;
    }
}

bool GKENTR(int32_t identifier) {
    KernelState& k = kernel_state();
    k.routine_number = identifier / 10;
    if ((k.trace_word & 1) != 0) {
        GKRNAM(kernel_error_text(kKernelErrorSlots));
        if (k.callback != nullptr) {
            k.callback(k.error_texts, kKernelErrorTextLength, kKernelErrorSlots, 0, k.error_pairs);
        }
    }
    const int32_t check_class = identifier % 10;
    // Identifier 736 is routine 73 of class 6, whose row starts at (6 - 1) * 3 = 15.
    const std::size_t row = static_cast<std::size_t>(std::clamp(check_class, 1, 6) - 1) * 3;
    std::array<int32_t, 4> actions{};
    int32_t action_count = 0;
    int32_t from_state = 0;
    int32_t new_state = 0;
    GKSTEP(k.committed_state, std::span<const int32_t, 3>(k.entry_table.data() + row, 3), action_count, actions,
           from_state, new_state);
    k.new_state = new_state;
    for (int32_t i = 0; i < action_count; ++i) {
        switch (actions[static_cast<std::size_t>(i)]) {
            case kFailClosed:
                GKERR(kNotOpen, kKernelInvalid, "FE");
                return false;
            case kFailNoPicture:
                GKERR(kNoPictureOpen, kKernelInvalid, "FE");
                return false;
            case kClosePicture:
                GKCLPC();
                break;
            default:
                break;
        }
    }
    // Not new_state: a routine that fails leaves the kernel where the last step began.
    k.committed_state = from_state;
    return true;
}

void GKCLPC() {
    KernelState& k = kernel_state();
    std::array<int32_t, 4> ints{};
    std::array<float, 1> reals{};
    GKCPS1(2, 2, ints, reals);
    k.open_picture = 0;
    if (HQEXST(k.scratch)) HLENIR(k.scratch, 0);
    if (HQEXST(k.primitive_data)) HLENIR(k.primitive_data, 0);
}

}  // namespace krv
