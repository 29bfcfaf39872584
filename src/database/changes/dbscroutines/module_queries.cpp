#include "database/changes/dbscroutines/module_queries.h"

#include <algorithm>

#include "database/changes/dbscroutines/plug_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// The pin queries are called inside geometry evaluation: they do not trace.

void SCPIND(int32_t pin, std::span<float, 3> direction) {
    if (!tell_module<PinQueryRoutine>(kPinDirectionPlug, pin, direction)) {
        std::fill(direction.begin(), direction.end(), 0.0F);
    }
}

void SCPINP(int32_t pin, std::span<float, 3> position) {
    if (!tell_module<PinQueryRoutine>(kPinPositionPlug, pin, position)) {
        std::fill(position.begin(), position.end(), 0.0F);
    }
}

void RVPLG(int32_t type, int32_t attribute, int32_t index, float& value, bool& found) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbscroutines/RVPLG");
    if (!tell_module<ParameterQueryRoutine>(kParameterValuePlug, type, attribute, index, value, found)) found = false;
}

void SKLEVL(int32_t current_type, int32_t new_type, int32_t& answer) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("dbscroutines/SKLEVL");
    if (!tell_module<CreationPlaceRoutine>(kCreationPlacePlug, current_type, new_type, answer)) {
        answer = kCreationPlaceDefault;
    }
}

}  // namespace krv
