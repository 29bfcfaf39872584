/*
 * Walks the database from the current component or run to the next member, reads the piece's end
 * at each, and gives both ends in one frame. start_end reads the first end and leaves the owning
 * run current; one step in tube_ends moves on, and finish_end reads whatever that step reached.
 * They share the database's current element instead of passing it on, so their order is fixed.
 * into_frame_of then carries each end over from the element it was read on. The starting position
 * is saved before the walk and restored before the duct orientation is asked for.
 */
#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/position_flags.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv {

namespace {

inline constexpr int32_t kNextMemberCode = 942746;
inline constexpr int32_t kHeadConnected = 554997;
inline constexpr int32_t kTailConnected = 709869;
inline constexpr int32_t kBranchTube = 959885;
inline constexpr int32_t kHangerRod = 840329;
inline constexpr int32_t kLeaveTube = 959889;
inline constexpr int32_t kLeaveRod = 840333;

// One end of the piece in the frame of the element it was read on.
struct TubeEnd {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t flag1 = 0;
    int32_t flag2 = 0;
    // The element that was current when the end was read; into_frame_of needs it as the frame the
    // position and direction start from.
    std::array<int32_t, 2> element{};
};

bool is_run(int32_t type) { return type == kBranchRunType || type == kHangerRunType; }

namespace ea = element_access;

int32_t read_type() { return ea::element_type(); }

std::array<int32_t, 2> read_own_reference() {
    const DB_Ref own = ea::own_reference();
    return {own[0], own[1]};
}

int32_t read_logical(int32_t code) { return ea::logical_attribute(code) ? -1 : 0; }

// When the attribute cannot be read the reference is left untouched, so aref then keeps what the
// caller put in it.
void read_reference(int32_t code, std::span<int32_t, 2> reference) {
    DB_Ref read;
    if (!ea::reference_attribute(code, read)) return;
    reference[0] = read[0];
    reference[1] = read[1];
}

// The head of a run or the leave end of a component, with the reference the
// starting element names for the piece; the owning run is left current,
// its list position on the component, so that the next step reaches the
// component after it.
TubeEnd start_end(int32_t type, std::span<int32_t, 2> aref) {
    TubeEnd end;
    // Taken before anything moves the current element: further down a component gives way to its
    // owner, and the end would be tied to the wrong frame.
    end.element = read_own_reference();
    int32_t number = 0;
    bool found = false;
    if (is_run(type)) {
        // A run has one connected logical for its head, so both flags get the same value; a
        // component's two come separately from POFLG.
        end.flag1 = end.flag2 = read_logical(kHeadConnected);
        IHEAD(end.position, end.direction, end.bore, end.connection, number, found);
        db_clear_error();
        read_reference(type == kBranchRunType ? kBranchTube : kHangerRod, aref);
        DBEFOR();
        db_clear_error();
    } else {
        POFLG(end.flag1, end.flag2);
        PLEAVE(end.position, end.direction, end.bore, end.connection, number, found);
        db_clear_error();
        // The sign of IPCOMP decides which attribute names the piece: above 0 the tube leaving the
        // component, otherwise the rod.
        read_reference(IPCOMP(type) > 0 ? kLeaveTube : kLeaveRod, aref);
        DDEST(-1);
        int32_t status = 0;
        CRETUR(status);
        db_clear_error();
    }
    return end;
}

// The arrive end of the next member, or the run's tail when the step left
// the list.
TubeEnd finish_end() {
    TubeEnd end;
    int32_t number = 0;
    bool found = false;
    // The type is read afresh after the step: a run here means that no further member was reached,
    // so the piece ends at the tail.
    if (is_run(read_type())) {
        end.flag1 = end.flag2 = read_logical(kTailConnected);
        TAIL(end.position, end.direction, end.bore, end.connection, number, found);
    } else {
        POFLG(end.flag1, end.flag2);
        PARRIV(end.position, end.direction, end.bore, end.connection, number, found);
    }
    db_clear_error();
    end.element = read_own_reference();
    return end;
}

// Carries the end from its element's frame into ref's.
void into_frame_of(std::span<const int32_t, 2> ref, TubeEnd& end) {
    // Nine rotation terms followed by three of translation, the layout TUMAT also writes.
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, ref, end.element, status);
    db_clear_error();
    // Without a transform the end keeps the coordinates of its own element's frame.
    if (status != 0) return;
    // Copies, because the results are written back into the same fields the inputs come from.
    const std::array<float, 3> position = end.position;
    const std::array<float, 3> direction = end.direction;
    TRAVEC(end.position, transform, position);
    // A direction has no place, so only the nine rotation terms apply to it; the translation would
    // bend it.
    MVMULT(end.direction, std::span<const float, 9>(transform.data(), 9), direction);
}

void give(const TubeEnd& end, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
          int32_t& connection, int32_t& flag1, int32_t& flag2) {
    std::copy(end.position.begin(), end.position.end(), position.begin());
    std::copy(end.direction.begin(), end.direction.end(), direction.begin());
    bore = end.bore;
    connection = end.connection;
    flag1 = end.flag1;
    flag2 = end.flag2;
}

// The work of both entry points, which differ only in the flag that chooses the step to the next
// member. Errors are cleared after each stage, so a failed one does not stop the later ones and
// the caller gets no status.
void tube_ends(bool skip_switched_off, std::span<const int32_t, 2> ref, std::span<float, 3> apos,
               std::span<float, 3> adir, float& abore, int32_t& aconn, int32_t& aflag1, int32_t& aflag2,
               std::span<int32_t, 2> aref, std::span<float, 3> lpos, std::span<float, 3> ldir, float& lbore,
               int32_t& lconn, int32_t& lflag1, int32_t& lflag2, std::span<float, 9> duct) {
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    // Fills aref directly; the other start values wait in the local end until they have been
    // carried into ref's frame.
    TubeEnd start = start_end(read_type(), aref);
    if (skip_switched_off) {
        NATTA(kNextMemberCode);
    } else {
        NATTA1(kNextMemberCode);
    }
    db_clear_error();
    TubeEnd finish = finish_end();
    // Both ends are answered in ref's frame, the start end too: a caller
    // that asks for another frame than the starting element's gets both
    // ends in it.
    into_frame_of(ref, start);
    into_frame_of(ref, finish);
    // Must come before DUCTTR, which is given no element and so depends on the starting one being
    // current again.
    DRESTO(saved);
    db_clear_error();
    DUCTTR(1, duct);
    db_clear_error();
    give(start, apos, adir, abore, aconn, aflag1, aflag2);
    give(finish, lpos, ldir, lbore, lconn, lflag1, lflag2);
}

}  // namespace

void GTTUBE(std::span<const int32_t, 2> ref, std::span<float, 3> apos, std::span<float, 3> adir, float& abore,
            int32_t& aconn, int32_t& aflag1, int32_t& aflag2, std::span<int32_t, 2> aref, std::span<float, 3> lpos,
            std::span<float, 3> ldir, float& lbore, int32_t& lconn, int32_t& lflag1, int32_t& lflag2,
            std::span<float, 9> duct) {
    tube_ends(true, ref, apos, adir, abore, aconn, aflag1, aflag2, aref, lpos, ldir, lbore, lconn, lflag1, lflag2,
              duct);
}

void GTTUBD(std::span<const int32_t, 2> ref, std::span<float, 3> apos, std::span<float, 3> adir, float& abore,
            int32_t& aconn, int32_t& aflag1, int32_t& aflag2, std::span<int32_t, 2> aref, std::span<float, 3> lpos,
            std::span<float, 3> ldir, float& lbore, int32_t& lconn, int32_t& lflag1, int32_t& lflag2,
            std::span<float, 9> duct) {
    tube_ends(false, ref, apos, adir, abore, aconn, aflag1, aflag2, aref, lpos, ldir, lbore, lconn, lflag1, lflag2,
              duct);
}

}  // namespace krv
