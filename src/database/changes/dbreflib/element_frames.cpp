// Transforms of an element's frame into its owner's, the world's and another
// element's, composed level by level up the owner chain.
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/dbreflib/frame_roles.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/control/attribute_put_notice.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/reference_table.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using frame_reads::Matrix;
using frame_reads::Transform;
using frame_reads::Vector;
namespace roles = frame_roles;

bool plain_positioned(int32_t type) { return IFCOMP(type) > 0; }

void set_identity(std::span<float, 12> transform) {
    const Transform unit = frame_reads::identity_transform();
    std::copy(unit.begin(), unit.end(), transform.begin());
}

// level after t, in place.
void compose(Transform& t, const Transform& level) {
    Transform result{};
    CONCAT(result, level, t);
    t = result;
}

void set_rotation(Transform& t, std::span<const float, 9> rotation) {
    std::copy(rotation.begin(), rotation.end(), t.begin());
}

void set_shift(Transform& t, std::span<const float, 3> shift) { std::copy(shift.begin(), shift.end(), t.begin() + 9); }

// The level of an element whose place is derived from p-lines: the derived
// shift and orientation, each falling back to the stored ones.
Transform derived_level(std::span<const int32_t, 2> element, int32_t type) {
    Transform level{};
    GETRAM(level);
    Vector shift{};
    int32_t status = 0;
    DERPOS(element, type, shift, status);
    if (status != 0) return level;
    set_shift(level, shift);
    Matrix rotation{};
    DERORI(element, type, rotation, status);
    if (status == 0) set_rotation(level, rotation);
    return level;
}

// An element of the pass-through type owned by the pass-through owner lies
// in the frame of its owner's owner: the owner is made current so that the
// walk goes on above it. Otherwise the element stays current.
void pass_through(int32_t type) {
    if (type != roles::kPassThrough) return;
    const ElementRef self = current_reference();
    if (!frame_reads::go_to_owner()) return;
    if (current_element_type() != roles::kPassThroughOwner) go_to_reference(self);
}

// Keeps the caller's stack from the first step that may move the current
// element: a world frame read from the current element and kept levels
// moves nothing and keeps no stack. Without a place for the guard the
// caller keeps the stack itself.
class StackKeptOnMove {
public:
    StackKeptOnMove() = default;
    explicit StackKeptOnMove(std::optional<DB_StackGuard>& keep) : keep_(&keep) {}
    void operator()() const {
        if (keep_ != nullptr && !*keep_) keep_->emplace();
    }

private:
    std::optional<DB_StackGuard>* keep_ = nullptr;
};

// The element whose frame the current element's world frame starts from:
// itself (then current), or the element that a reference-positioned type
// names.
// The caller may give the current element's reference and type it has just
// read, which are not read again.
struct KnownCurrent {
    ElementRef reference{};
    int32_t type = 0;
};

bool start_element(ElementRef& start, bool& current, const StackKeptOnMove& moving,
                   const std::optional<KnownCurrent>& known) {
    start = known ? known->reference : current_reference();
    const int32_t type = known ? known->type : current_element_type();
    current = !roles::one_of(roles::kReferencePositioned, type);
    if (current) return !is_null_reference(start);
    moving();
    std::array<int32_t, 2> named{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(start, type, roles::kPlacingReference, 1, 1, roles::kBranch, named, count, status);
    db_clear_error();
    if (status != 0 || count < 1 || is_null_reference(named)) return false;
    start = named;
    return true;
}

bool top_type(int32_t type) { return type == roles::kWorld || roles::is(roles::kSecondTop, type); }


constexpr int32_t kNoLevel = -1;

int64_t level_key(std::span<const int32_t, 2> element) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(element[0])) << 32) |
                                static_cast<uint32_t>(element[1]));
}

// The levels of the owner chains climbed since the databases last changed:
// an element's type, its local transform and the owner the climb goes on
// to, each read once for the many elements drawn under one owner. Only the
// levels whose transform is the element's own are kept; a derived level
// reads its neighbours afresh. The composition is the uncached one, level by
// level in the same order, so the world frames agree to the bit.
struct KeptLevel {
    int32_t type = 0;
    bool top = false;
    Transform level{};
    ElementRef owner{};
    // Read from the element's own position and orientation alone (or its
    // type's), not from a neighbour, a p-line or a getter that may read one.
    bool own = true;
    // A put changed the element since: read again, into the same place.
    bool dropped = false;
    // The owner's kept level once a climb has found it: the many elements
    // under one owner climb the rest of the chain without looking each level
    // up again. The levels are emptied all at once, and a level dropped alone
    // keeps its place, so a link never outlives the element it names.
    int32_t owner_level = kNoLevel;
};

// The levels in the order they were read, found by element through the
// index: a change the kernel does not explain empties them, so neither
// gives its room back nor allocates for each level kept again. A put of
// one element's attributes, which the kernel tells (attribute_put_notice.h),
// drops that element's level and those read from more than their own
// element's words: the world frames of the element and of what lies under
// it are composed afresh from the level read again, those of the rest stand.
struct FrameMemo {
    bool on = true;
    // Tests alone: every change empties the levels, as before the notices.
    bool notices = true;
    uint64_t changes = 0;
    uint32_t dictionary_generation = 0;
    std::vector<KeptLevel> levels;
    ReferenceTable level_index;
    std::unordered_map<int32_t, Matrix> unheld_rotations;
    // The places of the levels kept that read more than their element's own
    // words: any put may change them, so each notice drops them all.
    std::vector<int32_t> foreign_levels;
    // Levels read from the databases while the memo stood, for tests.
    uint64_t levels_read = 0;

    // The element's kept level, if any.
    int32_t find(std::span<const int32_t, 2> element) const {
        const int32_t at = place(element);
        return at != kNoLevel && !levels[static_cast<std::size_t>(at)].dropped ? at : kNoLevel;
    }
    // The level a link names, unless it was dropped.
    int32_t standing(int32_t at) const {
        return at != kNoLevel && !levels[static_cast<std::size_t>(at)].dropped ? at : kNoLevel;
    }
    // Keeps the level of an element just found with none kept; a dropped
    // level is read again into its place, so links to it stay good.
    int32_t keep(std::span<const int32_t, 2> element, const KeptLevel& level) {
        int32_t at = place(element);
        if (at != kNoLevel) {
            levels[static_cast<std::size_t>(at)] = level;
        } else {
            at = static_cast<int32_t>(levels.size());
            levels.push_back(level);
            level_index.insert_absent(level_key(element), at);
        }
        if (!level.own) foreign_levels.push_back(at);
        return at;
    }
    void clear() {
        levels.clear();
        level_index.clear();
        unheld_rotations.clear();
        foreign_levels.clear();
    }

private:
    int32_t place(std::span<const int32_t, 2> element) const {
        const int32_t* kept = level_index.find(level_key(element));
        return kept != nullptr ? *kept : kNoLevel;
    }
};

FrameMemo& frame_memo() {
    static FrameMemo memo;
    return memo;
}

// What a put of one element's attributes leaves of the levels: the memo
// stays good for the total after it when it was good just before it, with
// the element's level and every level that read more than its own
// element's words dropped.
void frame_memo_heard_put(std::span<const int32_t, 2> element, uint64_t before, uint64_t after) {
    FrameMemo& memo = frame_memo();
    if (!memo.on || !memo.notices || memo.changes != before) return;
    if (memo.dictionary_generation != attlib_memo_view().generation) return;
    if (const int32_t at = memo.find(element); at != kNoLevel) memo.levels[static_cast<std::size_t>(at)].dropped = true;
    for (const int32_t at : memo.foreign_levels) memo.levels[static_cast<std::size_t>(at)].dropped = true;
    memo.foreign_levels.clear();
    memo.unheld_rotations.clear();
    memo.changes = after;
}

// The memo when it may be read, emptied first when the databases or the
// dictionary moved since it was filled; null while it stands aside.
FrameMemo* usable_frame_memo() {
    static const bool listening = [] {
        db_listen_to_attribute_puts(frame_memo_heard_put);
        return true;
    }();
    (void)listening;
    FrameMemo& memo = frame_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    const uint64_t changes = db_change_total();
    const uint32_t generation = attlib_memo_view().generation;
    if (changes != memo.changes || generation != memo.dictionary_generation) {
        memo.clear();
        memo.changes = changes;
        memo.dictionary_generation = generation;
    }
    return &memo;
}

// The memo a world frame being composed found usable (or none), handed down
// to its levels' reads; nothing they read changes the databases, so it stays
// what usable_frame_memo would give. A lone level's read asks for it only
// when it needs it.
class MemoAtHand {
public:
    MemoAtHand() = default;
    explicit MemoAtHand(FrameMemo* memo) : known_(true), memo_(memo) {}
    FrameMemo* get() const { return known_ ? memo_ : usable_frame_memo(); }

private:
    bool known_ = false;
    FrameMemo* memo_ = nullptr;
};

// The orientation the typed getters give an element whose orientation holds
// no values: they answer it from the element's type alone (the stored reader
// turns the zero angles by the unit transform), so within one state of the
// databases the first element of a type asks them and the others take their
// answer. Only answers given without a failure are kept, as a failure leaves
// the getters' message inserts behind.
Matrix unheld_rotation(int32_t type, const StackKeptOnMove& moving, const MemoAtHand& at_hand) {
    FrameMemo* memo = at_hand.get();
    Matrix rotation{};
    int32_t status = 0;
    if (memo == nullptr) {
        moving();
        GTDORI(roles::kOrientation, rotation, status);
        return rotation;
    }
    const auto kept = memo->unheld_rotations.find(type);
    if (kept != memo->unheld_rotations.end()) return kept->second;
    moving();
    GTDORI(roles::kOrientation, rotation, status);
    if (status == 0) memo->unheld_rotations.emplace(type, rotation);
    return rotation;
}

// A position or orientation that the element holds is what the typed getters
// would answer for it; they are asked only for what it does not hold, which
// may be a pseudo attribute.
bool stored_or_getter_rotation(Transform& t, int32_t type, const StackKeptOnMove& moving, const MemoAtHand& memo) {
    Vector angles{};
    int32_t count = 3;
    DGETRA(roles::kOrientation, angles, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    Matrix rotation{};
    const bool own = read && (count == 3 || count == 0);
    if (read && count == 3) {
        GTORI1(rotation, angles);
    } else if (read && count == 0) {
        rotation = unheld_rotation(type, moving, memo);
    } else {
        moving();
        int32_t status = 0;
        GTDORI(roles::kOrientation, rotation, status);
    }
    set_rotation(t, rotation);
    return own;
}

// True when the shift came from the element's own words: its position, or
// a position it holds with no values, for which the getters find none.
bool stored_or_getter_shift(std::span<const int32_t, 2> self, int32_t type, Vector& shift,
                            const StackKeptOnMove& moving) {
    shift = {0.0F, 0.0F, 0.0F};
    int32_t count = 3;
    DGETRA(roles::kPosition, shift, count);
    const bool held = db_last_error() == 0;
    db_clear_error();
    if (held && count == 3) return true;
    shift = {0.0F, 0.0F, 0.0F};
    moving();
    int32_t status = 0;
    GATPS1(self, type, roles::kPosition, shift, status);
    if (status != 0) shift = {0.0F, 0.0F, 0.0F};
    return held && count == 0 && status != 0;
}

// The local transform of the current element, of that type and reference,
// and whether the type is plainly positioned; own, when given, tells whether
// it was read from the element's own words (or its type's) alone.
Transform local_transform(int32_t type, std::span<const int32_t, 2> self, bool plain, const MemoAtHand& memo,
                          const StackKeptOnMove& moving = {}, bool* own = nullptr) {
    bool own_words = true;
    Transform t = frame_reads::identity_transform();
    Vector shift{};
    if (plain || roles::one_of(roles::kPlineData, type)) moving();
    if (plain) {
        Matrix rotation{};
        int32_t status = 0;
        GETORI(roles::kOrientation, rotation, status);
        set_rotation(t, rotation);
        frame_reads::three_reals(roles::kPosition, shift);
        if (type == roles::kFlat || (type == roles::kFlatWhenPanelled && frame_reads::owner_type() == roles::kPanel)) {
            shift[2] = 0.0F;
        }
    } else if (roles::one_of(roles::kPlineData, type)) {
        Matrix rotation = frame_reads::identity_matrix();
        int32_t status = 0;
        Vector y{};
        Vector z{};
        std::array<int32_t, 2> used{};
        float along = 0.0F;
        PIPLDP(self, shift, rotation, y, z, used, along, status);
        own_words = false;
        if (status != 0) {
            shift = {0.0F, 0.0F, 0.0F};
            rotation = frame_reads::identity_matrix();
        }
        set_rotation(t, rotation);
    } else {
        own_words = stored_or_getter_rotation(t, type, moving, memo);
        own_words = stored_or_getter_shift(self, type, shift, moving) && own_words;
    }
    db_clear_error();
    set_shift(t, shift);
    if (own != nullptr) *own = own_words;
    return t;
}

// The world transform of the current element, which it leaves anywhere on
// the owner chain: the callers keep the stack, or have it kept from the
// first move.
bool world_transform(Transform& world, FrameMemo* memo, const StackKeptOnMove& moving = {},
                     const std::optional<KnownCurrent>& known = std::nullopt) {
    world = frame_reads::identity_transform();
    ElementRef p{};
    bool start_current = false;
    if (!start_element(p, start_current, moving, known)) return false;
    // Going again to the element already current reads nothing new, nor
    // does reading again the type already known.
    bool at_p = start_current && memo != nullptr;
    std::optional<int32_t> type_at_p;
    if (at_p && known) type_at_p = known->type;
    Transform t = frame_reads::identity_transform();
    bool derived = false;
    // The kept level just composed, whose owner p is.
    int32_t below = kNoLevel;
    for (int32_t level = 0;; ++level) {
        if (level == kMaxOwnerSteps) {
            db_clear_error();
            return false;
        }
        if (memo != nullptr) {
            int32_t found =
                below != kNoLevel ? memo->standing(memo->levels[static_cast<std::size_t>(below)].owner_level) : kNoLevel;
            if (found == kNoLevel) {
                found = memo->find(p);
                if (found != kNoLevel && below != kNoLevel) {
                    memo->levels[static_cast<std::size_t>(below)].owner_level = found;
                }
            }
            if (found != kNoLevel) {
                const KeptLevel& kept = memo->levels[static_cast<std::size_t>(found)];
                if (kept.top) break;
                compose(t, kept.level);
                if (kept.type != roles::kLineOwner) derived = false;
                p = kept.owner;
                below = found;
                at_p = false;
                type_at_p.reset();
                continue;
            }
        }
        below = kNoLevel;
        if (memo != nullptr) ++memo->levels_read;
        if (!at_p) moving();
        if (!at_p && !go_to_reference(p)) {
            db_clear_error();
            return false;
        }
        at_p = false;
        const int32_t type = type_at_p ? *type_at_p : current_element_type();
        type_at_p.reset();
        if (top_type(type)) {
            if (memo != nullptr) memo->keep(p, KeptLevel{type, true, {}, {}});
            break;
        }
        const bool plain = plain_positioned(type);
        if (plain && type != roles::kPanel) {
            if (!derived) {
                moving();
                compose(t, derived_level(p, type));
                pass_through(type);
            }
            derived = true;
            p = current_owner();
        } else {
            bool own = true;
            const Transform local = local_transform(type, p, plain, MemoAtHand(memo), moving, &own);
            compose(t, local);
            if (type != roles::kLineOwner) derived = false;
            const ElementRef self = p;
            p = current_owner();
            if (memo != nullptr) below = memo->keep(self, KeptLevel{type, false, local, p, own});
        }
    }
    db_clear_error();
    world = t;
    return true;
}

}  // namespace

void set_frame_memo_notices(bool on) {
    frame_memo().notices = on;
    frame_memo().clear();
}

uint64_t frame_levels_read() { return frame_memo().levels_read; }

void set_frame_memos(bool on) {
    frame_memo().on = on;
    frame_memo().clear();
    set_owner_step_memos(on);
    set_owner_type_memos(on);
}

bool frame_memos_kept() { return frame_memo().on && !db_memos_hidden_by_trace(); }

void GETRAM(std::span<float, 12> transform) {
    const Trace trace("dbreflib/GETRAM");
    const int32_t type = current_element_type();
    const Transform t = local_transform(type, current_reference(), plain_positioned(type), MemoAtHand());
    std::copy(t.begin(), t.end(), transform.begin());
}

namespace {

void world_frame(std::span<float, 12> transform, int32_t& status, const std::optional<KnownCurrent>& known) {
    const Trace trace("dbreflib/WSTRAM");
    std::optional<DB_StackGuard> keep;
    // While the levels are not kept every read may move: the stack is kept
    // from the start, as before.
    FrameMemo* memo = usable_frame_memo();
    if (memo == nullptr) keep.emplace();
    Transform world{};
    status = world_transform(world, memo, StackKeptOnMove(keep), known) ? 0 : kFrameUnreachable;
    std::copy(world.begin(), world.end(), transform.begin());
}

}  // namespace

void WSTRAM(std::span<float, 12> transform, int32_t& status) { world_frame(transform, status, std::nullopt); }

void world_frame_of_current(std::span<const int32_t, 2> self, int32_t type, std::span<float, 12> transform,
                            int32_t& status) {
    world_frame(transform, status, KnownCurrent{{self[0], self[1]}, type});
}

void CSTRAM(std::span<float, 12> transform, std::span<const int32_t, 2> a, std::span<const int32_t, 2> b,
            int32_t& status) {
    const Trace trace("dbreflib/CSTRAM");
    set_identity(transform);
    status = 0;
    if (a[0] == b[0] && a[1] == b[1]) return;
    const DB_StackGuard keep;
    Transform from_b{};
    Transform from_a{};
    const bool both = go_to_reference(b) && world_transform(from_b, usable_frame_memo()) && go_to_reference(a) &&
                      world_transform(from_a, usable_frame_memo());
    db_clear_error();
    if (!both) {
        status = kFrameUnreachable;
        return;
    }
    INTRAM(from_a);
    CONCAT(transform, from_a, from_b);
}

void LVTRAM(int32_t levels, std::span<float, 12> transform) {
    const Trace trace("dbreflib/LVTRAM");
    Transform t{};
    GETRAM(t);
    if (levels > 1) {
        const DB_StackGuard keep;
        const int32_t steps = std::min(levels - 1, kMaxOwnerSteps);
        for (int32_t step = 0; step < steps && frame_reads::go_to_owner(); ++step) {
            Transform local{};
            GETRAM(local);
            compose(t, local);
        }
    }
    db_clear_error();
    std::copy(t.begin(), t.end(), transform.begin());
}

void WOTRAM(std::span<float, 12> transform, int32_t& status) {
    const Trace trace("dbreflib/WOTRAM");
    const DB_StackGuard keep;
    set_identity(transform);
    status = 0;
    Transform t = frame_reads::identity_transform();
    bool above_line_owner = false;
    for (int32_t level = 0;; ++level) {
        if (level == kMaxOwnerSteps) {
            status = kFrameUnreachable;
            break;
        }
        const int32_t type = current_element_type();
        if (type == roles::kWorld) break;
        const bool line_owner = type == roles::kLineOwner;
        if (above_line_owner) {
            compose(t, derived_level(current_reference(), type));
            pass_through(type);
        } else {
            Transform local{};
            GETRAM(local);
            compose(t, local);
        }
        above_line_owner = line_owner;
        if (!frame_reads::go_to_owner()) {
            status = kFrameUnreachable;
            break;
        }
    }
    db_clear_error();
    if (status == 0) std::copy(t.begin(), t.end(), transform.begin());
}

void GPFSTR(std::span<float, 12> transform, int32_t& status) {
    const Trace trace("dbreflib/GPFSTR");
    set_identity(transform);
    const ElementRef self = current_reference();
    CLIMBM(roles::kFrameOwners, static_cast<int32_t>(roles::kFrameOwners.size()), status);
    if (status != 0) return;
    const ElementRef owner = current_reference();
    CSTRAM(transform, owner, self, status);
    go_to_reference(self);
}

void PINORI(std::span<float, 3> point_out, std::span<float, 3> direction_out, std::span<const float, 3> point,
            std::span<const float, 3> direction) {
    const Trace trace("dbreflib/PINORI");
    Transform world{};
    int32_t status = 0;
    const int32_t type = current_element_type();
    if (plain_positioned(type) && type != roles::kPanel) {
        const DB_StackGuard keep;
        CLIMBA(roles::kPosition, status);
        WSTRAM(world, status);
    } else {
        WSTRAM(world, status);
    }
    TRAVCI(point_out, world, point);
    MVMLTI(direction_out, std::span<const float, 12>(world).first<9>(), direction);
}

}  // namespace krv
