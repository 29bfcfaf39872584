/*
 * Puts the shared routing state at known values and turns sample elements, points and numbers into
 * short text that tests can compare. prepare_routing_checks comes first, because the settings, the
 * operations object and the wrapper factory it sets are shared by the whole process. After that a
 * name leads through routing_named to an element and through routing_pipe to a wrapper.
 */
#include "pipe_routing_checks.h"

#include <bit>
#include <cstdio>
#include <numbers>

#include "database/access/family_registration.h"
#include "drawings/isometric/compatibility_table.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/catalogue/catalogue_context.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "module/krvmain/router_state.h"
#include "project_commands_fixture.h"

namespace krv::testing {

void prepare_routing_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    COMPTA();
    // The router's tolerances, as routing sets them: half a degree (kept in
    // radians) and one millimetre (a real held in a word).
    RouterSettingsRecord& settings = router_settings();
    settings.stored_real = static_cast<float>(0.5 * std::numbers::pi / 180.0);
    // The bits of 1.0F are stored, not its value: converting it to an integer would store 1, which
    // read back as a float is almost zero.
    settings.stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    muvo_install_factory_for_mode(4);
    MUVO_QPR_Operations& operations = MUVO_QPR_Operations::instance();
    operations.setRequiredElementType(MUVO_QPR_Operations::ELBOW_ONLY);
    operations.setBendRadiusFactor(3.0);
    operations.setIgnoreMinimumTubeLength(true);
}

DB_Element routing_named(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

std::unique_ptr<MUVO_PipeElement> routing_pipe(std::string_view name) {
    return std::make_unique<MUVO_PipeElement>(routing_named(name));
}

std::string routing_kind(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return "null";
    std::string kind = "Plain";
    // Tested before the pipe wrapper, so a wrapper that is both kinds is named Tubi.
    if (dynamic_cast<const MUVO_TubiElement*>(wrapper) != nullptr) {
        kind = "Tubi";
    } else if (dynamic_cast<const MUVO_PipeElement*>(wrapper) != nullptr) {
        kind = "Pipe";
    } else if (dynamic_cast<const MUVO_HposElement*>(wrapper) != nullptr) {
        kind = "Hpos";
    } else if (dynamic_cast<const MUVO_TposElement*>(wrapper) != nullptr) {
        kind = "Tpos";
    }
    return kind + " " + wrapper->getDBName();
}

std::string routing_text(double value) {
    char buffer[32];
    // Two decimals hide differences below about 0.005, and a tiny negative value prints as -0.00,
    // which does not equal 0.00 as text.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string routing_text(const D3_Point& point) {
    return "(" + routing_text(point.x()) + " " + routing_text(point.y()) + " " + routing_text(point.z()) + ")";
}

std::string routing_text(const D3_Vector& vector) {
    return "(" + routing_text(vector.x()) + " " + routing_text(vector.y()) + " " + routing_text(vector.z()) + ")";
}

}  // namespace krv::testing
