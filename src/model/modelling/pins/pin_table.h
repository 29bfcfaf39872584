#pragma once
// The ten construction pins: temporary points with a direction in world
// co-ordinates, shown in the views as numbered arrows, marked like p-points
// and moved by the positioning commands. They live in the module's memory
// for the run. Every routine that takes a pin number does nothing for a
// number outside 1 to 10.
// Implemented in pin_table.cpp, pin_display.cpp, pin_placement.cpp,
// pin_commands.cpp and pin_query.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kFirstPin = 1;
inline constexpr int32_t kLastPin = 10;
inline constexpr int32_t kPinCount = 10;

// The pins' messages: (61, 50) a pin number out of range.
inline constexpr int32_t kPinModule = 61;
inline constexpr int32_t kPinOutOfRange = 50;

constexpr bool is_pin_number(int32_t pin) { return pin >= kFirstPin && pin <= kLastPin; }

struct PinTable {
    int32_t current_pin = 0;          // the pin the pin commands address
    bool pin_number_valid = false;    // the last pin number given was in range
    std::array<bool, kPinCount> on{};  // shown in the views
    int32_t command_pin = 0;          // the pin of the running show or copy command
    std::array<int32_t, kPinCount> segment{};  // graphics segment of each pin
    std::array<std::array<float, 3>, kPinCount> direction{};  // unit, world frame
    std::array<std::array<float, 3>, kPinCount> position{};   // world frame, mm
};
PinTable& pin_table();

// A pin's world position or direction; (61, 50) for a number out of range,
// the output untouched. Plugged as the module's pin queries.
void VDEPTP(int32_t pin, std::span<float, 3> position);
void VDEPTD(int32_t pin, std::span<float, 3> direction);

// Sets the pin's position (and redraws it in graphics mode) or its direction
// from a value in the frame of the element: that of the nearest positioned
// owner for a component.
void POSPIN(int32_t pin, std::span<const float, 3> position, std::span<const int32_t, 2> element);
void DIRPIN(int32_t pin, std::span<const float, 3> direction, std::span<const int32_t, 2> element);

// Shows the pin (replacing its segment) and takes it off the views.
void PINCRE(int32_t pin);
void PINOFF(int32_t pin);

// The pin commands' start: the positioning state set to move the command
// pin in world co-ordinates.
void GMINI();
// Copies the marked point into the pin; mode COPY or CONN (the direction
// reversed).
void GMCOPY(int32_t pin, int32_t mode);

// The actions of the pin command graphs.
void PIN(int32_t& step);
void GMPIN(int32_t& step);
void GMCOP(int32_t& step);
void GMORI(int32_t& step);
void GMPOS(int32_t& step);
void QPIN(int32_t& step);

}  // namespace krv
