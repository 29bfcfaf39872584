#pragma once
// What only the running module can answer, asked through its plugs; each has
// a default for a module that plugged nothing. A module plugs a routine of
// the type given beside the query; it fills the outputs.
// Implemented in module_queries.cpp.
#include <cstdint>
#include <span>

namespace krv {

using PinQueryRoutine = void(int32_t pin, std::span<float, 3> vector);
using ParameterQueryRoutine = void(int32_t type, int32_t attribute, int32_t index, float& value, bool& found);
using CreationPlaceRoutine = void(int32_t current_type, int32_t new_type, int32_t& answer);

inline constexpr int32_t kPinDirectionPlug = 23;
inline constexpr int32_t kPinPositionPlug = 24;
inline constexpr int32_t kParameterValuePlug = 26;
inline constexpr int32_t kCreationPlacePlug = 57;

// SKLEVL answers: create at the current element, stop silently; any other
// value: there is no place for it there. A module that plugged nothing
// answers kCreationPlaceDefault.
inline constexpr int32_t kCreateHere = 0;
inline constexpr int32_t kCreationPlaceDefault = 1;
inline constexpr int32_t kStopSilently = 2;

// The direction and the position of a construction pin; (0, 0, 0) by
// default.
void SCPIND(int32_t pin, std::span<float, 3> direction);
void SCPINP(int32_t pin, std::span<float, 3> position);
// A real value of a catalogue parameter (the attribute word, index) of the
// type; by default not found, value untouched.
void RVPLG(int32_t type, int32_t attribute, int32_t index, float& value, bool& found);
// Where an element of new_type may be created from an element of
// current_type (the answers above).
void SKLEVL(int32_t current_type, int32_t new_type, int32_t& answer);

}  // namespace krv
