// Rigid moves of whole elements: groups member by member in each member's
// owner's frame, elements by their kind, and the ends of head-and-tail
// elements.
#include <array>
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/logical_flags.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/orient/rigid_moves.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace orient_names;

// Applies one rigid transform to an element and to whatever below it would not follow by itself.
// ROTGRO re-expresses a world transform for the owner of each member and hands the member to
// ROTEL, which makes the element current and lets move_current pick the handling by kind. Moves
// that touch more than one position and orientation first ask whether the attributes may be
// changed, then switch access control off, then put. Attributes are read from the current element
// while puts name their element, so the two must agree when ROTPOS, ROTDIR, STROT or ROTBRA is
// called.
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kHeadDirection = name_code("HDIR");
constexpr int32_t kTailDirection = name_code("TDIR");
constexpr int32_t kHeadConnected = name_code("LHEA");
constexpr int32_t kTailConnected = name_code("LTAI");

constexpr int32_t kPipeType = name_code("PIPE");
constexpr int32_t kRestraintType = name_code("REST");
constexpr int32_t kTextType = name_code("TEXT");
constexpr int32_t kLoopType = name_code("LOOP");
constexpr int32_t kVertexType = name_code("VERT");
constexpr int32_t kFixingType = name_code("FIXING");

constexpr int32_t kCannotMove = 5;
constexpr int32_t kCannotRotate = 7;

using Transform = std::array<float, 12>;
// Identity rotation in the first nine reals and zero shift in the last three; taken as an owner's
// world transform it leaves a move unchanged.
constexpr Transform kUnit{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F};

// Access control stays off for the walks of one move and comes back as it
// was on every way out, a refusal or a failed put included.
class AccessControlOff {
public:
    AccessControlOff() : was_on_(DACOFF()) {}
    ~AccessControlOff() {
        // A guard made while access control is already off finds was_on_ false and leaves it off,
        // so an inner guard cannot switch it on early.
        if (was_on_) DACON();
    }
    // A copy would run the destructor a second time and could switch access control on while the
    // first guard is still in force.
    AccessControlOff(const AccessControlOff&) = delete;
    AccessControlOff& operator=(const AccessControlOff&) = delete;

private:
    bool was_on_;
};

// Tests for a position by trying to read one from the current element; the coordinates themselves
// are dropped.
bool has_position() {
    std::array<float, 3> position{};
    return ppoint_reads::three_reals(kPosition, position);
}

void turn_orientation(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
                      std::span<const float, 12> transform) {
    // The outcome of the put is not passed on. The error state is cleared so that a later test of
    // db_last_error, as in in_owner_frame, does not meet an error left from here.
    bool ok = false;
    ROTORI(attribute, element, type, transform.first<9>(), ok);
    db_clear_error();
}

// The ordinary move: orientation turned unless only translating, position
// moved.
void move_positioned(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 12> transform,
                     bool translate_only) {
    if (!translate_only) turn_orientation(kOrientation, element, type, transform);
    ROTPOS(kPosition, element, type, transform);
}

// The hierarchy below and including the current element may be changed in
// each attribute.
bool all_may_change(std::initializer_list<int32_t> attributes) {
    for (const int32_t attribute : attributes) {
        if (!BTSALL(attribute, true)) return false;
    }
    return true;
}

// Asks about the current element alone, unlike all_may_change, so the caller must stand on the
// element whose ends are to be moved.
bool element_may_change(std::initializer_list<int32_t> attributes) {
    for (const int32_t attribute : attributes) {
        if (!BTSELE(attribute, true)) return false;
    }
    return true;
}

// A component without a position of its own: itself by its kind, then every
// descendant, positioned ones moved whole and the others by their kind.
void move_unpositioned_component(std::span<const int32_t, 2> element, int32_t type,
                                 std::span<const float, 12> transform, bool translate_only) {
    // A pure translation turns nothing, so the right to change the orientation is asked for just
    // when there is a rotation.
    const bool may = translate_only ? all_may_change({kPosition, kStartPosition, kEndPosition})
                                    : all_may_change({kPosition, kStartPosition, kEndPosition, kOrientation});
    if (!may) return;
    // Made after the checks, which therefore still run with access control as the caller left it.
    const AccessControlOff off;
    // The false marks this element as the top of the move. STROT records its type then, and the
    // member calls below compare against that record, so this call has to come before the walk.
    STROT(element, type, transform, translate_only, false);
    // Returning false keeps the walk from going below a member: one with a position carries its
    // own descendants along, and moving them too would apply the transform twice. Returning true
    // goes on into a member without a position.
    walk_members([&](const ListedMember& member) {
        if (has_position()) {
            // A fixing that has a position is left where it is, and the walk does not enter it
            // either.
            if (member.type != kFixingType) move_positioned(member.element, member.type, transform, translate_only);
            return false;
        }
        STROT(member.element, member.type, transform, translate_only, true);
        return true;
    });
    // A section names the joints at its two ends by reference, so they are fetched here apart from
    // the walk. They are passed as members: a primary joint is then left alone by a translation
    // and has its offset turned, not shifted, by a rotation.
    if (type != kSectionType) return;
    for (const int32_t end : {kStartJoint, kEndJoint}) {
        ElementRef joint{};
        if (!read_reference(end, joint) || is_null_reference(joint)) continue;
        // Restores the section as current element at the end of each pass; without it the end
        // joint would be read from the start joint.
        const ppoint_reads::StackKeeper kept;
        if (!go_to_reference(joint)) continue;
        const int32_t joint_type = current_element_type();
        if (joint_type != kFixingType) STROT(joint, joint_type, transform, translate_only, true);
    }
}

// The branches or hangers of a pipe or restraint: every member's ends are
// checked before the first is moved.
void move_list_owner(std::span<const int32_t, 2> /*element*/, std::span<const float, 12> transform,
                     bool translate_only) {
    if (!(translate_only ? all_may_change({kPosition}) : all_may_change({kPosition, kOrientation}))) return;
    const ppoint_reads::StackKeeper kept;
    // Filled by a checking pass before anything is put. If the third of three branches refuses,
    // the first two have not been moved either.
    std::vector<ListedMember> members;
    for (const ListedMember& member : members_of()) {
        if (member.type == kTextType) continue;
        if (!go_to_reference(member.element)) continue;
        const bool may = translate_only
                             ? element_may_change({kHeadPosition, kTailPosition})
                             : element_may_change({kHeadPosition, kTailPosition, kHeadDirection, kTailDirection});
        if (!may) return;
        members.push_back(member);
    }
    const AccessControlOff off;
    for (const ListedMember& member : members) {
        // The checking pass has left another element current, and ROTBRA reads the ends from the
        // current element, so each member is made current again.
        if (go_to_reference(member.element)) {
            ROTBRA(member.element, member.type, kMoveBothEnds, transform, translate_only);
        }
    }
}

void move_loop(std::span<const float, 12> transform, bool translate_only) {
    if (!(translate_only ? all_may_change({kPosition}) : all_may_change({kPosition, kOrientation}))) return;
    const AccessControlOff off;
    const ppoint_reads::StackKeeper kept;
    for (const ListedMember& member : members_of()) {
        // Vertices have just their position moved. The full transform goes through ROTPOS, so a
        // rotation swings them round the frame's origin.
        if (member.type == kVertexType && go_to_reference(member.element)) {
            ROTPOS(kPosition, member.element, kVertexType, transform);
        }
    }
}

void move_head_and_tail(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
                        std::span<const float, 12> transform, bool translate_only) {
    // Both ends are checked whatever end_selector says: a move of the head alone is refused when
    // the tail position may not be changed.
    if (!all_may_change({kPosition}) || !element_may_change({kHeadPosition, kTailPosition})) return;
    if (!translate_only &&
        (!all_may_change({kOrientation}) || !element_may_change({kHeadDirection, kTailDirection}))) {
        return;
    }
    const AccessControlOff off;
    ROTBRA(element, type, end_selector, transform, translate_only);
}

// The world transforms of the owners met by one group move.
class OwnerFrames {
public:
    // The transform re-expressed in the frame of the current element's owner.
    Transform in_owner_frame(std::span<const float, 12> transform) {
        ElementRef owner{};
        DGETF(kOwner, owner);
        // Without a readable owner the transform is used as given, as if the owner's frame were
        // the world.
        if (db_last_error() != 0) {
            db_clear_error();
            return copy(transform);
        }
        // Worked out once per owner and then reused, so one OwnerFrames object must serve a single
        // transform: a second one would get the results of the first.
        auto [found, inserted] = frames_.try_emplace(owner);
        if (inserted) found->second = relative(owner, transform);
        return found->second;
    }

private:
    static Transform copy(std::span<const float, 12> transform) {
        Transform t{};
        std::ranges::copy(transform, t.begin());
        return t;
    }

    static Transform relative(const ElementRef& owner, std::span<const float, 12> transform) {
        Transform world = kUnit;
        {
            const ppoint_reads::StackKeeper kept;
            int32_t status = 0;
            if (go_to_reference(owner)) WSTRAM(world, status);
            db_clear_error();
            // Drops whatever a failed WSTRAM may have written; with the unit frame the result
            // equals the given transform.
            if (status != 0) world = kUnit;
        }
        Transform shifted{};
        // Builds inverse(world) * transform * world: a point in the owner's frame is taken to the
        // world, moved there and brought back. For an owner turned 90 degrees about Z, a world
        // shift of (1000, 0, 0) becomes (0, -1000, 0) in its frame.
        CONCAT(shifted, transform, world);
        Transform inverse = world;
        INTRAM(inverse);
        Transform result{};
        CONCAT(result, inverse, shifted);
        return result;
    }

    std::map<ElementRef, Transform> frames_;
};

// The move of the current element by its kind.
void move_current(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
                  std::span<const float, 12> transform, bool translate_only) {
    // The order of the tests decides. Components are settled first, by whether they have a
    // position; pipes, restraints, loops, hangers and branches are then taken by type before the
    // position is asked for, so a position of their own would not divert them.
    if (IFCOMP(type) > 0) {
        if (has_position()) return move_positioned(element, type, transform, translate_only);
        return move_unpositioned_component(element, type, transform, translate_only);
    }
    if (type == kPipeType || type == kRestraintType) return move_list_owner(element, transform, translate_only);
    if (type == kLoopType) return move_loop(transform, translate_only);
    if (type == kHangerType || type == kBranchType) {
        return move_head_and_tail(element, type, end_selector, transform, translate_only);
    }
    if (has_position()) return move_positioned(element, type, transform, translate_only);
    // Reached when no kind matched and no position can be read: the element is loaded as the
    // message's argument before ERROR uses it.
    MRSREF(1, element);
    ERROR(kPositioningModule, translate_only ? kCannotMove : kCannotRotate, true);
}

}  // namespace

// The walk makes each member current before the callback runs, which lets in_owner_frame find that
// member's owner. The members of a group may have different owners, so one local transform would
// not do for them all.
void ROTGRO(std::span<const int32_t, 2> group, int32_t /*type*/, std::span<const float, 12> transform,
            bool translate_only) {
    const ppoint_reads::StackKeeper kept;
    if (!go_to_reference(group)) return;
    OwnerFrames frames;
    // A group reached again through free members is not walked twice.
    std::set<ElementRef> entered{ElementRef{group[0], group[1]}};
    walk_members([&](const ListedMember& member) {
        // insert reports false for a group already in the set, which keeps the walk out of it. The
        // starting group is in the set from the outset, so a group that contains it does not lead
        // round in a circle.
        if (member.type == kGroupType) return entered.insert(member.element).second;
        const Transform local = frames.in_owner_frame(transform);
        ROTEL(member.element, member.type, kMoveBothEnds, local, translate_only);
        return false;
    });
}

// Moves at once when the element is already current, and otherwise goes to it and comes back
// afterwards. If it cannot be reached, nothing is moved.
void ROTEL(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
           std::span<const float, 12> transform, bool translate_only) {
    const ElementRef current = current_reference();
    if (current[0] == element[0] && current[1] == element[1]) {
        return move_current(element, type, end_selector, transform, translate_only);
    }
    const ppoint_reads::StackKeeper kept;
    if (go_to_reference(element)) move_current(element, type, end_selector, transform, translate_only);
}

// The element must already be current. Selector 0 passes through both blocks and on to the
// members, 1 does the head alone and 2 the tail alone.
void ROTBRA(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
            std::span<const float, 12> transform, bool translate_only) {
    bool ok = false;
    if (end_selector != kMoveTailEnd) {
        ROTPOS(kHeadPosition, element, type, transform);
        if (!translate_only) ROTDIR(kHeadDirection, element, type, transform);
        if (holds_logical(kHeadConnected)) BPUTL(kHeadConnected, -1, element, type, ok);
    }
    if (end_selector != kMoveHeadEnd) {
        ROTPOS(kTailPosition, element, type, transform);
        if (!translate_only) ROTDIR(kTailDirection, element, type, transform);
        if (holds_logical(kTailConnected)) BPUTL(kTailConnected, -1, element, type, ok);
    }
    // Moving one end leaves the members where they are; they follow only when the whole element
    // moves.
    if (end_selector == kMoveHeadEnd || end_selector == kMoveTailEnd) return;
    const ppoint_reads::StackKeeper kept;
    for (const ListedMember& member : members_of()) {
        if (!go_to_reference(member.element)) continue;
        ROTPOS(kPosition, member.element, member.type, transform);
        if (!translate_only) {
            turn_orientation(kOrientation, member.element, member.type, transform);
            // An attachment has a second set of axes besides its orientation, and both must turn
            // together.
            if (member.type == kAttachmentType) turn_orientation(kLocalAxes, member.element, member.type, transform);
        }
    }
}

}  // namespace krv
