/*
 * Builds the item of the current design element and reports the frame it stands in. CRKORV first
 * gathers level range, clash class and reference and puts them to the geometry callback; a refusal
 * ends the work with id 0. Otherwise it sets the code to 1, reads the element's transform, and
 * picks a builder by type that reads its sizes from attributes. Types that are built in their
 * owner's frame change the code to 2. The helpers read the current element, so those that move
 * elsewhere hold the place with a stack guard.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/callback_arguments.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/face_solids.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_items.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr int32_t kLevelRange = 646041;
inline constexpr int32_t kClashClass = 939021;
inline constexpr int32_t kOwnerReference = 10206636;
// Written to the caller's code in place of 1.
inline constexpr int32_t kBuiltInOwnersFrame = 2;

float real(int32_t code) { return static_cast<float>(ea::real_attribute(code)); }

// A slope angle in -90 to 90: a real, or else hundredths of a degree.
float slope(int32_t code) {
    // The error of the real read is cleared before the integer is tried, so that the second test
    // sees its own outcome. An integer 9500 means 95 degrees and comes back as -85; when neither
    // can be read the slope is 0.
    float value = 0.0F;
    DGETR(code, value);
    if (db_last_error() != 0) {
        db_clear_error();
        int32_t hundredths = 0;
        DGETI(code, hundredths);
        value = db_last_error() == 0 ? static_cast<float>(hundredths) / 100.0F : 0.0F;
        db_clear_error();
    }
    if (value > 90.0F) value -= 180.0F;
    if (value < -90.0F) value += 180.0F;
    return value;
}

// The clash class of a type whose own cannot be read.
int32_t default_clash_class(int32_t type) {
    if (type == name_code("RPLA")) return 1;
    if (type == name_code("PVOL") || type == name_code("POGO")) return 2;
    return 0;
}

// Level range and clash class of the current element; both defaults when
// either cannot be read.
void read_levels(OVX_PieceArguments& arguments, int32_t type) {
    int32_t count = 2;
    DGETIA(kLevelRange, arguments.levels, count);
    // Each error is noted before it is cleared. One failed read replaces both values, so a level
    // range that was read does not survive a missing clash class.
    bool failed = db_last_error() != 0;
    db_clear_error();
    DGETI(kClashClass, arguments.clash_class);
    failed = failed || db_last_error() != 0;
    db_clear_error();
    if (failed) {
        arguments.levels = {0, 10};
        arguments.clash_class = default_clash_class(type);
    }
}

// Asks the callback about the element; the label it gives becomes the
// default of what is built, when it is wanted.
bool wanted(const OVX_PieceArguments& arguments, const DB_Ref& reference, int32_t type) {
    // The callback is handed copies, so anything it writes there stays out of the caller's
    // arguments.
    std::array<int32_t, 2> levels = arguments.levels;
    int32_t clash_class = arguments.clash_class;
    std::array<int32_t, 5> logicals{};
    // A true flag is passed as -1, a false one as 0.
    for (std::size_t i = 0; i < logicals.size(); ++i) logicals[i] = arguments.flags[i] ? -1 : 0;
    std::array<int32_t, 2> words{reference[0], reference[1]};
    int32_t piece_type = type;
    int32_t kind = 1;
    int32_t label = 0;
    if (!ovx_call_geometry_callback(levels, clash_class, logicals[0], logicals[1], logicals[2], logicals[3],
                                    logicals[4], words, piece_type, kind, label)) {
        return false;
    }
    // Set after consent alone; a refusal leaves the earlier default label standing.
    gm_SetDefaultLabel(label);
    return true;
}

// What the callback is asked with, and for which reference.
OVX_PieceArguments piece_arguments(int32_t type, DB_Ref& reference) {
    OVX_PieceArguments arguments;
    arguments.flags = {false, true, true, true, true};
    reference = ea::own_reference();
    // A PLOO is asked about under its owner's reference and levels. If the owner cannot be
    // reached, its own reference and the initial levels are used. The guard matters because the
    // profile is later read from the PLOO itself.
    if (type == name_code("PLOO")) {
        DB_Ref owner;
        if (ea::reference_attribute(kOwnerReference, owner)) {
            const DB_StackGuard keep;
            if (ea::go_to(owner)) {
                read_levels(arguments, type);
                reference = owner;
            }
        }
        return arguments;
    }
    // These types are asked about with the initial levels and clash class; nothing is read for
    // them.
    if (type == name_code("TANP") || type == name_code("POIN") || type == name_code("IPOI")) return arguments;
    read_levels(arguments, type);
    return arguments;
}

// The faces of the members, each asked of the callback on its own.
int32_t face_set() {
    // Made before the loop, while the default label is still that of the element, since each
    // accepted member replaces it.
    const int32_t id = gm_CreateCombination(1);
    ea::for_each_member([&](const DB_Ref& member) {
        OVX_PieceArguments arguments;
        int32_t count = 2;
        DGETIA(kLevelRange, arguments.levels, count);
        db_clear_error();
        arguments.clash_class = 2;
        arguments.flags = {false, true, true, true, true};
        // Every member is put to the callback as a POGO with clash class 2, whatever its own type.
        // A refused one adds no slab, and the combination is returned even if it stays empty.
        if (wanted(arguments, member, name_code("POGO"))) ovx_add_face_slab(id);
        return true;
    });
    return id;
}

int32_t mark_at(int32_t position_code) {
    std::array<double, 3> at{};
    // A position that cannot be read puts the mark at the origin.
    if (!ea::real_array(at, position_code, 3)) at = {};
    return GMCMRK(static_cast<float>(at[0]), static_cast<float>(at[1]), static_cast<float>(at[2]));
}

int32_t extrusion() {
    const int32_t profile = ovx_profile_item();
    if (profile == 0) return 0;
    return GMCXTR(profile, real(name_code("HEIG")));
}

// Without a positive height the dish is a disc of height 1. Otherwise a positive RADI selects
// CREDSH, and zero or less selects GMCSDS.
int32_t element_dish() {
    const float diameter = real(name_code("DIAM"));
    const float height = real(name_code("HEIG"));
    if (!(height > 0.0F)) return GMCCYL(diameter / 2.0F, 1.0F);
    if (real(name_code("RADI")) > 0.0F) return CREDSH(diameter / 2.0F, height);
    return GMCSDS(diameter / 2.0F, height);
}

// The curve of the members placed by the element's own transform.
int32_t placed_curve(std::span<const float, 12> transform) {
    // The element's transform is carried inside the item, on the member that holds the curve. Mode
    // 2 leaves the curve open.
    const int32_t id = gm_CreateCombination(5);
    const int32_t placement = gm_CreateTransform();
    gm_SetTransform(placement, ea::transform_from_reals(transform));
    int32_t curve = 0;
    CRCURV(2, curve);
    gm_AddMember(curve, placement, id);
    return id;
}

int32_t snapped_mark() {
    std::array<float, 3> at{};
    int32_t status = 0;
    PISNPS(ea::words_of(ea::own_reference()), at, status);
    // No item when the snap position cannot be worked out.
    if (status != 0) return 0;
    return GMCMRK(at[0], at[1], at[2]);
}

// The mark of a vertex, placed by the element its owner reference names.
int32_t vertex_mark(std::span<float, 12> transform) {
    // POS has to be read before the move to the owner. The transform is then overwritten with the
    // owner's, and keeps the element's own when the owner cannot be reached.
    const int32_t id = mark_at(name_code("POS"));
    DB_Ref owner;
    if (ea::reference_attribute(kOwnerReference, owner)) {
        const DB_StackGuard keep;
        if (ea::go_to(owner)) GETRAM(transform);
        ea::pending_error();
    }
    return id;
}

int32_t polyhedron() {
    // create_polyh takes no arguments, so the reference has to be handed over through MRSREF
    // first.
    MRSREF(1, ea::words_of(ea::own_reference()));
    return create_polyh();
}

}  // namespace

int32_t CRKORV(int32_t& code, std::span<float, 12> transform) {
    const int32_t type = ea::element_type();
    DB_Ref reference;
    const OVX_PieceArguments arguments = piece_arguments(type, reference);
    // Returns before code and transform are touched, so both keep the caller's values on a
    // refusal.
    if (!wanted(arguments, reference, type)) return 0;
    code = 1;
    GETRAM(transform);
    ea::pending_error();
    const auto is = [type](std::initializer_list<int32_t> codes) {
        return std::find(codes.begin(), codes.end(), type) != codes.end();
    };
    // DIAM, like DBOT and DTOP below, is a diameter and is halved for the modeller. An attribute's
    // negative type shares the branch of its positive one, with no added height.
    if (is({name_code("CYLI"), name_code("NCYL")}))
        return GMCCYL(real(name_code("DIAM")) / 2.0F, real(name_code("HEIG")));
    if (is({name_code("DISH"), name_code("NDIS")})) return element_dish();
    if (is({name_code("CONE"), name_code("NCON")}))
        return GMCSNT(real(name_code("DBOT")) / 2.0F, real(name_code("DTOP")) / 2.0F, real(name_code("HEIG")), 0.0F,
                      0.0F);
    if (is({name_code("SNOU"), name_code("NSNO")})) {
        return GMCSNT(real(name_code("DBOT")) / 2.0F, real(name_code("DTOP")) / 2.0F, real(name_code("HEIG")),
                      real(name_code("XOFF")), real(name_code("YOFF")));
    }
    if (is({name_code("BOX"), name_code("NBOX")}))
        return GMCBOX(real(name_code("XLEN")), real(name_code("YLEN")), real(name_code("ZLEN")));
    if (is({name_code("PVOL")})) {
        code = kBuiltInOwnersFrame;
        return GMCBOX(real(name_code("XLEN")), real(name_code("YLEN")), real(name_code("ZLEN")));
    }
    // Built as a box with a fixed thickness of 1.
    if (is({name_code("RPLA")})) {
        code = kBuiltInOwnersFrame;
        return GMCBOX(real(name_code("XLEN")), real(name_code("YLEN")), 1.0F);
    }
    if (is({name_code("GRDM"), name_code("POHE")})) return face_set();
    if (is({name_code("POGO")})) {
        code = kBuiltInOwnersFrame;
        int32_t id = 0;
        // Mode 3 joins the last member back to the first, giving a closed outline.
        CRCURV(3, id);
        return id;
    }
    if (is({name_code("PYRA"), name_code("NPYR")})) {
        return GMCPYR(real(name_code("XBOT")), real(name_code("YBOT")), real(name_code("XTOP")),
                      real(name_code("YTOP")), real(name_code("HEIG")), real(name_code("XOFF")),
                      real(name_code("YOFF")));
    }
    // A negative inside radius is raised to 0. ANGL is passed on unconverted, so it is in degrees,
    // unlike the radians CRCATI gets from its queries.
    if (is({name_code("CTOR"), name_code("NCTO")}))
        return GMCCTO(std::max(real(name_code("RINS")), 0.0F), real(name_code("ROUT")), 0.0F, real(name_code("ANGL")));
    if (is({name_code("RTOR"), name_code("NRTO")})) {
        return GMCRTO(std::max(real(name_code("RINS")), 0.0F), real(name_code("ROUT")), real(name_code("HEIG")), 0.0F,
                      real(name_code("ANGL")));
    }
    // The bottom slopes go in before the top ones, each brought into -90 to 90 degrees by slope.
    if (is({name_code("SLCY"), name_code("NSLC")})) {
        return GMCSLC(real(name_code("DIAM")) / 2.0F, real(name_code("HEIG")), slope(name_code("XBSH")),
                      slope(name_code("YBSH")), slope(name_code("XTSH")), slope(name_code("YTSH")));
    }
    if (is({name_code("DATU")})) {
        code = kBuiltInOwnersFrame;
        int32_t id = 0;
        CRDATM(real(name_code("HEIG")), id);
        return id;
    }
    if (is({name_code("BOUN"), name_code("DRAW")})) {
        code = kBuiltInOwnersFrame;
        // Relies on the transform GETRAM has filled above.
        return placed_curve(transform);
    }
    if (is({name_code("PNOD")})) {
        code = kBuiltInOwnersFrame;
        return mark_at(name_code("NPOS"));
    }
    if (is({name_code("SNOD")})) {
        code = kBuiltInOwnersFrame;
        return snapped_mark();
    }
    if (is({name_code("JLDATU"), name_code("PLDATU")})) {
        code = kBuiltInOwnersFrame;
        // Drops the shift but keeps the rotation, so the mark lies at the frame's own origin.
        transform[9] = transform[10] = transform[11] = 0.0F;
        return GMCMRK(0.0F, 0.0F, 0.0F);
    }
    if (is({name_code("POIN"), name_code("IPOI"), name_code("TPOI")})) {
        code = kBuiltInOwnersFrame;
        return vertex_mark(transform);
    }
    // A PLOO is extruded by its own HEIG, although the callback was asked about its owner.
    if (is({name_code("NRUL"), name_code("RULS"), name_code("EXTR"), name_code("NXTR"), name_code("PLOO")}))
        return extrusion();
    if (is({name_code("REVO"), name_code("NREV")})) return ovx_revolution(real(name_code("ANGL")));
    if (is({name_code("POLYHE"), name_code("NPOLYH")})) return polyhedron();
    // An unlisted type gives id 0, but by now the callback has been asked, code is 1 and the
    // transform is filled.
    return 0;
}

}  // namespace krv
