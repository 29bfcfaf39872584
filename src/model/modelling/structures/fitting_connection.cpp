// The attaching of a section end to a fixing: the fixing's p-line offset
// depends on where the end lies, so end and fixing are settled on each other
// before either is written.
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "model/modelling/structures/section_connection.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace fitting_connection {

namespace names = section_names;
using Vec = std::array<float, 3>;
using Matrix = std::array<float, 9>;

namespace {

// Limits the asks made by settle_end; the first ask in FXCONN comes before these and is not
// counted.
constexpr int kMostAsks = 10;
constexpr float kSettled = 0.5F;

float distance(const Vec& a, const Vec& b) {
    const float x = a[0] - b[0];
    const float y = a[1] - b[1];
    const float z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

// m times v, and its transpose times v.

struct FittingValues {
    // A free fitting keeps its position and the end comes to it; one that is not free is itself
    // moved by the offset at the close of FXCONN.
    bool free = false;
    // Stays the null word when the fitting has no connection word or holds 0.
    int32_t word = names::kNullWord;
    Vec direction{};
    Matrix orientation{};
    Vec position{};
    // The end's position and direction are written with this owner as their frame element.
    ElementRef owner{};
    int32_t type = 0;
};

// Reads all that FXCONN needs in one visit to the fitting, under a guard, so that the section is
// current again afterwards. False means that the fitting could not be reached or gave no
// orientation.
bool read_fitting(std::span<const int32_t, 2> fitting, FittingValues& values) {
    const DB_StackGuard kept;
    if (!go_to_reference(fitting)) return false;
    values.type = current_element_type();
    values.owner = current_owner();
    values.free = logical_is_set(names::kJointFree);
    int32_t word = 0;
    if (read_integer(names::kJointConnection, word) && word != 0) values.word = word;
    frame_reads::three_reals(names::kCuttingDirection, values.direction);
    // A fixing that holds no orientation stands square to its owner.
    if (!orientation_or_default(names::kOrientation, values.orientation)) return false;
    frame_reads::three_reals(names::kPosition, values.position);
    return true;
}

}  // namespace
}  // namespace fitting_connection

// Repeats the ask, feeding each answer into the next, until two successive answers agree. From 0
// along one axis, answers of 10, 12 and 12.3 differ by 10, 2 and 0.3, so the third settles it at
// 12.3. The caller's end is changed only on success; a status from the ask is passed on at once.
int32_t settle_end(std::array<float, 3>& end, const EndAsk& ask) {
    std::array<float, 3> previous = end;
    for (int asked = 0; asked < fitting_connection::kMostAsks; ++asked) {
        std::array<float, 3> next = previous;
        const int32_t status = ask(next);
        if (status != 0) return status;
        if (fitting_connection::distance(next, previous) < fitting_connection::kSettled) {
            end = next;
            return 0;
        }
        previous = next;
    }
    // The answers were still moving apart by 0.5 or more after the last ask.
    return kFittingUnsettled;
}

void FXCONN(int32_t section_type, std::span<const int32_t, 2> section, int32_t end,
            std::span<const int32_t, 2> fitting, bool /*move_members*/, int32_t& error) {
    const structures::Trace trace("structures/FXCONN");
    namespace fc = fitting_connection;
    namespace names = section_names;
    error = 0;
    const DB_StackGuard kept;
    if (!go_to_reference(section)) {
        error = kFittingUnreadable;
        return;
    }
    bool ok = false;
    SETREF(section, section_type, fitting, end, 0, 0, ok);
    fc::FittingValues values;
    if (!fc::read_fitting(fitting, values)) {
        error = kFittingUnreadable;
        return;
    }
    // Direction and position in the fitting's own axes.
    fc::Vec direction{};
    fc::Vec at{};
    // The transposed orientation turns both vectors from the owner's axes into the fitting's; the
    // offset found in those axes is turned back near the end of this routine.
    MVMLTI(direction, values.orientation, values.direction);
    MVMLTI(at, values.orientation, values.position);
    const bool at_start = end == names::kStartJoint;
    const int32_t position_attribute = at_start ? names::kStartPosition : names::kEndPosition;
    const int32_t direction_attribute = at_start ? names::kStartDirection : names::kEndDirection;
    int32_t status = 0;
    // For a free fitting the end is put at the fitting's own position before the first ask,
    // because the answer depends on where the end lies.
    if (values.free) PUTEND(section, values.owner, position_attribute, at, status);
    fc::Vec offset{};
    fc::Vec end_position{};
    // The offset is captured by reference: each ask replaces it, the next placing uses it, and the
    // last one moves the fitting.
    const auto ask_fitting = [&](fc::Vec& next) {
        int32_t asked = 0;
        PICOFF(fitting, section, at_start, direction, offset, next, asked);
        db_clear_error();
        return asked;
    };
    status = ask_fitting(end_position);
    if (status != 0) {
        error = status;
        return;
    }
    // Each ask after the first stands the end where the last one put it.
    const EndAsk ask = [&](fc::Vec& next) {
        fc::Vec placed = next;
        // A fitting that is not free will shift by the offset, so the end is tried where it would
        // then lie: an answer of (0,0,100) with an offset of (5,0,0) is tried at (5,0,100).
        if (!values.free) {
            for (std::size_t i = 0; i < 3; ++i) placed[i] += offset[i];
        }
        int32_t put_status = 0;
        PUTEND(section, values.owner, position_attribute, placed, put_status);
        return ask_fitting(next);
    };
    status = settle_end(end_position, ask);
    if (status != 0) {
        error = status;
        return;
    }
    // The end and its connection word first: a refusal of either leaves the
    // fitting where it stands.
    const bool written = put_end_written(section, values.owner, position_attribute, end_position, status) &&
                         put_end_written(section, values.owner, direction_attribute, direction, status);
    // Written only after both position and direction were taken. This write sets ok afresh, so the
    // test below covers all three writes.
    if (written) BPUTW(at_start ? names::kStartConnection : names::kEndConnection, values.word, section, section_type, ok);
    if (!written || !ok) {
        error = kConnectFailed;
        return;
    }
    if (values.free) return;
    // The offset is in the fitting's axes and the stored position in the owner's, so it is turned
    // before it is added. For a fitting square to its owner, position (100,0,0) and offset
    // (0,20,0) give (100,20,0).
    fc::Vec moved{};
    MVMULT(moved, values.orientation, offset);
    const fc::Vec position{values.position[0] + moved[0], values.position[1] + moved[1], values.position[2] + moved[2]};
    BPUTRA(names::kPosition, position, 3, fitting, values.type, ok);
}

}  // namespace krv
