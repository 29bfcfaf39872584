// Structures come from database files and commands: the input makes one
// STRU of a scratch design database with a frame of sections, nodes with
// joints, generic sections on spines of points and curves, panels with
// loops, holes and copied fittings, and copied fittings whose references
// chain through each other (back to themselves too), their figures from the
// input's bytes. GTGEOM is asked of each element and GTBDTR of the
// structure. Nothing may crash, hang or keep a library object beyond what
// the call handed back, and the caller's current element and stacks are
// kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/solid_builds.h"
#include "fuzz/solid_values.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_object_registry.h"

using krv::fuzzing::back;
using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::member;
using krv::fuzzing::put_solid_values;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 12;
using Ref = std::array<int32_t, 2>;

const krv::fuzzing::ScratchZone& zone() { return krv::fuzzing::scratch_zone(kDbno); }

// The copied fittings made so far, for the references of later ones.
std::vector<Ref> copies;

// The new fitting joins the list before its reference is picked, so it can pick itself. For the
// first one the range is -1 to 0, none or itself; for the third it is -1 to 2. Picks only go to
// the fitting itself or to ones made before it, so a chain runs back in order of making until it
// meets a fitting with no reference or one that names itself.
void copied_fitting(FuzzInput& input) {
    if (!member("COFI")) return;
    const Ref self = current_element();
    copies.push_back(self);
    // A reference to an earlier copy, to itself, or none.
    const int32_t pick = input.small(-1, static_cast<int32_t>(copies.size()) - 1);
    if (pick >= 0) {
        krv::db_put_reference(krv::pack_name("PFRE"), copies[static_cast<std::size_t>(pick)]);
        // A put may be refused, which is a fair outcome here; its error is dropped so that it does
        // not stay behind for the calls that follow.
        krv::fuzzing::forget_error();
    }
    back();
}

// Works below whatever element is current, here a GENSEC, and ends on that same element: each
// member made is paired with one back.
void spine(FuzzInput& input) {
    if (!member("SPINE")) return;
    put_solid_values(input, "DRNS", 3);
    put_solid_values(input, "DRNE", 3);
    // Bytes 61 to 255 write YDIR; lower ones leave it as the new element has it, so both a given
    // and an absent direction are built.
    if (input.byte() > 60) put_solid_values(input, "YDIR", 3);
    const int32_t members = input.small(0, 6);
    for (int32_t m = 0; m < members; ++m) {
        const bool curve = input.byte() > 170;
        // A member that could not be made ends the loop before its back. The SPINE is then still
        // current, and the back after the loop leaves it correctly.
        if (!member(curve ? "CURVE" : "POINSP")) break;
        put_solid_values(input, "POS", 3);
        if (curve) {
            // The first byte decides whether CURTYP is written at all, the second which of the two
            // names it gets.
            if (input.byte() > 128) {
                krv::db_put_integer(krv::pack_name("CURTYP"), krv::pack_name(input.byte() > 128 ? "THRU" : "BULG"));
                krv::fuzzing::forget_error();
            }
            // Both figures are written whatever CURTYP says, so a curve can carry values that do
            // not suit its type.
            put_solid_values(input, "BULG", 1);
            put_solid_values(input, "RADI", 1);
        }
        back();
    }
    back();
}

// Makes one PANE with up to four parts in any mix and order, the same kind several times if the
// input says so. A part that cannot be made is passed over and the next is still tried.
void panel(FuzzInput& input) {
    if (!member("PANE")) return;
    put_solid_values(input, "POS", 3);
    const int32_t parts = input.small(0, 4);
    for (int32_t p = 0; p < parts; ++p) {
        switch (input.small(0, 3)) {
            case 0:
                if (member("PLOO")) {
                    put_solid_values(input, "HEIG", 1);
                    if (input.byte() > 128) {
                        krv::db_put_integer(krv::pack_name("SJUS"), krv::pack_name(input.byte() > 128 ? "CENT" : "TOP"));
                        krv::fuzzing::forget_error();
                    }
                    const int32_t vertices = input.small(0, 6);
                    // The count is tested before member, so no PAVE is made beyond it, and a
                    // failed one ends the loop with nothing to step back from. Counts of 0 to 2
                    // give loops too short to enclose an area.
                    for (int32_t v = 0; v < vertices && member("PAVE"); ++v) {
                        put_solid_values(input, "POS", 3);
                        back();
                    }
                    back();
                }
                break;
            case 1:
                if (member("NCYL")) {
                    put_solid_values(input, "POS", 3);
                    put_solid_values(input, "DIAM", 1);
                    put_solid_values(input, "HEIG", 1);
                    back();
                }
                break;
            case 2:
                if (member("PALJ")) {
                    const int32_t vertices = input.small(0, 3);
                    for (int32_t v = 0; v < vertices && member("PAVE"); ++v) {
                        put_solid_values(input, "POS", 3);
                        back();
                    }
                    back();
                }
                break;
            default:
                // Fittings under a panel share the list with those directly under a frame, so a
                // reference can cross from one to the other.
                copied_fitting(input);
                break;
        }
    }
    back();
}

// Adds one element below the current FRMW and must end with that frame current again, since the
// caller's loop makes the next one from there.
void frame_member(FuzzInput& input) {
    switch (input.small(0, 4)) {
        case 0:
            if (member("SCTN")) {
                put_solid_values(input, "POSS", 3);
                put_solid_values(input, "POSE", 3);
                put_solid_values(input, "DRNS", 3);
                put_solid_values(input, "DRNE", 3);
                krv::db_put_integer(krv::pack_name("BANG"), input.word());
                krv::fuzzing::forget_error();
                back();
            }
            break;
        case 1:
            if (member("PNOD")) {
                put_solid_values(input, "NPOS", 3);
                // The joint is made inside the node, so it has its own back; the one after it
                // leaves the PNOD whether or not there was a joint.
                if (input.byte() > 100 && member("PJOI")) {
                    put_solid_values(input, "OPDI", 3);
                    put_solid_values(input, "DELP", 3);
                    back();
                }
                back();
            }
            break;
        case 2:
            if (member("GENSEC")) {
                put_solid_values(input, "POS", 3);
                krv::db_put_integer(krv::pack_name("BANG"), input.word());
                krv::db_put_logical(krv::pack_name("LMIRR"), input.byte() > 128 ? 1 : 0);
                krv::fuzzing::forget_error();
                // The GENSEC must still be current here, as the spine is made beneath it.
                spine(input);
                back();
            }
            break;
        case 3:
            panel(input);
            break;
        default:
            copied_fitting(input);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& z = zone();
    if (!z.ready) return 0;
    FuzzInput input(data, size);
    // The zone is made current for each input, because the previous one may have left the current
    // element elsewhere.
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    if (!member("STRU")) return 0;
    // Kept now because making the frames moves the current element; the build at the end takes the
    // structure by this reference.
    const Ref structure = current_element();
    // The list outlives an input, so it is emptied before any fitting is made; otherwise a pick
    // could name an element of an earlier structure.
    copies.clear();
    const int32_t frames = input.small(1, 2);
    for (int32_t f = 0; f < frames && member("FRMW"); ++f) {
        const int32_t members = input.small(0, 8);
        for (int32_t m = 0; m < members; ++m) frame_member(input);
        back();
    }
    krv::ovx_set_scan_options(input.small(0, 1), input.small(0, 2), input.small(0, 1), input.small(0, 1), 0, 0);
    // The lowest bit is forced on, so the value is never zero: a word of 6 becomes 7, and 0
    // becomes 1.
    krv::fuzzing::answer_bits() = input.word() | 1;

    krv::fuzzing::build_all_and_delete(structure, krv::name_code("STRU"), true);
    return 0;
}
