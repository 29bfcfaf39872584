// The mirror of one element by its type, then of its members, and the
// command's steps.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "geometry/backend/section_frames.h"
#include "model/modelling/mirror/mirror_command.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace mirror_element {

using Trace = RoutineTrace<kActionsFlag>;

// Mirrors the current element and the members below it in a plane, in two command steps. MIRINI
// keeps the element and its type in a static record and prepares the positioning state; MIRRO then
// hands them with the plane to MIRROR. MIRROR makes an element current, has own_values rewrite its
// attributes by type, and calls itself on the members. Where own_values answers that the members
// lie in the element's own frame, they get a local plane, while the command's plane travels beside
// it for the directions that need it. The small helpers work on the current element, so it must be
// set before they are called.
constexpr int32_t kNotValid = 18;
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kOrientation = name_code("ORI");
constexpr int32_t kBangle = name_code("BANG");
constexpr int32_t kMirrored = name_code("LMIRR");
constexpr int32_t kOffset = name_code("DELP");
constexpr int32_t kCutting = name_code("CUTP");
constexpr int32_t kOpening = name_code("OPDI");
constexpr int32_t kSpineDirection = name_code("YDIR");

// The element named at step 1, held for step 2, when another element may be current.
struct MirrorRecord {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

MirrorRecord& record() {
    static MirrorRecord state;
    return state;
}

namespace {

// Reads three reals; false when the element does not carry them (the
// kernel's error cleared).
bool three(int32_t attribute, MirrorVector& value) {
    // Tested again after the call, so an attribute that yields another number of reals counts as
    // absent and is left alone.
    int32_t count = 3;
    DGETRA(attribute, value, count);
    if (db_last_error() == 0 && count == 3) return true;
    db_clear_error();
    return false;
}

void put_three(int32_t attribute, const MirrorVector& value) {
    bool ok = false;
    BPUTRA(attribute, value, 3, current_reference(), current_element_type(), ok);
}

// The plane comes as normal then point here, but as point then normal in REFPOS. Both have the
// same type, so the compiler does not notice a swap.
void point(int32_t attribute, const MirrorVector& normal, const MirrorVector& at) {
    MirrorVector value{};
    if (three(attribute, value)) put_three(attribute, REFPOS(value, at, normal));
}

void vector(int32_t attribute, const MirrorVector& normal) {
    MirrorVector value{};
    if (three(attribute, value)) put_three(attribute, REFVEC(value, normal));
}

// The orientation reflected with the kept axis; false when the element has
// none.
bool orientation(const MirrorVector& normal, int32_t k) {
    MirrorVector angles{};
    if (!three(kOrientation, angles)) return false;
    put_three(kOrientation, REFORI(angles, normal, k));
    return true;
}

void put_bangle(int32_t value) {
    bool ok = false;
    BPUTI(kBangle, value, current_reference(), current_element_type(), ok);
}

// The bearing angle corrected against the normal, when the element's p-line
// axes can be found.
void bangle(int32_t type, const MirrorVector& normal) {
    int32_t value = 0;
    DGETI(kBangle, value);
    if (db_last_error() != 0) return db_clear_error();
    MirrorMatrix axes{};
    int32_t status = 0;
    PICAOR(axes, status);
    db_clear_error();
    // The status is a local copy, so clearing the kernel's error above does not lose it. Without
    // axes the angle stays as it was.
    if (status != 0) return;
    put_bangle(REFBAN(type, axes, value, normal));
}

void negated_bangle() {
    int32_t value = 0;
    DGETI(kBangle, value);
    if (db_last_error() != 0) return db_clear_error();
    put_bangle(-value);
}

void negated_real(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) return db_clear_error();
    bool ok = false;
    BPUTR(attribute, -value, current_reference(), current_element_type(), ok);
}

void inverted_logical(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    if (db_last_error() != 0) return db_clear_error();
    bool ok = false;
    // The lowest bit decides and true is stored as -1: a value of -1 becomes 0, and 0 becomes -1.
    BPUTL(attribute, (value & 1) != 0 ? 0 : -1, current_reference(), current_element_type(), ok);
}

// The members of a polygon in reverse order: each pass moves the first
// member behind the one standing i-th from the end.
void reversed_members(int32_t& error) {
    const ElementRef owner = current_reference();
    const auto count = static_cast<int32_t>(members_of().size());
    // With members A B C D the passes give B C D A, then C D B A, then D C B A: D, the last at the
    // start, is the one moved behind each time. The list is read anew on each pass because the
    // move before has shifted the positions. None or one member needs no pass.
    for (int32_t pass = 1; pass < count; ++pass) {
        const std::vector<ListedMember> now = members_of();
        const ListedMember& behind = now[static_cast<std::size_t>(count - pass)];
        const DB_StackGuard kept;
        // The owner current with its list position at that member.
        if (!go_to_reference(owner)) return;
        DFINDF(name_code("FIRST"), name_code("REF"), behind.element);
        if (db_last_error() != 0 || !return_up()) return db_clear_error();
        int32_t status = 0;
        REORDE(now.front().element, now.front().type, name_code("NEXT"), status);
        db_clear_error();
        // A refused move ends the passes and its status goes out through error.
        if (status != 0) {
            error = status;
            return;
        }
    }
}

bool is_component(int32_t type) { return IPCOMP(type) > 0 || type == name_code("NOZZ"); }

// The element's own values; answers whether its members are stored in its
// own oriented frame, and the axis kept for that orientation.
bool own_values(int32_t type, const MirrorVector& n, const MirrorVector& o, const MirrorVector& top_n, int32_t& k,
                int32_t& error) {
    // The default must stand before the switch: most cases do not set k, and SYMAXI leaves it
    // alone when no axis fits, so X is then the kept axis.
    k = 1;
    switch (type) {
        case name_code("BRAN"):
        case name_code("HANG"):
            point(name_code("HPOS"), n, o);
            point(name_code("TPOS"), n, o);
            vector(name_code("HDIR"), n);
            vector(name_code("TDIR"), n);
            return false;
        case name_code("PNOD"): point(name_code("NPOS"), n, o); return false;
        case name_code("PJOI"):
            point(kOffset, n, o);
            // Cutting and opening directions and the bearing angle take the command's plane. The
            // offset takes the plane handed down, which is a local one under an oriented owner.
            vector(kCutting, top_n);
            vector(kOpening, top_n);
            bangle(type, top_n);
            return false;
        case name_code("SJOI"):
        case name_code("SUBJ"):
            point(kOffset, n, o);
            vector(kCutting, top_n);
            negated_bangle();
            return false;
        case name_code("PCOJ"):
            point(kOffset, n, o);
            vector(kOpening, top_n);
            bangle(type, top_n);
            return false;
        case name_code("SCOJ"):
            point(kOffset, n, o);
            negated_bangle();
            return false;
        case name_code("SCTN"):
            point(name_code("POSS"), n, o);
            point(name_code("POSE"), n, o);
            vector(name_code("DRNS"), n);
            vector(name_code("DRNE"), n);
            bangle(type, n);
            return false;
        case name_code("FITT"): negated_bangle(); return false;
        case name_code("PFIT"):
            negated_bangle();
            point(kPosition, n, o);
            return false;
        case name_code("NRTO"):
        case name_code("NCTO"):
        case name_code("CTOR"):
        case name_code("RTOR"):
            point(kPosition, n, o);
            // Z is rebuilt from the reflected X and Y, and members are then reflected across local
            // Z.
            k = 3;
            return orientation(n, k);
        case name_code("SLCY"):
        case name_code("NSLC"):
            // With k 1 the new local X is the reverse of the reflected X, so a value measured
            // along X must change sign to stay on the mirrored side: 50 becomes -50. The same
            // holds for XOFF below.
            negated_real(name_code("XTSH"));
            negated_real(name_code("XBSH"));
            point(kPosition, n, o);
            return orientation(n, k);
        case name_code("NPYR"):
        case name_code("NSNO"):
        case name_code("SNOU"):
        case name_code("PYRA"):
            negated_real(name_code("XOFF"));
            point(kPosition, n, o);
            return orientation(n, k);
        // Answers true with k still 1, so the members are reflected across the element's own X: a
        // member at x 200 goes to -200.
        case name_code("POLOOP"): inverted_logical(kMirrored); return true;
        // A reflection turns the sense in which a loop runs; listing its members backwards
        // restores it.
        case name_code("POGO"): reversed_members(error); return true;
        case name_code("SPINE"):
            vector(kSpineDirection, n);
            vector(name_code("DRNS"), n);
            vector(name_code("DRNE"), n);
            return false;
        case name_code("PLDATU"): vector(kSpineDirection, n); return true;
        default: break;
    }
    if (is_component(type)) {
        point(kPosition, n, o);
        if (type == name_code("FTUB") || type == name_code("WELD")) {
            k = 3;
        } else {
            // When no axis fits, error is set but the orientation is still reflected, with k 1.
            SYMAXI(k, error);
        }
        return orientation(n, k);
    }
    // A type without a case of its own ends here. If it has no orientation the answer is false,
    // and its members are reflected in the same plane as the element itself.
    point(kPosition, n, o);
    return orientation(n, k);
}

}  // namespace
}  // namespace mirror_element

void MIRROR(std::span<const int32_t, 2> element, int32_t type, const MirrorVector& normal, const MirrorVector& point,
            const MirrorVector& top_normal, const MirrorVector& top_point, int32_t& error) {
    namespace me = mirror_element;
    const DB_StackGuard kept;
    // An element that cannot be made current is passed over with its members, and error stays
    // unchanged.
    if (!go_to_reference(element)) return;
    if (type == name_code("GROU")) {
        // A group has no values of its own changed: its members take the plane it was given, and a
        // member that is itself a group is skipped.
        for (const ListedMember& member : members_of()) {
            if (member.type != type) MIRROR(member.element, member.type, normal, point, top_normal, top_point, error);
        }
        return;
    }
    int32_t k = 1;
    // Must come before the walk over the members, since it sets the k from which their local plane
    // is made.
    const bool oriented = me::own_values(type, normal, point, top_normal, k, error);
    if (type == name_code("GENSEC")) {
        // GENSEC has no case in own_values, so its position and orientation have been dealt with
        // there; the flag and the angle come on top.
        me::inverted_logical(me::kMirrored);
        me::negated_bangle();
    }
    if (type == name_code("CURVE")) me::point(name_code("CPOS"), normal, point);
    // An oriented element keeps its members in its own frame: the local plane
    // through its origin across the kept axis.
    MirrorVector local_normal = normal;
    MirrorVector local_point = point;
    if (oriented) {
        local_normal = {0.0F, 0.0F, 0.0F};
        // The owner's frame already carries the reflection except for the reversed axis k, so
        // members only change sign along k. With k 1 a member at (100, 20, 5) goes to (-100, 20,
        // 5).
        local_normal[static_cast<std::size_t>(k - 1)] = 1.0F;
        local_point = {0.0F, 0.0F, 0.0F};
    }
    for (const ListedMember& member : members_of()) {
        MIRROR(member.element, member.type, local_normal, local_point, top_normal, top_point, error);
    }
}

void MIRINI() {
    mirror_element::MirrorRecord& state = mirror_element::record();
    state.element = current_reference();
    state.type = current_element_type();
    bool abandon = false;
    // Of the outcomes here only abandon is used: it decides the valid flag that step 2 tests. That
    // flag is set last, replacing whatever the calls in between leave in it.
    POSINI(abandon);
    Vec3f origin{};
    bool ok = false;
    MOVORG(origin, 1, ok);
    Vec3f direction{};
    int32_t status = 0;
    MOVDIR(direction, 1, status);
    // The plane comes from the plane clauses; the start alone decides.
    poscom().valid = !abandon;
}

void MIRRO(int32_t& step) {
    const mirror_element::Trace trace("mirror/MIRRO");
    if (step == 1) return MIRINI();
    if (step != 2) return;
    const PosComRecord& state = poscom();
    // Tested before MIRROR is called, so an abandoned start changes no element.
    if (!state.valid) return LABORT();
    const mirror_element::MirrorRecord& own = mirror_element::record();
    int32_t error = 0;
    // At the top the local plane and the command's plane are the same, hence the plane given
    // twice; they part below the first oriented element.
    MIRROR(own.element, own.type, state.plane_direction, state.plane_origin, state.plane_direction,
           state.plane_origin, error);
}

}  // namespace krv
