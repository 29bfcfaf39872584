// The settings' start values and the routines that read and remember them
// for element building.
#include "graphics/drawlist/build/representation_settings.h"

#include "checks/consistency/consistency_options.h"
#include "database/access/masprp/mass_level.h"
#include "graphics/drawlist/drawlist_start.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Upper limits of the four bands and also the values they read back as, so a setting is rounded up
// to its band: 60 is stored in the third band and reads back as 75.
constexpr std::array<int32_t, 4> kBandTranslucency{25, 50, 75, 87};

}  // namespace

// The record is built on the first call and every later call returns the same object, so a
// reference taken by one routine sees the changes made by another.
RepresentationSettings& representation_settings() {
    static RepresentationSettings settings;
    return settings;
}

// The loop runs upwards and overwrites, which is what lets the highest band win. With first_bit 5
// and bits 5 and 7 set, band 0 gives 25, then band 2 replaces it with 75.
int32_t band_translucency(int32_t word, int32_t first_bit) {
    int32_t translucency = 0;
    for (int32_t band = 0; band < 4; ++band) {
        if ((word & (1 << (first_bit + band))) != 0) translucency = kBandTranslucency[static_cast<std::size_t>(band)];
    }
    return translucency;
}

// The limits are inclusive: 50 gives band 1 and 51 gives band 2. Everything above 75 falls in band
// 3, and 0 gives band 0, which reads back as 25. A caller changing a word has to clear the old
// band bits first, because a higher one left behind would win.
int32_t translucency_band_bit(int32_t translucency, int32_t first_bit) {
    const int32_t band = translucency <= 25 ? 0 : translucency <= 50 ? 1 : translucency <= 75 ? 2 : 3;
    return 1 << (first_bit + band);
}

// Copies field by field from a freshly built record instead of assigning the whole, because
// levels, tolerances and the modelled element must survive. A new representation field needs its
// own line here to be reset.
void DRPINI() {
    const Trace trace("build/DRPINI");
    RepresentationSettings& settings = representation_settings();
    const RepresentationSettings defaults;
    settings.words = defaults.words;
    settings.ppoints_shown = defaults.ppoints_shown;
    settings.ppoint_numbers_shown = defaults.ppoint_numbers_shown;
    settings.ppoint_size = defaults.ppoint_size;
    settings.general_marker_shown = defaults.general_marker_shown;
    settings.pline_symbols_shown = defaults.pline_symbols_shown;
    settings.pline_size = defaults.pline_size;
    settings.pline_names_shown = defaults.pline_names_shown;
    settings.nodes = defaults.nodes;
    settings.node_selector = defaults.node_selector;
    settings.structure_selector = defaults.structure_selector;
    settings.arc_tolerance_default = defaults.arc_tolerance_default;
    settings.arc_tolerance = defaults.arc_tolerance;
    OPTDEF();
}

void TOLINI() {
    const Trace trace("build/TOLINI");
    RepresentationSettings& settings = representation_settings();
    const RepresentationSettings defaults;
    settings.length_tolerance = defaults.length_tolerance;
    settings.angle_tolerance = defaults.angle_tolerance;
}

// Clears the four display levels only; the modelled level that LEVSET keeps is left alone.
void LEVINI() {
    const Trace trace("build/LEVINI");
    RepresentationSettings& settings = representation_settings();
    settings.level_p = 0;
    settings.level_n = 0;
    settings.level_s = 0;
    settings.level_g = 0;
    MASLEV(0);
}

void GDARCT(float& tolerance) {
    const Trace trace("build/GDARCT");
    tolerance = representation_settings().arc_tolerance;
}

void LEVSET(int32_t& level, const std::array<int32_t, 2>& element) {
    const Trace trace("build/LEVSET");
    RepresentationSettings& settings = representation_settings();
    settings.modelled_level = level;
    settings.modelled_element = element;
}

void LEVGET(int32_t& level, std::array<int32_t, 2>& element) {
    const Trace trace("build/LEVGET");
    const RepresentationSettings& settings = representation_settings();
    level = settings.modelled_level;
    element = settings.modelled_element;
}

}  // namespace krv
