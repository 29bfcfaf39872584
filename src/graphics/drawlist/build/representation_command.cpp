// The REPRESENTATION command: each step changes one representation setting
// at once; nothing is redrawn but by the REDRAW step.
#include "database/access/masprp/mass_level.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "geometry/backend/cache/pline_cache.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

constexpr int32_t kStartModule = 61;
constexpr int32_t kArcToleranceTooSmall = 176;
constexpr int32_t kTranslucencyOutOfRange = 359;
constexpr float kSmallestArcTolerance = 0.1F;

bool on() { return (TKONOF() & 1) != 0; }

void switch_bits(int32_t& word, int32_t bits, bool set) {
    if (set) word |= bits;
    else word &= ~bits;
}

// The on/off step of a geometry class, which also clears its bands.
void switch_class(int32_t& word, int32_t bit, int32_t first_band) {
    // The bands go whether the class is switched on or off, so a translucency step has to follow
    // this one to have effect.
    switch_bits(word, bit, on());
    word &= ~(kRepBandMask << first_band);
}

// A translucency band added to the word; a value outside 0 to 99 abandons
// the command.
void add_band(int32_t& word, int32_t first_band, bool zero_adds_band) {
    const int32_t translucency = TKVALI();
    // Refused before the word is touched, so a bad value leaves the setting as it was.
    if (translucency < 0 || translucency > 99) {
        refuse_command(kStartModule, kTranslucencyOutOfRange);
        return;
    }
    if (translucency == 0 && !zero_adds_band) return;
    // The band is added to those already set, and this function clears none; a class step does
    // that.
    word |= translucency_band_bit(translucency, first_band);
}

// REPALL may move the current element, so its place is saved and restored around the call, and
// errors from either half are dropped.
void redraw() {
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    REPALL();
    DRESTO(saved);
    db_clear_error();
}

void set_arc_tolerance(RepresentationSettings& settings) {
    const float tolerance = TKVALR();
    // Exactly 0.1 is accepted. A smaller value, or NaN, leaves the old tolerance in force and
    // reports the limit, which is handed over before the message is raised.
    if (tolerance >= kSmallestArcTolerance) {
        settings.arc_tolerance = tolerance;
        return;
    }
    MRSREL(1, kSmallestArcTolerance);
    ERROR(kStartModule, kArcToleranceTooSmall, true);
}

// Steps 17 to 19 act on the node class the command selected last; before
// any selection they have nothing to act on.
NodeClassSettings* selected_node(RepresentationSettings& settings) {
    // The selector counts from 1 and the array from 0, so this test also guards the index:
    // selector 2 gives nodes[1].
    if (settings.node_selector != 1 && settings.node_selector != 2) return nullptr;
    return &settings.nodes[static_cast<std::size_t>(settings.node_selector - 1)];
}

void node_step(RepresentationSettings& settings, int32_t step) {
    NodeClassSettings* node = selected_node(settings);
    if (node == nullptr) return;
    // The value is read from the command only once a node class is known. Any step but 17 and 18
    // lands in the size branch, so the caller must pass no others than 17 to 19.
    if (step == 17) node->shown = on();
    else if (step == 18) node->colour = UQCOLN();
    else node->size = TKVALR();
}

// Acts on whichever selector step 9 or 10 stored last, and does nothing if it is neither.
void structure_step(RepresentationSettings& settings) {
    int32_t& word = settings.words[1];
    if (settings.structure_selector == kStructureTubeSelector) switch_bits(word, kRepTubes, on());
    else if (settings.structure_selector == kStructureCentreLineSelector) switch_bits(word, kRepCentreLines, on());
}

}  // namespace

void DEDRRP(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/DEDRRP");
    RepresentationSettings& settings = representation_settings();
    // References into the shared settings, so a change to either word takes effect at once without
    // being stored back.
    int32_t& general = settings.words[0];
    int32_t& structural = settings.words[1];
    switch (step) {
        case 1: switch_bits(general, kRepCentreLines, on()); break;
        case 2: switch_bits(general, kRepTubes, on()); break;
        case 3: switch_class(general, kRepObstruction, kRepFirstObstructionBand); break;
        case 4: switch_class(general, kRepInsulation, kRepFirstInsulationBand); break;
        case 5: settings.level_p = TKVALI(); break;
        case 6: settings.level_n = TKVALI(); break;
        case 7: settings.level_g = TKVALI(); break;
        case 8:
            settings.ppoints_shown = on();
            // Hiding the p-points drops their numbers too, and showing them again does not bring
            // the numbers back; step 22 has to ask for them.
            if (!settings.ppoints_shown) settings.ppoint_numbers_shown = false;
            break;
        case 9: settings.structure_selector = kStructureCentreLineSelector; break;
        case 10: settings.structure_selector = kStructureTubeSelector; break;
        case 11: structure_step(settings); break;
        case 12: switch_class(structural, kRepObstruction, kRepFirstObstructionBand); break;
        // Unlike step 4 for the general word, this changes the insulation bit alone and leaves the
        // bands as they are.
        case 13: switch_bits(structural, kRepInsulation, on()); break;
        case 14: settings.level_s = TKVALI(); break;
        case 15: settings.node_selector = 1; break;
        case 16: settings.node_selector = 2; break;
        case 17:
        case 18:
        case 19: node_step(settings, step); break;
        case 20: settings.general_marker_shown = on(); break;
        case 21: settings.ppoint_size = TKVALR(); break;
        case 22:
            // Numbers go on only while the p-points they label are shown.
            if (!on()) settings.ppoint_numbers_shown = false;
            else if (settings.ppoints_shown) settings.ppoint_numbers_shown = true;
            break;
        case 23: settings.pline_names_shown = on(); break;
        case 24: settings.pline_symbols_shown = on(); break;
        case 25: settings.pline_size = TKVALR(); break;
        case 26:
            switch_bits(general, kRepHolesCut, on());
            // Cleared for on as well as off, so this step after step 34 keeps the holes but drops
            // the negatives.
            general &= ~kRepNegativesWithHoles;
            break;
        case 27:
            MASLEV(TKVALI());
            // Emptied after the level changes, so that no p-line cached under the former level is
            // used again.
            pline_cache_clear();
            break;
        case 28: redraw(); break;
        case 29: set_arc_tolerance(settings); break;
        case 30: settings.arc_tolerance = settings.arc_tolerance_default; break;
        case 31: add_band(general, kRepFirstObstructionBand, true); break;
        case 32: add_band(general, kRepFirstInsulationBand, true); break;
        // Here a translucency of 0 adds no band, whereas steps 31 and 32 record one for it.
        case 33: add_band(structural, kRepFirstObstructionBand, false); break;
        case 34: general |= kRepHolesCut | kRepNegativesWithHoles; break;
        case 35: switch_bits(general, kRepEndSymbols, on()); break;
        default: break;
    }
}

}  // namespace krv
