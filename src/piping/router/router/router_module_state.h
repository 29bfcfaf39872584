#pragma once
// What the rule-based router keeps in the module's state: its eight settings
// by key, its rule-hierarchy switch, the handles of its two working lists,
// and the router's mark on a specification choice. The router stands below
// the module's main directory, which holds the state, so the routines are
// declared here, where the router calls them.
// Implemented in module/krvmain/router_module_state.cpp.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// The keys of the word settings (the report switch writes report lines
// only while it holds MESS) and of the two distances, in millimetres.
inline constexpr int32_t kRouterReportKey = name_code("ERRO");
inline constexpr int32_t kRouterReportsOn = name_code("MESS");
inline constexpr int32_t kRouterOrderKey = name_code("ORDE");
inline constexpr int32_t kRouterDirectionKey = name_code("DIR");
inline constexpr int32_t kRouterModeKey = name_code("MODE");
inline constexpr int32_t kRouterPromptKey = name_code("PRPT");
inline constexpr int32_t kRouterSpacingKey = name_code("PRSP");
inline constexpr int32_t kRouterRoundingKey = name_code("PRRO");

// Word settings by key; any other key stores nothing and reads 0.
void RTSWRD(int32_t key, int32_t value);
int32_t RTGWRD(int32_t key);
// The distances by key; any other key stores nothing and reads the first.
void RTSREA(int32_t key, float value);
void RTGREA(int32_t key, float& value);
// The router's settings lookup: a word setting by key, the default given
// for a key that names none; a distance by key, the first for any other.
int32_t QROMWD(int32_t key, int32_t fallback);
void QROMRL(int32_t key, float& value);
// The bore table: the value of the first range that holds x (both ends
// included), else the table's default.
void QROMTL(float x, float& value);
// The one integer setting.
void RTSINT(int32_t value);
int32_t RTGINT();
// The rule-hierarchy switch (a logical word).
void RTSHIE(int32_t flag);
int32_t RTGHIE();
// The memory-area handles of the working rule list and rule-set list.
int32_t RTRLST();
int32_t RTRSET();
// Prepares the specification selection for a choice the router makes: the
// attribute as its target, the state word reset, the router's mark set.
void RTCHOS(int32_t attribute);
// False when the selection since RTCHOS failed.
bool RTCHOK();

}  // namespace krv
