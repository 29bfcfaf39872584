// The pin commands: the pin number, switching a pin on and off, copying the
// marked point into it, and setting its direction and position.
#include "database/project/command_abort.h"
#include "model/modelling/pins/pin_table.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kPinModule = 61;
constexpr int32_t kPinOutOfRange = 50;

bool graphics_mode() { return (QRYMOD() & 1) != 0; }

}  // namespace

void PIN(int32_t& /*step*/) {
    PinTable& table = pin_table();
    const int32_t value = TKVALI();
    if (!is_pin_number(value)) {
        // The pin addressed before stays the current one.
        table.pin_number_valid = false;
        MRSINT(1, value);
        refuse_command(kPinModule, kPinOutOfRange);
        return;
    }
    table.current_pin = value;
    table.pin_number_valid = true;
}

void GMPIN(int32_t& step) {
    PinTable& table = pin_table();
    switch (step) {
        case 2:
            if (!table.pin_number_valid) LABORT();
            return;
        case 3: return PINOFF(table.command_pin);
        case 4:
            if (graphics_mode()) PINCRE(table.command_pin);
            return;
        case 5: table.command_pin = table.current_pin; return;
        default: table.pin_number_valid = true; return;
    }
}

}  // namespace krv
