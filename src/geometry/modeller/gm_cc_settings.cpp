/*
 * Changes the library defaults held in the object behind gm_settings(). Each setter runs its body
 * through gm_call with its own static call site, journals the argument as given and only then
 * stores it, so a tolerance that ends up ignored still has its journal line. Facet, normalisation
 * and resolution tolerances go through set_if_positive; the label, the clash mode and the tangent
 * tolerance are stored unchecked.
 */
#include "geometry/modeller/gm_cc_settings.h"

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// Only a value above 0 replaces a tolerance; NaN fails the test too.
void set_if_positive(double& setting, double tolerance) {
    // With a setting of 0.01, a tolerance of 0.5 replaces it, while 0.0 or -2.0 leaves 0.01 in
    // place.
    if (tolerance > 0.0) setting = tolerance;
}

}  // namespace

void gm_SetDefaultLabel(int32_t label) {
    static GM_CallSite site{"GMSLAB/gm_SetDefaultLabel"};
    gm_call(site, [&] {
        gm_journal_line("gmslab ", label);
        gm_settings().default_label = label;
    });
}

void gm_SetDefaultFacetTolerance(double tolerance) {
    static GM_CallSite site{"GMSTOL/gm_SetDefaultFacetTolerance"};
    gm_call(site, [&] {
        gm_journal_line("gmstol ", tolerance);
        set_if_positive(gm_settings().default_facet_tolerance, tolerance);
    });
}

void gm_SetDefaultNormalisationTolerance(double tolerance) {
    static GM_CallSite site{"GMSNMT/gm_SetDefaultNormalisationTolerance"};
    gm_call(site, [&] {
        gm_journal_line("gmsnmt ", tolerance);
        set_if_positive(gm_settings().default_normalisation_tolerance, tolerance);
    });
}

void gm_SetResolutionTolerance(double tolerance) {
    static GM_CallSite site{"GMSRST/gm_SetResolutionTolerance"};
    gm_call(site, [&] {
        gm_journal_line("gmsrst ", tolerance);
        set_if_positive(gm_settings().resolution_tolerance, tolerance);
    });
}

void gm_SetDefaultTangentTolerance(double tolerance) {
    static GM_CallSite site{"GMSTNT/gm_SetDefaultTangentTolerance"};
    gm_call(site, [&] {
        gm_journal_line("gmstnt ", tolerance);
        // Bypasses set_if_positive, so 0 or a negative value is stored as well.
        gm_settings().default_tangent_tolerance = tolerance;
    });
}

void gm_SetClashMode(int32_t mode) {
    static GM_CallSite site{"GMSCLM/gm_SetClashMode"};
    gm_call(site, [&] {
        gm_journal_line("gmsclm ", mode);
        gm_settings().clash_mode = mode;
    });
}
