// The units-setting action: the UNITS command's graph names a unit, then
// makes it the bore or distance unit, or takes the units from an element.
#include "database/access/getattlib/typed_getters.h"
#include "database/project/command_abort.h"
#include "language/macro/valact/value_actions.h"
#include "language/values/unit_settings.h"
#include "model/catalogue/unit_settings.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kUnitsElementType = 929272;
constexpr int32_t kUnitsReference = 10206636;
constexpr int32_t kNotAUnitsElement = 87;  // of module 41

// Step 6: the units of the identified element's units reference.
void take_units_from_element() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    if (type == kUnitsElementType) {
        std::array<int32_t, 2> units{};
        int32_t count = 0;
        GATREF(element, type, kUnitsReference, 1, 1, 0, units, count, status);
        if (status == 0) USUNIT(units);
    } else {
        BARMES(kNotAUnitsElement);
    }
    UNISET();
}

}  // namespace

void SETUN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("valact/SETUN");
    ValueActionsRecord& actions = value_actions();
    int32_t previous = actions.units;
    switch (step) {
        case 2:
            actions.units = name_code("INCH");
            break;
        case 3:
            actions.units = name_code("FINC");
            break;
        case 4:
            SBORUN(previous);
            break;
        case 5:
            SDISUN(previous);
            break;
        case 6:
            take_units_from_element();
            break;
        case 7:
            USUNIT({0, 0});
            UNISET();
            break;
        default:
            actions.units = name_code("MM");
            break;
    }
}

}  // namespace krv
