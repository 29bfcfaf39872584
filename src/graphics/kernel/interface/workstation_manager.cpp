// Routing of requests to the drivers and the manager's local operations.
#include "graphics/kernel/interface/workstation_manager.h"

#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Turns a target number into a driver slot and calls that slot's procedure. One static state holds
// the slot records and the map from workstation to slot, and GKWSET and GKWCLR keep each
// open_count in step with that map, because the broadcast to open drivers depends on it. GKDINS
// and GKDREM tell the driver of its start and end through GKWSM itself, so the slot record must be
// filled in while those requests are under way.
constexpr int32_t kNoLocalOperation = 3;
constexpr int32_t kWorkstationNotInUse = 8;
constexpr int32_t kSlotFree = 9;
constexpr int32_t kDeleteAllPictures = 19;
constexpr int32_t kPatternChanged = 20;
// Slot s is addressed as 256 + s, so the slot targets run from 257 to 263.
constexpr int32_t kLastSlotTarget = 256 + kDriverSlots;

// Slots count from 1 but are stored from 0. There is no range check here, so callers must pass 1
// to 7.
DriverSlot& slot_record(int32_t slot) { return workstation_manager().slots[static_cast<std::size_t>(slot - 1)]; }

// The instance word is handed over by reference, so a driver can change the one stored in its
// slot. A slot without a procedure drops the request and leaves ints and reals as sent.
void deliver(int32_t slot, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    DriverSlot& s = slot_record(slot);
    if (s.procedure != nullptr) s.procedure(s.instance, klass, operation, ints, reals);
}

// Words the caller did not supply read as 0.
int32_t word(std::span<int32_t> ints, std::size_t i) { return i < ints.size() ? ints[i] : 0; }

void local_operation(int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    switch (operation) {
        // Lists the workstations in use as pairs of workstation and slot, and counts the pairs,
        // not the words: workstations 1 and 4 in slot 7 give 1, 7, 4, 7 and a count of 2. The
        // caller must supply at least two ints.
        case 10: {
            const int32_t element = word(ints, 0);
            HLENIR(element, 0);
            ints[1] = 0;
            const WorkstationManagerState& m = workstation_manager();
            for (int32_t w = 1; w <= kWorkstations; ++w) {
                const int32_t slot = m.map[static_cast<std::size_t>(w - 1)];
                if (slot == 0) continue;
                HPUTI1(element, 0, w);
                HPUTI1(element, 0, slot);
                ++ints[1];
            }
            return;
        }
        case 16:
            // Hands over at most three words after the first for the answer; ints must not be
            // empty.
            GKQHAT(word(ints, 0), ints.subspan(1, std::min<std::size_t>(3, ints.size() - 1)));
            return;
        case 23:
            GKDLPI(word(ints, 0), word(ints, 1));
            return;
        case 24: {
            GKDLPA(word(ints, 0), word(ints, 1));
            // The callback driver is told only after the deletion, and only if its slot is
            // occupied.
            if (slot_record(kCallbackSlot).type_key != 0) {
                std::array<int32_t, 2> told{4, word(ints, 0)};
                deliver(kCallbackSlot, 10, kPatternChanged, told, reals);
            }
            return;
        }
        case 26:
            GKDHAT(word(ints, 0), word(ints, 1));
            return;
        case 29:
            GKDGLY(word(ints, 0), word(ints, 1));
            return;
        case 30:
            GKDBOX(word(ints, 0), word(ints, 1));
            return;
        // These operations are accepted without effect; falling through to the default would raise
        // a fatal error.
        case 22:
        case 25:
        case 27:
        case 28:
            return;
        default:
            GKERR(kNoLocalOperation, kKernelFatal, "WSM");
            return;
    }
}

}  // namespace

WorkstationManagerState& workstation_manager() {
    // Built at the first call and shared by every caller from then on.
    static WorkstationManagerState state;
    return state;
}

// A broadcast passes the same ints and reals to one slot after another, so each driver sees what
// the one before it wrote. An unmapped workstation or a free slot is reported as an error, but an
// empty callback slot is passed over silently.
void GKWSM(int32_t target, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    WorkstationManagerState& m = workstation_manager();
    if (target == kTargetCallbackSlot) {
        if (slot_record(kCallbackSlot).type_key != 0) deliver(kCallbackSlot, klass, operation, ints, reals);
        return;
    }
    // The class is not passed on: local operations are chosen by the operation number alone.
    if (target == kTargetManager) return local_operation(operation, ints, reals);
    if (target == kTargetOpenDrivers) {
        for (int32_t slot = 1; slot < kCallbackSlot; ++slot) {
            const DriverSlot& s = slot_record(slot);
            if (s.type_key != 0 && s.open_count > 0) deliver(slot, klass, operation, ints, reals);
        }
        return;
    }
    if (target >= 1 && target <= kWorkstations) {
        const int32_t slot = m.map[static_cast<std::size_t>(target - 1)];
        if (slot < 1 || slot > kDriverSlots) return GKERR(kWorkstationNotInUse, kKernelInvalid, "WSM");
        return deliver(slot, klass, operation, ints, reals);
    }
    if (target == kTargetAllDrivers) {
        for (int32_t slot = 1; slot <= kDriverSlots; ++slot) {
            // The callback slot joins this broadcast only for the deletion of all pictures.
            if (slot == kCallbackSlot && operation != kDeleteAllPictures) continue;
            if (slot_record(slot).type_key != 0) deliver(slot, klass, operation, ints, reals);
        }
        return;
    }
    if (target > kTargetAllDrivers && target <= kLastSlotTarget) {
        const int32_t slot = target - kTargetAllDrivers;
        if (slot_record(slot).type_key == 0) return GKERR(kSlotFree, kKernelInvalid, "WSM");
        return deliver(slot, klass, operation, ints, reals);
    }
    // Targets below -2 and above the slot targets reach nothing.
}

// Needs at least four words in parameters, which carry the request in and the answers out.
void GKDINS(KernelDriver procedure, std::span<int32_t> parameters) {
    int32_t slot = 0;
    if (parameters[1] == 1) {
        if (slot_record(kCallbackSlot).type_key == 0) slot = kCallbackSlot;
    } else {
        // Searches from slot 6 down to 1, so the first ordinary driver lands in slot 6.
        for (int32_t s = kCallbackSlot - 1; s >= 1 && slot == 0; --s) {
            if (slot_record(s).type_key == 0) slot = s;
        }
    }
    if (slot == 0) {
        parameters[0] = 0;
        return;
    }
    int32_t instance = 1;
    if (slot != kCallbackSlot) {
        // The new instance is one above the highest with the same type key: beside instances 1 and
        // 3 it becomes 4, and the gap stays. The callback slot keeps instance 1.
        for (int32_t s = 1; s < kCallbackSlot; ++s) {
            const DriverSlot& other = slot_record(s);
            if (other.type_key == parameters[0] && other.instance >= instance) instance = other.instance + 1;
        }
    }
    DriverSlot& record = slot_record(slot);
    // Filled before the start request, because GKWSM delivers only to a slot with a type key. It
    // must also come before the answers below overwrite the first words of parameters.
    record = DriverSlot{parameters[0], instance, parameters[1], parameters[3], 0, procedure};
    parameters[0] = 1;
    parameters[1] = instance - 1;
    parameters[2] = slot;
    std::array<float, 1> reals{};
    GKWSM(slot == kCallbackSlot ? kTargetCallbackSlot : kTargetAllDrivers + slot, 10, 1, parameters, reals);
    // The word was preset to 1, so a driver refuses by changing it. The slot is then freed again
    // and reported as -1; when no slot was free at all, the slot word stays as it came.
    if (parameters[0] != 1) {
        record.type_key = 0;
        record.instance = 0;
        record.kind = 0;
        record.device = 0;
        record.procedure = nullptr;
        parameters[2] = -1;
    }
}

void GKDREM(int32_t slot, std::span<int32_t> parameters) {
    auto remove = [&](int32_t s) {
        DriverSlot& record = slot_record(s);
        int32_t others = 0;
        for (int32_t o = 1; o < kCallbackSlot; ++o) {
            if (o != s && slot_record(o).type_key != 0 && slot_record(o).type_key == record.type_key) ++others;
        }
        // Tells the driver how many other ordinary slots share its type key. Removing three of a
        // kind in one sweep sends 2, 1 and 0.
        parameters[0] = others;
        std::array<float, 1> reals{};
        GKWSM(s == kCallbackSlot ? kTargetCallbackSlot : kTargetAllDrivers + s, 10, 2, parameters, reals);
        // Cleared only after the request, since GKWSM would not reach a slot whose type key is 0.
        record.type_key = 0;
        record.instance = 0;
        record.procedure = nullptr;
    };
    if (slot == 0) {
        for (int32_t s = 1; s < kCallbackSlot; ++s) {
            if (slot_record(s).type_key != 0 && slot_record(s).kind != 1) remove(s);
        }
        return;
    }
    if (slot < 1 || slot > kDriverSlots || slot_record(slot).type_key == 0) {
        return GKERR(kSlotFree, kKernelFails, "WSM");
    }
    remove(slot);
}

// Empties both tables without notifying any driver. The kernel state's area must already be set,
// as the work element is created in it.
void GKWINI() {
    WorkstationManagerState& m = workstation_manager();
    m.slots = {};
    m.map = {};
    HCRTEL(kernel_state().area, 0, 0, m.work_element);
}

void GKWSET(int32_t workstation, int32_t slot) {
    if (workstation < 1 || workstation > kWorkstations || slot < 0 || slot > kDriverSlots) return;
    WorkstationManagerState& m = workstation_manager();
    int32_t& mapped = m.map[static_cast<std::size_t>(workstation - 1)];
    if (slot > 0) {
        // A workstation moved to another slot leaves the count of its old one.
        if (mapped != 0 && slot_record(mapped).open_count > 0) --slot_record(mapped).open_count;
        mapped = slot;
        // Counted after the old slot was released, so mapping a workstation again to the same slot
        // leaves the count unchanged.
        ++slot_record(slot).open_count;
        return;
    }
    // The test for a positive count keeps it from going below 0.
    if (mapped != 0 && slot_record(mapped).open_count > 0) --slot_record(mapped).open_count;
    mapped = 0;
}

int32_t GKWGET(int32_t workstation) {
    if (workstation < 1 || workstation > kWorkstations) return 0;
    return workstation_manager().map[static_cast<std::size_t>(workstation - 1)];
}

int32_t GKWFRE() {
    const WorkstationManagerState& m = workstation_manager();
    for (int32_t w = 1; w <= kWorkstations; ++w) {
        if (m.map[static_cast<std::size_t>(w - 1)] == 0) return w;
    }
    return 0;
}

// Resets the count in one step along with the map entries, so the two still agree.
void GKWCLR(int32_t slot) {
    if (slot < 1 || slot > kDriverSlots) return;
    WorkstationManagerState& m = workstation_manager();
    for (int32_t& mapped : m.map) {
        if (mapped == slot) mapped = 0;
    }
    slot_record(slot).open_count = 0;
}

}  // namespace krv
