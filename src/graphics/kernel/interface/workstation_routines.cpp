// The interface routines of the workstation level.
#include <algorithm>
#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Checks the arguments of the workstation-level calls and passes them to the manager's GKDINS,
// GKDREM and GKWSM. Texts travel as the number of the kernel's scratch element, not as characters.
// That one element also receives the list in GQUVPL, so its contents last only until the next
// routine that fills it.
constexpr int32_t kGstwks = 1111;
constexpr int32_t kGfiwks = 1121;
constexpr int32_t kGquvpl = 961;
constexpr int32_t kGstabl = 611;
constexpr int32_t kGe1dev = 621;
constexpr int32_t kInstallRefused = 13;
constexpr int32_t kDeviceOutOfRange = 12;
constexpr int32_t kListWorkstations = 10;
constexpr int32_t kDsmEscape = 24;
constexpr int32_t kAutoBlanking = 27;

// The scratch element holding a text one character code per word.
int32_t scratch_with(std::string_view text) {
    const int32_t scratch = kernel_state().scratch;
    // Cleared first, because the text is appended to whatever the element holds.
    HLENIR(scratch, 0);
    kestro_append_bytes(scratch, trim_right(trim_left(text)));
    return scratch;
}

}  // namespace

bool GSTWKS(int32_t device, std::string_view driver_name, int32_t& slot) {
    bool installed = false;
    if (GKENTR(kGstwks)) {
        const int32_t scratch = scratch_with(driver_name);
        // Set before the installation, so a refusal leaves -1 with the caller.
        slot = -1;
        // Kind 1 limits GKDINS to the callback slot, so a second installation is refused while
        // that slot is occupied.
        std::array<int32_t, 5> parameters{kCanvasDriverKey, 1, kCallbackSlot, device, scratch};
        GKDINS(GKDENT, parameters);
        if (parameters[0] == 1) {
            installed = true;
            slot = kCallbackSlot;
        } else {
            GKERR(kInstallRefused, kKernelFails, "FE");
        }
    }
    GKEXIT();
    return installed;
}

void GFIWKS(std::string_view driver_name) {
    if (GKENTR(kGfiwks)) {
        // GKDREM overwrites the first word with its count of similar drivers; the second carries
        // the name to the driver.
        std::array<int32_t, 2> parameters{0, scratch_with(driver_name)};
        GKDREM(kCallbackSlot, parameters);
    }
    GKEXIT();
}

void GQUVPL(int32_t first, int32_t maximum, std::span<int32_t> pairs, int32_t& count) {
    if (GKENTR(kGquvpl)) {
        if (first <= 0) first = 1;
        if (maximum < 1 || maximum > kWorkstations) maximum = kWorkstations;
        const int32_t scratch = kernel_state().scratch;
        std::array<int32_t, 2> ints{scratch, 0};
        std::array<float, 1> reals{};
        GKWSM(kTargetManager, 9, kListWorkstations, ints, reals);
        const int32_t n = HQLNIR(scratch);
        if (n > 0) {
            // Pairs are numbered from 1 and take two words each, so pair 3 starts at word 5. A
            // start past the end of the list goes back to the first pair.
            int32_t start = 2 * first - 1;
            if (start > n) start = 1;
            // Bounded by the words left, the pairs asked for and the room in the caller's span:
            // with 10 words, first 3 and maximum 2, four words are copied.
            const int32_t copied = std::min({n - start + 1, 2 * maximum, static_cast<int32_t>(pairs.size())});
            HGETIA(scratch, start, pairs, copied);
        }
        // The total of workstations in use, not the number of pairs copied.
        count = ints[1];
    }
    GKEXIT();
}

void GSTABL(int32_t device, bool flag) {
    if (GKENTR(kGstabl)) {
        // Device 0 is allowed and becomes target 256, the broadcast, which skips the callback slot
        // for this operation; 1 to 7 address one slot.
        if (device < 0 || device > kDriverSlots) {
            GKERR(kDeviceOutOfRange, kKernelFails, "FE");
        } else {
            std::array<int32_t, 1> ints{flag ? 1 : 0};
            std::array<float, 1> reals{};
            GKWSM(kTargetAllDrivers + device, 10, kAutoBlanking, ints, reals);
        }
    }
    GKEXIT();
}

void GE1DEV(int32_t device, std::string_view escape) {
    if (GKENTR(kGe1dev)) {
        // Unlike in GSTABL, 0 is refused, so an escape goes to one slot and never to all drivers.
        if (device < 1 || device > kDriverSlots) {
            GKERR(kDeviceOutOfRange, kKernelFails, "FE");
        } else {
            std::array<int32_t, 1> ints{scratch_with(escape)};
            std::array<float, 1> reals{};
            GKWSM(kTargetAllDrivers + device, 10, kDsmEscape, ints, reals);
        }
    }
    GKEXIT();
}

}  // namespace krv
