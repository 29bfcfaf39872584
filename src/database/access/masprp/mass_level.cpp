/*
 * Holds the mass level and sets up the conditions that mass geometry is built under. MASLEV stores
 * the level, and the geometry callback reads it whenever it judges a piece. MassBuildScope puts
 * that callback in force for its lifetime, and MassTolerances does the same for the library's
 * default tolerances. Two query routines print the level.
 */
#include "database/access/masprp/mass_level.h"

#include "database/access/masprp/mass_build_scopes.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_item.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

struct MassLevelState {
    int32_t level = 0;
};

// One state shared by all callers, created at first use with level 0.
MassLevelState& mass_level_state() {
    static MassLevelState state;
    return state;
}

constexpr int32_t kMessageModule = 62;
constexpr int32_t kLevelMessage = 197;
constexpr int32_t kLevelIsMessage = 232;
constexpr int32_t kRepresentationMessage = 199;
constexpr int32_t kDisplayMode = 1;

}  // namespace

void MASLEV(int32_t level) { mass_level_state().level = level; }

int32_t mass_level() { return mass_level_state().level; }

bool mass_level_filter(std::span<int32_t, 2> levels, int32_t& /*clash_class*/, int32_t& /*logical1*/,
                       int32_t& /*logical2*/, int32_t& /*logical3*/, int32_t& /*logical4*/, int32_t& logical5,
                       std::span<int32_t, 2> /*reference*/, int32_t& /*type*/, int32_t& /*kind*/, int32_t& label) {
    const int32_t level = mass_level();
    // Both bounds belong to the range: with levels 0 to 6, level 6 is kept and level 7 refused.
    // The label is written just on refusal by level.
    if (level < levels[0] || level > levels[1]) {
        label = kOutsideMassLevel;
        return false;
    }
    return logical5 != 0;
}

void QPTMAS() {
    if (query_mode() == kDisplayMode) {
        QADMSG(kLevelMessage, kMessageModule);
        QADMSG(kLevelIsMessage, kMessageModule);
    }
    QADI1(mass_level());
    QADNL();
}

void QPTMSP() {
    if (query_mode() == kDisplayMode) {
        QADMSG(kRepresentationMessage, kMessageModule);
        QADHS1(name_code("MASS"));
        QADAS1(' ');
    }
    QADI1(mass_level());
    QADNL();
}

// The level given here goes to the scan options; the filter goes by the level set through MASLEV.
MassBuildScope::MassBuildScope(int32_t level, int32_t hole_option) {
    ovx_push_geometry_callback(mass_level_filter);
    ovx_set_scan_options(level, hole_option, 0, 0, 0, 0);
}

// Takes off the top callback, so scopes must end in the reverse order of their creation.
MassBuildScope::~MassBuildScope() { ovx_pop_geometry_callback(); }

// The current defaults are saved in the initialisers, before the body overwrites them; the
// destructor puts them back.
MassTolerances::MassTolerances(double facet_tolerance)
    : facet_(GM_Item::defaultFacetTolerance()), normalisation_(GM_Item::defaultNormalisationTolerance()) {
    gm_SetDefaultFacetTolerance(facet_tolerance);
    gm_SetDefaultNormalisationTolerance(kNormalisationTolerance);
}

MassTolerances::~MassTolerances() {
    gm_SetDefaultFacetTolerance(facet_);
    gm_SetDefaultNormalisationTolerance(normalisation_);
}

}  // namespace krv
