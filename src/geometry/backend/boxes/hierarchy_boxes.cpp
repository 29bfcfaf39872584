// Boxes of an element and its descendants computed from their geometry in a
// frame of the caller's, and the far corner of such a box along a direction.
#include "geometry/backend/boxes/hierarchy_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/boxes/transform_stack.h"
#include "geometry/values/mathlib_transforms.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Transform = std::array<float, 12>;
using WalkBox = std::array<float, 6>;

constexpr int32_t kBoxProperty = name_code("IMAP");
constexpr int32_t kPanelType = name_code("PANE");
constexpr int32_t kStructureType = name_code("STRU");
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kPositionAttribute = name_code("POS");

// A property that cannot be read counts as 0, which is_box_walk_leaf takes as a leaf: such an
// element is not boxed and the walk stops at it.
int32_t box_property(int32_t type) {
    int32_t value = 0;
    int32_t status = 0;
    ATNINT(type, kBoxProperty, value, status);
    return status == 0 ? value : 0;
}

// Structural members placed by a panel or structure keep their owner's frame.
bool keeps_owner_frame(int32_t type) { return IFCOMP(type) > 0 && type != kPanelType && type != kStructureType; }

// Gathers one box over a depth-first walk, each element before its members. The kernel's current
// element is an unstated argument of visit and must be the one whose type and transform are
// passed. Nothing resets first_, so an object serves one walk.
class BoxWalk {
public:
    explicit BoxWalk(bool walk) : walk_(walk) {}

    // The transform must already take the element's own frame into the target frame: for the
    // starting element this is the caller's task, for members the loop below does it.
    void visit(int32_t type, const Transform& transform, int32_t depth) {
        // The ends are merged ahead of the property test, so a branch or hanger with property 3 is
        // not boxed itself once either end has been read.
        if (is_head_and_tail_type(type)) {
            merge_end(kHeadPosition, transform);
            merge_end(kTailPosition, transform);
        }
        const int32_t property = box_property(type);
        // Property 3 looks only at what was merged earlier in the walk: an element with 3 met
        // first keeps its box even if one with 1 follows, while in the opposite order it adds
        // nothing.
        if (property == 1 || property == 5 || property == 7 || (property == 3 && first_)) {
            WalkBox local{};
            std::array<int32_t, 3> flags{};
            int32_t ierr = 0;
            BOXELE(type, transform, local, flags, ierr);
            if (ierr == 0) merge(local);
        }
        // The depth limit bounds the recursion; an element at the limit is still boxed, but its
        // members are not visited.
        if (!walk_ || is_box_walk_leaf(type, property) || depth >= kMaxOwnerSteps) return;
        DBEFOR();
        // A type that owns no members (a nozzle, a fitting) has nothing below
        // it to box.
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        while (move_down(kDbDirectionForward, 1)) {
            // Starts as the owner's transform, which a member that keeps its owner's frame uses
            // unchanged; for the others CONCAT puts the member's own frame beneath it.
            Transform member_transform = transform;
            MTSTCK(kPushTransform, member_transform);
            const int32_t member_type = current_element_type();
            if (!keeps_owner_frame(member_type)) {
                Transform local{};
                GETRAM(local);
                CONCAT(member_transform, transform, local);
            }
            visit(member_type, member_transform, depth + 1);
            Transform restored{};
            // Popping before return_up keeps pushes and pops paired even when the climb fails. The
            // loop must then end, as the next move_down would start from the wrong element.
            MTSTCK(kPopTransform, restored);
            if (!return_up()) return;
        }
    }

    bool boxed() const { return !first_; }
    const WalkBox& box() const { return box_; }

private:
    static bool is_head_and_tail_type(int32_t type) { return type == kBranchType || type == kHangerType; }

    // Merges an end as a box of no size, read from the current element and placed by its
    // transform; an end that cannot be read adds nothing.
    void merge_end(int32_t attribute, const Transform& transform) {
        frame_reads::Vector end{};
        if (!frame_reads::three_reals(attribute, end)) return;
        std::array<float, 3> placed{};
        TRAVEC(placed, transform, end);
        merge({placed[0], placed[1], placed[2], placed[0], placed[1], placed[2]});
    }

    void merge(const WalkBox& other) {
        // The first box is copied, not compared, because box_ starts as zeros: an x range of 5 to
        // 8 would otherwise become 0 to 8.
        if (first_) {
            box_ = other;
            first_ = false;
            return;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            box_[i] = std::min(box_[i], other[i]);
            box_[i + 3] = std::max(box_[i + 3], other[i + 3]);
        }
    }

    bool walk_;
    bool first_ = true;
    WalkBox box_{};
};

// The columns of a rotation whose Z axis is the unit direction.
Transform direction_frame(std::span<const float, 3> direction) {
    std::array<float, 3> z{direction[0], direction[1], direction[2]};
    const float length = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    if (length > 0.0F) {
        for (float& c : z) c /= length;
    } else {
        // A direction without a positive length, such as the zero vector, is taken as +Z, which
        // avoids dividing by zero.
        z = {0.0F, 0.0F, 1.0F};
    }
    // Any axis not along z serves as a start for the other two.
    const std::array<float, 3> helper =
        std::abs(z[2]) < 0.9F ? std::array<float, 3>{0.0F, 0.0F, 1.0F} : std::array<float, 3>{1.0F, 0.0F, 0.0F};
    // x is helper cross z and y is z cross x, a right-handed set. Direction (1, 0, 0) takes helper
    // (0, 0, 1) and gives x = (0, 1, 0) and y = (0, 0, 1).
    std::array<float, 3> x{helper[1] * z[2] - helper[2] * z[1], helper[2] * z[0] - helper[0] * z[2],
                           helper[0] * z[1] - helper[1] * z[0]};
    // The choice of helper at 0.9 keeps this length above about 0.43, so the division below cannot
    // meet zero.
    const float x_length = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    for (float& c : x) c /= x_length;
    const std::array<float, 3> y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    return {x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2], 0.0F, 0.0F, 0.0F};
}

// Inverts a pure rotation only: the translation is dropped, so a transform with an origin of its
// own would not be undone.
Transform transposed(const Transform& t) {
    return {t[0], t[3], t[6], t[1], t[4], t[7], t[2], t[5], t[8], 0.0F, 0.0F, 0.0F};
}

// The element whose frame the box is taken in: a structural member's panel
// or structure, else the nearest element carrying a position.
bool frame_holder(int32_t type, ElementRef& holder) {
    // The climb leaves the current element on the holder, so a caller that still needs its own
    // element must guard it.
    int32_t status = 0;
    if (keeps_owner_frame(type)) {
        CLIMB(kPanelType, status);
        if (status != 0) CLIMB(kStructureType, status);
    } else {
        CLIMBA(kPositionAttribute, status);
    }
    if (status != 0) return false;
    holder = current_reference();
    return true;
}

}  // namespace

// Concerns the descent alone: visit boxes an element before asking, so one of the four named types
// can still add its own box.
bool is_box_walk_leaf(int32_t type, int32_t property) {
    return property == 0 || type == name_code("GRDM") || type == name_code("BOUN") || type == name_code("DRAW") ||
           type == name_code("POLY");
}

void BOXAL2(int32_t type, std::span<const float, 12> t, bool walk, std::span<float, 6> box, int32_t& ierr) {
    const DB_StackGuard kept;
    clear_transform_stack();
    Transform transform{};
    std::copy(t.begin(), t.end(), transform.begin());
    BoxWalk boxes(walk);
    boxes.visit(type, transform, 0);
    ierr = boxes.boxed() ? 0 : 1;
    // With ierr 1 the caller's box keeps what it held, so ierr has to be tested before the box is
    // used.
    if (ierr == 0) std::copy(boxes.box().begin(), boxes.box().end(), box.begin());
}

void BOXLIM(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> frame_element,
            std::span<const float, 3> direction, bool walk, std::span<float, 3> point, int32_t& ierr) {
    ierr = 1;
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return;
    const Transform turn = direction_frame(direction);
    ElementRef holder{};
    {
        // BOXAL2 below works on the current element, so the climb to the holder is undone when
        // this scope ends.
        const DB_StackGuard at_element;
        if (!frame_holder(type, holder)) return;
    }
    Transform into_frame{};
    int32_t status = 0;
    CSTRAM(into_frame, frame_element, holder, status);
    if (status != 0) return;
    Transform transform{};
    // The box is taken in a frame whose Z runs along the direction, so its largest z is the
    // farthest reach that way.
    CONCAT(transform, transposed(turn), into_frame);
    WalkBox box{};
    BOXAL2(type, transform, walk, box, ierr);
    if (ierr != 0) return;
    // The corner also takes the largest x and y of the turned frame, so it need not lie on the
    // element. For direction (1, 0, 0) and a block from the origin to (2, 3, 4), the corner is (3,
    // 4, 2), which turn brings back to (2, 3, 4).
    const std::array<float, 3> corner{box[3], box[4], box[5]};
    TRAVEC(point, turn, corner);
}

}  // namespace krv
