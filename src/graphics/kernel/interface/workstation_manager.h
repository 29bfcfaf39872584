#pragma once
// The workstation manager: the one road from the kernel to its drivers.
// Drivers sit in seven slots (slot 7 the callback slot of the canvas
// driver); the workstations 1 to 255 they open are mapped to slots, and every
// request (class, operation, ints, reals) goes to a target: a workstation,
// a slot, a broadcast, or the manager's own local operations.
// Implemented in workstation_manager.cpp, workstation_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// A driver: (instance word of its slot, class, operation, ints, reals); it
// answers in ints and reals.
using KernelDriver = void (*)(int32_t& instance, int32_t klass, int32_t operation, std::span<int32_t> ints,
                              std::span<float> reals);

inline constexpr int32_t kDriverSlots = 7;
inline constexpr int32_t kCallbackSlot = 7;
inline constexpr int32_t kWorkstations = 255;

// Targets of GKWSM.
inline constexpr int32_t kTargetCallbackSlot = -2;
inline constexpr int32_t kTargetManager = -1;
inline constexpr int32_t kTargetOpenDrivers = 0;
inline constexpr int32_t kTargetAllDrivers = 256;

// Words of a slot record (1-based as the drivers see them).
struct DriverSlot {
    int32_t type_key = 0;              // 0: free
    int32_t instance = 0;              // among the slots of the same type key
    int32_t kind = 0;                  // 1: callback driver
    int32_t device = 0;                // the installer's identifier
    int32_t open_count = 0;            // workstations mapped to the slot
    KernelDriver procedure = nullptr;  // the slot's two procedure words
};

struct WorkstationManagerState {
    std::array<DriverSlot, kDriverSlots> slots{};
    std::array<int32_t, kWorkstations> map{};  // slot of each workstation, 0: not in use
    int32_t work_element = 0;
};

WorkstationManagerState& workstation_manager();

// Delivers one request to a target.
void GKWSM(int32_t target, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals);

// Installs a driver; parameters: type key (answer 1 installed, 0 refused),
// kind (answer instance - 1), slot (answer), device identifier, driver words.
void GKDINS(KernelDriver procedure, std::span<int32_t> parameters);
// Removes the driver of a slot, or of every ordinary slot for slot 0.
void GKDREM(int32_t slot, std::span<int32_t> parameters);

void GKWINI();
// Maps a workstation to a slot (slot above 0), or unmaps it.
void GKWSET(int32_t workstation, int32_t slot);
// The slot of a workstation, 0 when not in use (or out of range).
int32_t GKWGET(int32_t workstation);
// The lowest workstation number not in use, 0 when all are.
int32_t GKWFRE();
// Unmaps every workstation of a slot.
void GKWCLR(int32_t slot);

// The interface routines of the workstation level.
bool GSTWKS(int32_t device, std::string_view driver_name, int32_t& slot);
void GFIWKS(std::string_view driver_name);
void GQUVPL(int32_t first, int32_t maximum, std::span<int32_t> pairs, int32_t& count);
void GSTABL(int32_t device, bool flag);
void GE1DEV(int32_t device, std::string_view escape);

}  // namespace krv
