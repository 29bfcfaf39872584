#include "module/krvmain/router_state.h"

#include <algorithm>
#include <bit>

#include "checks/clash/clash_start.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/logical_words.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The router's word settings and their start values, and its real settings
// (start values 100.0 and 0.0), by the keys the router's configuration
// command stores them under: the report switch (on only while it holds
// MESS), the order, the direction, the mode and the prompting; the spacing
// and the rounding. The mode starts at elbows: a router that makes no
// component at a corner cannot route until the user picks one.
constexpr std::array<int32_t, kRouterWordSettings> kWordKeys{
    name_code("ERRO"), name_code("ORDE"), name_code("DIR"), name_code("MODE"), name_code("PRPT")};
constexpr std::array<int32_t, kRouterWordSettings> kWordStarts{
    name_code("AUTO"), name_code("HORIZ"), name_code("ONE"), name_code("ELBO"), name_code("ON")};
constexpr std::array<int32_t, kRouterRealSettings> kRealKeys{name_code("PRSP"), name_code("PRRO")};
constexpr std::array<float, kRouterRealSettings> kRealStarts{100.0F, 0.0F};
constexpr int32_t kStartCount = 5;
// The router's distance tolerance in millimetres: closer points are one
// point and a shorter extent is flat. At 0 no leg would ever count as flat.
constexpr float kStartDistanceTolerance = 1.0F;
// A new selection, and the code of a selection that has not changed.
constexpr int32_t kSelectionStart = name_code("SELECT");
constexpr int32_t kSelectionSame = name_code("SAME");

template <std::size_t N>
int index_of(const std::array<int32_t, N>& keys, int32_t key) {
    const auto at = std::find(keys.begin(), keys.end(), key);
    return at == keys.end() ? -1 : static_cast<int>(at - keys.begin());
}

}  // namespace

RouterSettingsRecord& router_settings() {
    static RouterSettingsRecord record;
    return record;
}

void router_settings_start() {
    RouterSettingsRecord& settings = router_settings();
    settings.words = kWordStarts;
    settings.reals = kRealStarts;
    settings.count = kStartCount;
    settings.logical = kRoutineTrue;
    settings.stored_real = kRouterStartAngleTolerance;
    // The tolerance is a single-precision real kept in the pair's first word.
    settings.stored_reference = {std::bit_cast<int32_t>(kStartDistanceTolerance), 0};
}

void router_select_value(const std::array<int32_t, 2>& value) {
    RouterSettingsRecord& settings = router_settings();
    settings.selected_value = value;
    settings.selection_code = kSelectionStart;
    settings.selection_count = 1;
}

bool router_selection_differs() { return router_settings().selection_code != kSelectionSame; }

void router_set_word(int32_t key, int32_t value) {
    const int at = index_of(kWordKeys, key);
    if (at >= 0) router_settings().words[static_cast<std::size_t>(at)] = value;
}

int32_t router_word(int32_t key, int32_t fallback) {
    const int at = index_of(kWordKeys, key);
    return at >= 0 ? router_settings().words[static_cast<std::size_t>(at)] : fallback;
}

void router_set_logical(int32_t value) { router_settings().logical = value; }
int32_t router_logical() { return router_settings().logical; }

void router_set_real(int32_t key, float value) {
    const int at = index_of(kRealKeys, key);
    if (at >= 0) router_settings().reals[static_cast<std::size_t>(at)] = value;
}

float router_real(int32_t key) {
    const int at = index_of(kRealKeys, key);
    return router_settings().reals[at >= 0 ? static_cast<std::size_t>(at) : 0];
}

void router_set_count(int32_t count) { router_settings().count = count; }
int32_t router_count() { return router_settings().count; }

int32_t router_first_work_element() { return router_settings().work_elements[0]; }
int32_t router_second_work_element() { return router_settings().work_elements[1]; }

void router_set_word_15(int32_t value) { router_settings().word_15 = value; }

float router_clearance() { return UQCLRN(); }

int32_t router_position_word(bool last) { return IDPOSJ(last); }

void router_set_next_word(int32_t word) { IDSNXT(word); }

int32_t router_name_echo() { return IDTRAC(); }

void router_set_name_echo(int32_t echo) { IDSTTR(echo); }

void QROMTL(float x, float& value) {
    const RouterSettingsRecord& settings = router_settings();
    for (const RouterRange& range : settings.ranges) {
        if (range.minimum <= x && x <= range.maximum) {
            value = range.value;
            return;
        }
    }
    value = settings.range_default;
}

void QROMTO(float& value, std::array<int32_t, 2>& reference) {
    const RouterSettingsRecord& settings = router_settings();
    value = settings.stored_real;
    reference = settings.stored_reference;
}

}  // namespace krv
