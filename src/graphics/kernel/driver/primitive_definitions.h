#pragma once
// "Define primitive attributes" (view control operation 21): the records
// (count, code, value, items) the kernel sends, code 2 to 10 an attribute
// list and raised by 20 for a device-specific attribute with its items.
// Implemented in primitive_definitions.cpp.
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

inline constexpr int32_t kDeviceSpecificRaise = 20;

struct PrimitiveDefinition {
    int32_t code = 0;  // as sent, raised when device-specific
    bool device_specific = false;
    int32_t value = 0;
    std::span<const float> items;
};

// The check answers false to stop the definitions (none is applied); the
// apply sets its second argument to nonzero when it changed something.
using DefinitionCheck = std::function<bool(const PrimitiveDefinition&)>;
using DefinitionApply = std::function<void(const PrimitiveDefinition&, int32_t&)>;

// Checks every record of the element: an attribute the device does not know
// (97), a record too short for its code and value (98), longer than its
// attribute takes or past the element's end (99), an attribute the device
// keeps no table for (125), a value with no entry in the device's table
// (124), each reported with severity 2 and the driver's name. Only when all
// pass and the check accepts each are they applied in order; answers how
// many the apply reported done.
int32_t GKPADF(int32_t definitions, const DefinitionCheck& check, const DefinitionApply& apply);

}  // namespace krv
