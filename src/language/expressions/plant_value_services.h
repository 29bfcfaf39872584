#pragma once
// What the plant values of the macro language need of the module above the
// languages: the catalogue's current distance and bore units and its
// nominal bores, and the element the command's identification names. The
// module's start-up fills the record before the value types are defined.
// Implemented in cxlib/plant_value_services.cpp.
#include <cstdint>
#include <span>

namespace krv {

struct PlantValueServices {
    // The current distance unit (a name code: MM or INCH), and a new one
    // stored, answering the one before.
    int32_t (*distance_unit)() = nullptr;
    int32_t (*exchange_distance_unit)(int32_t unit) = nullptr;
    // The current bore unit.
    int32_t (*bore_unit)() = nullptr;
    // The nominal bore nearest the value in the unit's column: its
    // millimetre and inch sizes, found false when there is none.
    void (*nominal_bore)(int32_t unit, float value, float& millimetres, float& inches, bool& found) = nullptr;
    // The element the identification parsed for the command names; status 0
    // or the message number of the failure.
    void (*identified_element)(std::span<int32_t, 2> reference, int32_t& type, int32_t& status) = nullptr;
    // Makes the element, already gone to in the kernel, the module's current
    // element with its name, type and path.
    void (*make_current)(std::span<const int32_t, 2> reference, int32_t type) = nullptr;
    // The type of the device the module works on: 11 at a terminal.
    int32_t (*device_type)() = nullptr;
    // Whether the current element is an implied tube.
    bool (*implied_tube)() = nullptr;
    // The p-point or p-line phrase the command finished last, with the kind
    // of its value; status 0 or why there is none.
    void (*finished_phrase)(std::span<int32_t> block, int32_t& kind, int32_t& status) = nullptr;
    // Defines the class-based object types (the reporting kit), which sit
    // above the value types; none are offered while it is unset.
    void (*register_class_types)() = nullptr;
};

PlantValueServices& plant_value_services();

// The unit codes the services answer.
inline constexpr int32_t kPlantMillimetres = 531805;  // MM
inline constexpr int32_t kPlantInches = 691479;       // INCH

}  // namespace krv
