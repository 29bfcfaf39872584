// DEWANT, the geometry callback: whether one catalogue primitive of the
// element being built is drawn under the representation settings, and the
// segment that receives it: translucent insulation and obstruction go to
// the element's companion segment (second word negated).
#include <array>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/module_debug_switches.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kOwnSegmentLabel = 42;
// A negative primitive of another element is drawn only when the element it
// hangs from is placed by its transform alone: a template instance.
constexpr int32_t kForeignOwnerAttribute = name_code("OWNER");
constexpr int32_t kTransformOnlyType = name_code("TMPL");
constexpr int32_t kForeignPurpose = 1;
// Purposes of primitives that are never drawn.
constexpr int32_t kFirstUndrawnPurpose = 6;
constexpr int32_t kSecondUndrawnPurpose = 7;
constexpr int32_t kCompanionEdges = 1;

bool logical(int32_t value) { return (value & 1) != 0; }

bool pipe_like(int32_t type) {
    return IPCOMP(type) != 0 || IHCOMP(type) != 0 || type == drawlist_names::kNozzleLikeType;
}

bool structural(int32_t type) { return IFCOMP(type) != 0 || IPFCOM(type) != 0; }

bool drawn_by_class(int32_t type) { return pipe_like(type) || IGMCOM(type) != 0 || structural(type); }

// The companion segment made with the translucency, edges on under the
// second trace switch; it is left open.
void open_companion(const std::array<int32_t, 2>& companion, int32_t translucency) {
    if (pelvane::GLXIST(companion) == 1) {
        pelvane::GLGOTO(companion);
        return;
    }
    SEGNEW(companion);
    SEGTRN(companion, translucency);
    if (module_debug_switches().second_trace) pelvane::GLSATT(pelvane::kAttributeEdges, kCompanionEdges);
}

void translucent_obstruction(int32_t type, const std::array<int32_t, 2>& own, int32_t translucency,
                             int32_t& label) {
    if (!pipe_like(type)) {
        SEGTRN(own, translucency);
        if (module_debug_switches().second_trace) pelvane::GLSATT(pelvane::kAttributeEdges, kCompanionEdges);
        return;
    }
    label = kCompanionForOne;
    pelvane::GLGOTO(own);
    const std::array<int32_t, 2> companion{own[0], -own[1]};
    if (pelvane::GLXIST(companion) != 1) open_companion(companion, translucency);
    // The primitive's definition opens the companion for this one primitive.
    pelvane::GLGOTO(own);
}

// Whether the element the negative primitive hangs from is drawn by its
// transform alone.
bool foreign_owner_drawn() {
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    std::array<int32_t, 2> owner{};
    DGETF(kForeignOwnerAttribute, owner);
    int32_t owner_type = 0;
    if (db_last_error() == 0) {
        DGOTO(owner);
        if (db_last_error() == 0) DGETI(kDbSettingHardType, owner_type);
    }
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
    return owner_type == kTransformOnlyType;
}

}  // namespace

bool DEWANT(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& /*logical1*/, int32_t& /*logical2*/,
            int32_t& /*logical3*/, int32_t& logical4, int32_t& logical5, std::span<int32_t, 2> reference,
            int32_t& type, int32_t& kind, int32_t& label) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/DEWANT");
    const RepresentationSettings& settings = representation_settings();
    label = kOwnSegmentLabel;
    const int32_t word = settings.words[structural(type) ? 1 : 0];
    int32_t level = 0;
    std::array<int32_t, 2> modelled{};
    LEVGET(level, modelled);
    const bool level_ok = level < 0 || (levels[0] <= level && level <= levels[1]);
    bool wanted = level_ok;
    if (drawn_by_class(type)) {
        wanted = level_ok && (((word & kRepTubes) != 0 && logical(logical5)) ||
                              ((word & kRepCentreLines) != 0 && logical(logical4)));
    }
    const std::array<int32_t, 2> own{reference[0], reference[1]};
    if (wanted && (word & kRepInsulation) != 0) {
        const int32_t translucency = band_translucency(word, kRepFirstInsulationBand);
        if (translucency != 0 && pipe_like(type)) {
            label = kCompanionStaysOpen;
            open_companion({own[0], -own[1]}, translucency);
        }
    }
    if (kind == kFirstUndrawnPurpose || kind == kSecondUndrawnPurpose) return false;
    if (!wanted && (word & kRepObstruction) != 0) {
        wanted = clash_class == 1 || clash_class == 2;
        const int32_t translucency = band_translucency(word, kRepFirstObstructionBand);
        if (wanted && translucency != 0) translucent_obstruction(type, own, translucency, label);
    }
    if (wanted && modelled != std::array<int32_t, 2>{} && kind == kForeignPurpose && INCOMP(type) != 0 &&
        modelled != own) {
        wanted = foreign_owner_drawn();
    }
    return wanted;
}

}  // namespace krv
