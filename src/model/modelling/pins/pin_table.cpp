// The pin table, its start-up and the pin queries the module's plugs answer.
#include <algorithm>

#include "model/modelling/modelling_start.h"
#include "model/modelling/pins/pin_table.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// Segments 1 to 4 are the views' own; pin i draws in segment i + 4.
constexpr int32_t kPinSegmentOffset = 4;

bool known_pin(int32_t pin) {
    if (is_pin_number(pin)) return true;
    MRSINT(1, pin);
    ERROR(kPinModule, kPinOutOfRange, true);
    return false;
}

}  // namespace

PinTable& pin_table() {
    static PinTable table;
    return table;
}

// Every pin off at the origin, pointing up, with its segment.
void PININI() {
    PinTable& table = pin_table();
    for (int32_t i = 0; i < kPinCount; ++i) {
        table.on[i] = false;
        table.position[i] = {0.0F, 0.0F, 0.0F};
        table.direction[i] = {0.0F, 0.0F, 1.0F};
        table.segment[i] = i + 1 + kPinSegmentOffset;
    }
}

void VDEPTP(int32_t pin, std::span<float, 3> position) {
    if (!known_pin(pin)) return;
    std::ranges::copy(pin_table().position[pin - 1], position.begin());
}

void VDEPTD(int32_t pin, std::span<float, 3> direction) {
    if (!known_pin(pin)) return;
    std::ranges::copy(pin_table().direction[pin - 1], direction.begin());
}

}  // namespace krv
