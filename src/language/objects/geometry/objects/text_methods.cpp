/*
 * Gives the text of geometry objects to macros as STRING variables. Each callback passes its
 * tokens and the text builder of its type to string_of, which creates the result, runs the builder
 * on the first token and raises the error when no text comes back. The count and error arguments
 * are left untouched, so a failure shows in the pending error and the unset result.
 */
#include "language/objects/geometry/objects/text_methods.h"

#include <string>

#include "language/macro/macro_variables.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/text_forms.h"
#include "language/objects/geometry/frame/writers.h"

namespace krv {
namespace {

// A new STRING of the object's text; unset, with (2, 785) pending, when the
// object has none.
int32_t string_of(std::span<const int32_t> tokens, bool (*builder)(int32_t, std::string&)) {
    // Created before the builder runs, so that success and failure both have a variable to return.
    const int32_t result = zek_create_variable({}, 0, "STRING", 6, false);
    std::string text;
    // The empty span is tested first because tokens[0] may not be read then; it ends in the same
    // error as a builder that answers false.
    if (!tokens.empty() && builder(tokens[0], text)) {
        geo_set_string(result, text);
    } else {
        geo_raise_error(2, 785, true);
    }
    return result;
}

}  // namespace

int32_t geo_line_string(std::span<const int32_t> tokens, int32_t&, int32_t&) { return string_of(tokens, geo_line_text); }

int32_t geo_xyposition_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_xyposition_text);
}

int32_t geo_pointvector_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_pointvector_text);
}

int32_t geo_arc_string(std::span<const int32_t> tokens, int32_t&, int32_t&) { return string_of(tokens, geo_arc_text); }

int32_t geo_plane_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_plane_text);
}

int32_t geo_linear_grid_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_linear_grid_text);
}

int32_t geo_plant_grid_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_plant_grid_text);
}

int32_t geo_radial_grid_string(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    return string_of(tokens, geo_radial_grid_text);
}

}  // namespace krv
