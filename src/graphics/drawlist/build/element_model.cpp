// The geometry of the current element, in one pass, or two when its
// insulation is translucent: first with insulation, whose translucent
// primitives go to the companion segment, then without it into the
// element's own segment.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/build/model_export.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/frame_matrix.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/console/console.h"
#include "runtime/trace/module_debug_switches.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = drawlist_names;

using Transform = std::array<float, 12>;
constexpr float kNormalisationTolerance = 0.01F;
// Zero holds while the tree is built and scanned; geometry_pass puts kTangentTolerance back once
// the item has been released.
constexpr float kBuildTangentTolerance = 0.0F;
constexpr float kTangentTolerance = 5.0F;
// GTGEOM returns this when the element yields nothing to place or draw. An item of 0 is a separate
// case: the transform is still applied, but no tree is drawn or released.
constexpr int32_t kNoGeometry = -1;

// What one pass draws with, fixed before the passes.
struct PassSettings {
    bool drawing = false;
    int32_t type = 0;
    int32_t export_argument = 0;
    // Selects the representation word whose insulation bit this pass obeys: 1 for types that
    // IFCOMP or IPFCOM accepts, otherwise 0. DEWANT makes the same choice, so both must change
    // together.
    int32_t word_index = 0;
    bool holes = false;
    // Set only when drawing; for an export it stays false and the hole option alone decides about
    // negatives.
    bool negatives_shown = false;
};

void set_segment_transform(const Transform& transform) { pelvane::GLSMAT(frame_matrix(transform)); }

// An export brackets the primitives between an opening and a closing EXPENV, while drawing goes
// straight into the open segment.
void draw_primitives(const PassSettings& pass, int32_t item, const Transform& transform) {
    if (!pass.drawing) EXPENV(pass.type, item, pass.export_argument, true);
    SGDRAW(item, transform, pass.type, true, pass.drawing);
    if (!pass.drawing) EXPENV(pass.type, item, pass.export_argument, false);
}

// Chooses between faceted bodies and plain primitives. Facets are tried only when holes are cut,
// and only for swept sections, trees with a subtracted solid or the forcing switch. Primitives
// follow when GMDRAW reports failure on a tree without holes: a swept section with failed = 1 and
// holy false is drawn again by SGDRAW. A holy tree never falls back, because its primitives would
// show the solid uncut.
void draw_positive(const PassSettings& pass, int32_t item, const Transform& transform) {
    if (!pass.drawing) EXPENV(pass.type, item, pass.export_argument, true);
    bool primitives = true;
    if (pass.holes) {
        const bool holy = LHOLY(item);
        if (pass.type == names::kSweptSectionType || holy || module_debug_switches().forcing) {
            int32_t failed = 0;
            GMDRAW(item, transform, pass.type, pass.drawing, failed);
            primitives = failed != 0 && !holy;
        }
    }
    if (primitives) SGDRAW(item, transform, pass.type, true, pass.drawing);
    if (!pass.drawing) EXPENV(pass.type, item, pass.export_argument, false);
}

// Sets up the scan, fetches the item tree, draws it and releases it. The settings word is read
// afresh on each call, which is how ELMODL gets a second pass without insulation by clearing one
// bit between calls.
void geometry_pass(const PassSettings& pass, int32_t level, const std::array<int32_t, 2>& own) {
    RepresentationSettings& settings = representation_settings();
    const int32_t word = settings.words[static_cast<std::size_t>(pass.word_index)];
    int32_t modelled_level = level;
    // With holes cut the reference is zero. DEWANT tests the owner of a foreign negative only when
    // the modelled reference is not zero, so here such negatives reach the tree and can be
    // subtracted.
    LEVSET(modelled_level, pass.holes ? std::array<int32_t, 2>{} : own);
    PTGMRF(own);
    // A type placed by its transform alone has no tree of its own, so the pass ends before any
    // modeller tolerance is touched and nothing needs putting back.
    if (pass.type == names::kTransformOnlyType) {
        Transform local = kIdentityTransform;
        GETRAM(local);
        if (pass.drawing) set_segment_transform(local);
        return;
    }
    clear_cut_planes();
    float arc_tolerance = 0.0F;
    GDARCT(arc_tolerance);
    GMSTOL(arc_tolerance);
    GMSNMT(kNormalisationTolerance);
    GMSTNT(kBuildTangentTolerance);
    ovx_set_scan_options((word & kRepInsulation) != 0 ? 1 : 0, 0, 0, 0, 0, pass.holes ? 1 : 0);
    int32_t item = 0;
    Transform transform = kIdentityTransform;
    if (GTGEOM(item, transform) != kNoGeometry) {
        if (pass.drawing) {
            if (IPFCOM(pass.type) != 0) {
                int32_t status = 0;
                GPFSTR(transform, status);
            }
            // The transform goes on the segment before anything is drawn: GMDRAW places its facets
            // by the identity and relies on it being there.
            set_segment_transform(transform);
            TFMSTO(transform);
        }
        if (item > 0) {
            Transform relative = kIdentityTransform;
            if (!LNEGIT(item, relative)) {
                draw_positive(pass, item, transform);
            } else if (pass.negatives_shown || (pass.drawing && !pass.holes) ||
                       (!pass.drawing && model_export().hole_option != 0 && model_export().hole_option != 1)) {
                // Reached by a negative that is to be visible: when drawing, if negatives are
                // shown along with holes or holes are not cut at all; when exporting, if the hole
                // option is neither 0 nor 1.
                draw_primitives(pass, item, transform);
            } else if (pass.drawing) {
                // A hole cut elsewhere: only its place is kept.
                Transform placed = kIdentityTransform;
                CONCAT(placed, transform, relative);
                set_segment_transform(placed);
            }
        }
    }
    // This pass owns the item tree, so it is released here after the last use, and an item of 0 is
    // skipped.
    if (item > 0) GMRTRE(item);
    GMSTNT(kTangentTolerance);
    clear_cut_planes();
}

}  // namespace

void ELMODL(int32_t mode, int32_t type, int32_t level, int32_t line_style, int32_t export_argument) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/ELMODL");
    std::array<int32_t, 2> own{};
    read_reference(names::kOwnReference, own);
    if (module_debug_switches().output_level > 0) {
        console_output_line("ELMODL =" + std::to_string(own[0]) + "/" + std::to_string(own[1]) + " type " +
                            std::to_string(type));
    }
    RepresentationSettings& settings = representation_settings();
    PassSettings pass;
    // The low bit of mode decides: 1 or 3 draws into the open segment, 0 or 2 feeds the model
    // export.
    pass.drawing = (mode & 1) != 0;
    pass.type = type;
    pass.export_argument = export_argument;
    pass.word_index = IFCOMP(type) != 0 || IPFCOM(type) != 0 ? 1 : 0;
    if (pass.drawing) {
        pelvane::GLSATT(pelvane::kAttributeStyle, line_style);
        // Both hole flags come from word 0 whatever the type, unlike the insulation bit, which
        // follows word_index.
        pass.holes = (settings.words[0] & kRepHolesCut) != 0;
        pass.negatives_shown = (settings.words[0] & kRepNegativesWithHoles) != 0;
    } else {
        pass.holes = model_export().hole_option == 1;
    }
    geometry_pass(pass, level, own);

    const int32_t chosen = settings.words[static_cast<std::size_t>(pass.word_index)];
    const bool insulated = (chosen & kRepInsulation) != 0;
    const int32_t translucency = insulated ? band_translucency(chosen, kRepFirstInsulationBand) : 0;
    // Without a translucency band the first pass has already drawn the insulation with the rest,
    // so a second pass would only duplicate it.
    if (translucency != 0 && type != names::kTransformOnlyType) {
        if (pass.drawing) set_segment_transform(kIdentityTransform);
        // The chosen word is the one whose insulation the first pass drew,
        // so it is the one switched off and set again.
        int32_t& word = settings.words[static_cast<std::size_t>(pass.word_index)];
        word &= ~kRepInsulation;
        // DEWANT leaves the companion segment open for pipe-like types with translucent
        // insulation. Without this return to the element's own segment the bare geometry would
        // land in the companion.
        if (pass.drawing) pelvane::GLGOTO({own[0], own[1]});
        geometry_pass(pass, level, own);
        word |= kRepInsulation;
    }
    // The model reference and the scan options outlive the call, so they are reset here to keep
    // the next build from starting with this element's values.
    PTGMRF(std::array<int32_t, 2>{});
    ovx_scan_options().options_set = false;
    // The back end's shared items go with the rest: clearing the library
    // alone would leave it handing out their dead ids to the next build.
    ovx_forget_shared_items();
}

}  // namespace krv
