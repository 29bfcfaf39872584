#pragma once
// The router's settings, kept by the module's main directory: the router
// (pipe routing and the auto-router) reads and writes them through these
// routines. Word and real settings are selected by name code.
// Implemented in router_state.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

inline constexpr std::size_t kRouterWordSettings = 5;
inline constexpr std::size_t kRouterRealSettings = 2;

// One row of the range table: the value for x from minimum to maximum.
struct RouterRange {
    float minimum = 0.0F;
    float maximum = 0.0F;
    float value = 0.0F;
};

// The module's angle tolerance in radians, the first of the stored pair:
// directions closer than it are one direction (a straight leg goes on
// through them). At 0 a leg would end at the first bend of any angle.
inline constexpr float kRouterStartAngleTolerance = 0.001F;

// The router settings (a shared record).
struct RouterSettingsRecord {
    std::array<int32_t, kRouterWordSettings> words{};
    std::array<float, kRouterRealSettings> reals{};
    int32_t count = 0;
    int32_t logical = 0;
    std::vector<RouterRange> ranges;
    float range_default = 0.0F;
    std::array<int32_t, 2> selected_value{};
    int32_t selection_code = 0;
    int32_t selection_count = 0;
    float stored_real = kRouterStartAngleTolerance;
    std::array<int32_t, 2> stored_reference{};
    int32_t word_15 = 0;
    // The two work elements of the module start-up that the router uses.
    std::array<int32_t, 2> work_elements{};
};
RouterSettingsRecord& router_settings();

// The start values: the five word settings at their initial codes, count 5,
// logical true, reals 100.0 and 0.0, the bend mode at elbows, the angle
// tolerance (the stored real) at 0.001 radian and the distance tolerance
// (the stored pair's second value) at 1 mm.
void router_settings_start();

// Stores the value, with the selection at its initial code and count 1.
void router_select_value(const std::array<int32_t, 2>& value);
// True unless the selection code is the fixed code of an unchanged selection.
bool router_selection_differs();

// By name code; an unknown code stores nothing and reads the caller's default.
void router_set_word(int32_t key, int32_t value);
int32_t router_word(int32_t key, int32_t fallback);
void router_set_logical(int32_t value);
int32_t router_logical();
// By name code; an unknown code stores nothing and reads the first real.
void router_set_real(int32_t key, float value);
float router_real(int32_t key);
void router_set_count(int32_t count);
int32_t router_count();
// The handles of the two work elements.
int32_t router_first_work_element();
int32_t router_second_work_element();
void router_set_word_15(int32_t value);
// The clash clearance.
float router_clearance();
// The router reaches the identifier's navigation words and the current
// element's name echo through the module's main directory.
int32_t router_position_word(bool last);
void router_set_next_word(int32_t word);
int32_t router_name_echo();
void router_set_name_echo(int32_t echo);

// The value of the first range with minimum <= x <= maximum, else the
// table's default value.
void QROMTL(float x, float& value);
// The stored pair.
void QROMTO(float& value, std::array<int32_t, 2>& reference);

}  // namespace krv
