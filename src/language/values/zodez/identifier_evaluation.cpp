// The evaluator of identifier blocks. It reads the items from the block's end
// back to word 3, moving the kernel's current element item by item; the
// modifiers read since the last OF make a group whose action runs at the next
// OF and at word 2. The current element and its navigation stack are saved
// first and come back after every failure and, unless the block navigates,
// after success too.
#include <array>
#include <bit>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/line_identifiers.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_search.h"
#include "geometry/backend/pline_points.h"
#include "language/values/pline_operands.h"
#include "language/values/element_identifiers.h"
#include "language/values/zodez/identifier_block.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
namespace item = identifier_item;
namespace failure = identifier_status;

constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kTubeLengthAttribute = name_code("MTLE");
constexpr int32_t kVisibleProperty = name_code("VISI");
constexpr int32_t kSystemNameTable = 8191;
constexpr int32_t kCommsNameTable = 8188;
constexpr int32_t kKernelNoSuchElement = 10;
constexpr int32_t kKernelNotOpen = 41;
constexpr int32_t kKernelEndOfList = 5;
// The value of word 2 that asks for the current element to stay on the result; a null result is
// then refused.
constexpr int32_t kNavigationMode = 1;
constexpr std::array<int32_t, 2> kNoFrame{};

// The modifiers read since the last OF.
struct Group {
    int32_t type = 0;
    // An action without a count, such as NEXT, takes the first match.
    int32_t count = 1;
    bool typed = false;
    bool counted = false;
    int32_t action = 0;     // 8 to 11
    bool member = false;
    int32_t tube_kind = 0;  // 12, 13, 20 or 21 of a tube group
    // Tells a group with modifiers from an empty one, for which run_group does nothing.
    bool any = false;
};

// The state carried from item to item. Once set, tube and null_result stay set for the rest of the
// block; the group is emptied whenever run_group runs.
struct Evaluation {
    IdentifierBlock block;
    bool tube = false;
    bool null_result = false;
    float tolerance = 0.0F;
    Group group;
};

// How a failed move to an element is reported.
enum class Unreachable { not_found, by_error, database };

// Makes the element current and turns a kernel error into a status, with the message arguments to
// match: the two reference words for 107, the kernel's error number for 150. The kernel error is
// cleared so that it cannot be taken for the failure of a later call.
int32_t reach(std::span<const int32_t, 2> reference, Unreachable report) {
    DGOTO(reference);
    const int32_t error = db_last_error();
    if (error == 0) return 0;
    db_clear_error();
    const bool not_found = report == Unreachable::not_found ||
                           (report == Unreachable::by_error && (error == kKernelNoSuchElement || error == kKernelNotOpen));
    // With by_error, kernel errors 10 and 41 count as not found, while another error is reported
    // as a database error.
    if (not_found) {
        MRSINT(1, reference[0]);
        MRSINT(2, reference[1]);
        return failure::kNotFound;
    }
    MRSINT(1, error);
    return failure::kDatabaseError;
}

bool at_component_owner(int32_t type) { return type == kBranchType || type == kHangerType; }

// Compares the current element with the type read earlier in the same group, so it must follow the
// move to the element. A group without a type accepts what was found.
int32_t check_type(const Group& group) {
    if (!group.typed) return 0;
    if (current_element_type() == group.type) return 0;
    MRSREF(1, current_reference());
    MRSHSH(1, group.type);
    return failure::kWrongType;
}

// A name looked up in the name tables of the system and comms databases,
// without its first character.
bool system_name(std::span<const int32_t> name, std::span<int32_t, 2> reference) {
    // Dropping the first character must leave something to look up, so a name of one word fails at
    // once.
    if (name.size() < 2) return false;
    const auto rest = name.subspan(1);
    for (const int32_t table : {kSystemNameTable, kCommsNameTable}) {
        DNTGTA(table, kNameAttribute, rest, static_cast<int32_t>(rest.size()), reference);
        const bool found = db_last_error() == 0 && !is_null_reference(reference);
        db_clear_error();
        if (found) return true;
    }
    return false;
}

// Looks the name up through MDENCO, which takes it as bytes. A failed lookup leaves no kernel
// error behind, so by_name can go on to the other tables.
bool mdb_name(std::span<const int32_t> name, std::span<int32_t, 2> reference) {
    MDENCO(bytes_of_words(name), reference);
    const bool found = db_last_error() == 0 && !is_null_reference(reference);
    db_clear_error();
    return found;
}

// The same name may exist in both places, so the order matters: the MDB comes first, unless the
// group's type is USER, when the system tables do.
int32_t by_name(Evaluation& e, std::span<const int32_t> name) {
    std::array<int32_t, 2> found{};
    const bool user = e.group.typed && e.group.type == kUserType;
    const bool known = user ? system_name(name, found) || mdb_name(name, found)
                            : mdb_name(name, found) || system_name(name, found);
    if (!known) {
        MRSNNM(1, name, static_cast<int32_t>(name.size()));
        return failure::kNameNotFound;
    }
    if (const int32_t status = reach(found, Unreachable::not_found); status != 0) return status;
    return check_type(e.group);
}

// Follows a reference attribute of the current element, or of its implied tube in tube mode. An
// index below 1 reads the first value.
int32_t by_attribute(Evaluation& e, int32_t qualifier, int32_t attribute, int32_t index) {
    const ElementRef here = current_reference();
    const int32_t type = e.tube ? kImpliedTubeType : current_element_type();
    std::array<int32_t, 2> found{};
    int32_t count = 0;
    int32_t status = 0;
    const int32_t at = index < 1 ? 1 : index;
    GATREF(here, type, attribute, at, at, qualifier, found, count, status);
    if (status != 0) {
        MRSHSH(1, attribute);
        return status;
    }
    // An unset or null reference is a valid result as long as no further item is read; read_item
    // refuses the next one.
    if (count < 1 || is_null_reference(found)) {
        e.null_result = true;
        return 0;
    }
    // A damaged file's reference is not followed: one that leads to no
    // element cannot be found, one to an element the attribute cannot hold
    // is a bad reference.
    switch (held_reference(found, attribute)) {
        case HeldReference::fits: break;
        case HeldReference::nowhere:
            MRSINT(1, found[0]);
            MRSINT(2, found[1]);
            return failure::kNotFound;
        case HeldReference::wrong_type:
            MRSINT(1, found[0]);
            MRSINT(2, found[1]);
            return failure::kBadReference;
    }
    return reach(found, Unreachable::by_error);
}

// Kind 35 moves to the point's element, kind 36 to its pline. A null reference there is no
// failure: the current element stays where it is and the status is 0.
int32_t by_pline(int32_t kind, std::span<const int32_t> operand) {
    std::array<int32_t, kPlineRequestWords> request{};
    int32_t status = 0;
    PLEVST(operand, request, status);
    if (status != 0) return status;
    PlinePoint point;
    pline_point_of(request, point, status);
    if (status != 0) return failure::kNoPlineOrClosest;
    const std::array<int32_t, 2>& element = kind == item::kPlineFirst ? point.element : point.pline;
    if (is_null_reference(element)) return 0;
    return reach(element, Unreachable::database);
}

int32_t by_line(Evaluation& e, int32_t kind, std::span<const int32_t> name) {
    constexpr std::size_t kLineNameMax = 20;
    // A longer name is cut from the front: of 25 words, the last 20 are looked up.
    if (name.size() > kLineNameMax) name = name.last(kLineNameMax);
    const ElementRef here = current_reference();
    std::array<int32_t, 2> found{};
    int32_t status = 0;
    GTLNID(here, e.tube ? kImpliedTubeType : current_element_type(), name, static_cast<int32_t>(name.size()),
           kind == item::kLineSecond, found, status);
    if (status != 0) {
        MRSNNM(1, name, static_cast<int32_t>(name.size()));
        return status;
    }
    if (is_null_reference(found)) {
        e.null_result = true;
        return 0;
    }
    return reach(found, Unreachable::not_found);
}

// HEAD and TAIL outside tube mode: the list position at the start or the end
// of the list that holds the element.
int32_t list_end(int32_t kind) {
    // A component is left with CRETUR first, because the position to set belongs to the list
    // around it.
    if (IPCOMP(current_element_type()) > 0) {
        int32_t returned = 0;
        CRETUR(returned);
        db_clear_error();
        if (returned != 0) return failure::kOwnerUnreachable;
    }
    const auto set = [kind] {
        if (kind == item::kTail) {
            MDAFTE();
        } else {
            MDBEFO();
        }
        const int32_t error = db_last_error();
        db_clear_error();
        return error;
    };
    // End of list, kernel error 5, means the position cannot be set at this level, so one more
    // CRETUR is made and the setting repeated once. Other errors of the setting are cleared and
    // pass as success.
    if (set() != kKernelEndOfList) return 0;
    int32_t returned = 0;
    CRETUR(returned);
    db_clear_error();
    if (returned != 0) return failure::kOwnerUnreachable;
    set();
    return 0;
}

// The start is passed in because the current element may have moved by the time a search fails;
// the message names where the search began.
int32_t nothing_found(std::span<const int32_t, 2> from) {
    MRSREF(1, from);
    return failure::kNothingFound;
}

// Moves to the element that carries the wanted tube, checks that the tube is long enough, and
// switches to tube mode. LEAVE and HEAD use the current position as it is; ARRIVE and TAIL step
// back one member first.
int32_t tube_group(Evaluation& e, const Group& group) {
    const int32_t type = current_element_type();
    const bool list_owner = at_component_owner(type);
    const bool head_or_tail = group.tube_kind == item::kHead || group.tube_kind == item::kTail;
    // HEAD and TAIL need a branch or hanger. ARRIVE and LEAVE also take an element that IPCOMP or
    // IHCOMP accepts; anything else gives 120.
    if ((head_or_tail && !list_owner) || (!list_owner && IPCOMP(type) <= 0 && IHCOMP(type) <= 0)) {
        MRSREF(1, current_reference());
        return failure::kNoTube;
    }
    if (group.tube_kind == item::kArrive || group.tube_kind == item::kTail) {
        // The tube before the element: the one after the member before it.
        if (!list_owner) {
            // Remembered before the move to the owner, as it is what the backward search in the
            // owner's list looks for. That search sets the position from which NATTA steps back.
            const ElementRef component = current_reference();
            std::array<int32_t, 2> owner{};
            if (!read_reference(kOwnerAttribute, owner)) return failure::kOwnerUnreachable;
            if (const int32_t status = reach(owner, Unreachable::database); status != 0) return status;
            DAFTER();
            DFINDF(kDbDirectionBackward, kOwnAttribute, component);
            const int32_t error = db_last_error();
            db_clear_error();
            if (error != 0) {
                MRSINT(1, error);
                return failure::kDatabaseError;
            }
            return_up();
        } else {
            // On a branch or hanger the position goes behind the last member, so the step back
            // below reaches the last one.
            DAFTER();
            db_clear_error();
        }
        // An error from this step is not reported here; the position it leaves is judged by the
        // length check that follows.
        NATTA(IDQPRV());
        db_clear_error();
    }
    const ElementRef tube = current_reference();
    std::array<float, 1> length{};
    int32_t count = 0;
    int32_t status = 0;
    GATREA(tube, kImpliedTubeType, kTubeLengthAttribute, 1, 1, 0, kNoFrame, 0, length, count, status);
    // A length equal to the tolerance passes: with tolerance 0.5, a tube of 0.5 is accepted and
    // one of 0.2 gives 121.
    if (status != 0 || count < 1 || length[0] < e.tolerance) {
        MRSREL(1, e.tolerance);
        return failure::kTubeTooShort;
    }
    e.tube = true;
    return 0;
}

// Searches the list from the current position for the match given by the group's count. The caller
// must have set that position, and passes the element it started from for the message.
int32_t find_in_owner(Evaluation& e, const Group& group, int32_t direction, std::span<const int32_t, 2> from) {
    bool found = false;
    const int32_t flags = e.tube ? 1 : 0;
    if (group.typed) {
        ELFDTY(group.type, direction, group.count, flags, found);
        // Finding an implied tube by type switches to tube mode, so that result reports the tube's
        // type and not that of the element carrying it.
        if (found && group.type == kImpliedTubeType) e.tube = true;
    } else {
        ELFIND(direction, group.count, flags, found);
    }
    db_clear_error();
    return found ? 0 : nothing_found(from);
}

// Carries out the modifiers gathered since the last OF. The cases are tried from the most specific
// to the least: tube, action, type with count, type alone, count alone. What remains, MEMBER with
// none of these, gives 117.
int32_t run_group(Evaluation& e) {
    const Group group = e.group;
    // Emptied before the action runs, so the items beyond the OF start a fresh group.
    e.group = Group{};
    if (!group.any) return 0;
    if (group.tube_kind != 0) return tube_group(e, group);
    // Taken before the climb, so that a search without a match names the element the group started
    // from.
    const ElementRef from = current_reference();
    int32_t status = 0;
    if (group.action != 0) {
        // Without MEMBER the search runs among the neighbours of the current element, so it climbs
        // to the list's owner first. With MEMBER the current element is itself the owner and no
        // climb is made.
        if (!group.member) {
            if (group.typed) {
                // In tube mode a branch or hanger is already the owner of the list, so going to
                // the list's beginning replaces the climb.
                IDUPNO(group.type, status);
            } else if (e.tube && at_component_owner(current_element_type())) {
                IDBEGL();
            } else {
                IDUP(status);
            }
            if (status != 0) return status;
        }
        return find_in_owner(e, group, navigation_direction(group.action), from);
    }
    // A type with a count is numbered from the start of the list: type T with count 3 climbs, goes
    // to the beginning and takes the third T going forward.
    if (group.typed && group.counted) {
        IDUPNO(group.type, status);
        if (status != 0) return status;
        IDBEGL();
        return find_in_owner(e, group, IDQNXT(), from);
    }
    // A type alone searches no list; the move and its status come from IDUN.
    if (group.typed) {
        IDUN(group.type, status);
        return status;
    }
    // A bare count numbers the members of the current element itself, so there is no climb before
    // the beginning of its list. In tube mode it is refused with 122.
    if (group.counted) {
        if (e.tube) return failure::kCountInTubeMode;
        IDBEGL();
        return find_in_owner(e, group, IDQNXT(), from);
    }
    return failure::kInvalidItem;
}

// Reads the item at p; answers its status and moves p before it.
int32_t read_item(Evaluation& e, int32_t& p) {
    const int32_t kind = e.block.at(p);
    const std::optional<std::span<const int32_t>> read = item_operands(e.block, p, kind);
    if (!read) return failure::kInvalidItem;
    const std::span<const int32_t> words = *read;
    if (tracing_items()) trace_item(p, kind, words);
    // Nothing can be applied to a null element, so an item read after one fails: 114 for an
    // attribute, 115 for another kind. Items are read backwards, so these are the ones stored
    // before the null.
    if (e.null_result) return kind == item::kAttribute ? failure::kAttributeOfNull : failure::kItemAfterNull;
    // Steps over the kind word and its operands: a name at 9 with three words and their count
    // takes p to 4. Done before the switch because the cases return directly, and it makes sure
    // that evaluate's loop ends.
    p -= 1 + static_cast<int32_t>(words.size());
    Group& group = e.group;
    // The operands of a counted item end with the count, which is not part of the name.
    const auto counted_part = [&words] { return words.first(words.size() - 1); };
    switch (kind) {
        case item::kReference: {
            const std::array<int32_t, 2> reference{words[0], words[1]};
            if (is_null_reference(reference)) {
                e.null_result = true;
                return 0;
            }
            if (const int32_t status = reach(reference, Unreachable::not_found); status != 0) return status;
            return check_type(group);
        }
        case item::kName: return by_name(e, counted_part());
        case item::kAttribute: {
            // Four words mean qualifier, marker, attribute and index; two mean attribute and
            // index, read with qualifier 0.
            const bool qualified = words.size() == 4;
            return by_attribute(e, qualified ? words[0] : 0, words[words.size() - 2], words[words.size() - 1]);
        }
        case item::kCurrent: return 0;
        // Goes up one level, except in tube mode on a branch or hanger, which already owns the
        // tube.
        case item::kEnd: {
            if (e.tube && at_component_owner(current_element_type())) return 0;
            int32_t status = 0;
            IDUP(status);
            return status;
        }
        case item::kPlineFirst:
        case item::kPlineSecond: return by_pline(kind, counted_part());
        case item::kLine:
        case item::kLineSecond: return by_line(e, kind, counted_part());
        // Modifiers are noted here and take effect in run_group. A modifier repeated within one
        // group replaces the earlier value.
        case item::kType:
            group.type = words[0];
            group.typed = true;
            group.any = true;
            return 0;
        case item::kCount:
            group.count = words[0];
            group.counted = true;
            group.any = true;
            return 0;
        case item::kLast:
        case item::kFirst:
        case item::kPrevious:
        case item::kNext:
            group.action = kind;
            group.any = true;
            return 0;
        case item::kMember:
            group.member = true;
            group.any = true;
            return 0;
        // Acts at once and does not count as a modifier, so a block with TUBE alone leaves an
        // empty group.
        case item::kTube:
            e.tube = true;
            return 0;
        case item::kTail:
        case item::kHead:
            // Outside tube mode HEAD and TAIL move the list position at once; in tube mode they
            // wait for the group to run. TUBE therefore changes their meaning only if it was read
            // before them, that is, stored after them.
            if (!e.tube) return list_end(kind);
            group.tube_kind = kind;
            group.any = true;
            return 0;
        case item::kArrive:
        case item::kLeave:
            group.tube_kind = kind;
            group.any = true;
            return 0;
        case item::kOf: return run_group(e);
        default: return failure::kInvalidItem;
    }
}

// The module lets every element type through while trace flag 8 is set, as
// it does for the types its scanner accepts.
bool every_type_allowed() { return trace_flag<kNumberingValuesFlag>() != 0; }

// Turns the final position into the caller's reference and type. Reference and type are written on
// success alone, except that a null result sets the type to NULL and leaves the zero reference set
// by IDEVSF.
int32_t result(Evaluation& e, int32_t mode, std::span<int32_t, 2> reference, int32_t& type) {
    if (e.null_result) {
        if (mode == kNavigationMode) return failure::kNullNotAllowed;
        type = kNullResultType;
        return 0;
    }
    const ElementRef here = current_reference();
    // In tube mode the reference is that of the element carrying the tube, and the type alone
    // tells that the tube is meant.
    int32_t found_type = kImpliedTubeType;
    if (!e.tube && !read_integer(kTypeWordAttribute, found_type)) found_type = 0;
    bool visible = false;
    int32_t status = 0;
    ATNLOG(found_type, kVisibleProperty, visible, status);
    // A type whose visibility cannot be read is refused like an invisible one.
    if ((status != 0 || !visible) && !every_type_allowed()) {
        MRSINT(1, here[0]);
        MRSINT(2, here[1]);
        return failure::kTypeNotAllowed;
    }
    reference[0] = here[0];
    reference[1] = here[1];
    type = found_type;
    return 0;
}

// The length must have been checked already, as at() does not test its position. A block of length
// 2 has no items and gives the current element.
int32_t evaluate(std::span<const int32_t> words, bool tube, int32_t length, std::span<int32_t, 2> reference,
                 int32_t& type) {
    Evaluation e{IdentifierBlock(words), tube, false, GETTOL(), Group{}};
    for (int32_t p = length; p > 2;) {
        if (const int32_t status = read_item(e, p); status != 0) return status;
    }
    // The group stored first in the block has no OF before it, so it is run here.
    if (const int32_t status = run_group(e); status != 0) return status;
    return result(e, e.block.at(2), reference, type);
}

}  // namespace

// Puts a bracket around the evaluation: position saved, block evaluated, position dropped or
// restored. A block without a valid length is refused before anything is saved.
void IDEVSF(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status) {
    const Trace trace("zodez/IDEVSF");
    reference[0] = 0;
    reference[1] = 0;
    type = 0;
    status = 0;
    const IdentifierBlock words(block);
    const std::optional<int32_t> length = words.length();
    if (!length) {
        status = failure::kInvalidItem;
        return;
    }
    int32_t saved = 0;
    DSAVE(saved);
    // Without a saved position nothing has moved yet and there is nothing to restore, so this
    // returns directly.
    if (const int32_t error = db_last_error(); error != 0) {
        db_clear_error();
        MRSINT(1, error);
        status = failure::kDatabaseError;
        return;
    }
    // The CLOSEST marker is the last word of its block, and that block is read forwards by its own
    // reader; read_item would refuse the marker.
    if (words.at(*length) == identifier_item::kClosest) {
        IDEVGN(block, tube, reference, type, status);
    } else {
        status = evaluate(block, tube, *length, reference, type);
    }
    db_clear_error();
    // Exactly one of the two calls follows a successful DSAVE: DDEST drops the saved position when
    // a navigation succeeded, DRESTO goes back to it otherwise.
    if (status == 0 && words.at(2) == kNavigationMode) {
        DDEST(saved);
    } else {
        DRESTO(saved);
    }
    db_clear_error();
    // A failed call gives back zeros, whatever the evaluation had written.
    if (status != 0) {
        reference[0] = 0;
        reference[1] = 0;
        type = 0;
    }
}

// Like IDEVSF, but with the type replaced by the one DGETEL gives under the hard type setting. The
// NULL type of a null result is kept as it is.
void IDEVS2(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status) {
    const Trace trace("zodez/IDEVS2");
    IDEVSF(block, tube, reference, type, status);
    if (status != 0 || type == kNullResultType) return;
    int32_t element_type = 0;
    DGETEL(type, kDbSettingHardType, element_type);
    // A failed conversion is not an error of the identifier: the type from IDEVSF stays and the
    // status remains 0.
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    type = element_type;
}

// Takes the tube flag from the process-wide library record, so its result depends on that flag as
// it stands at the call.
void IDEVST(std::span<const int32_t> block, std::span<int32_t, 2> reference, int32_t& type, int32_t& status) {
    const Trace trace("zodez/IDEVST");
    IDEVS2(block, identifier_library().tube, reference, type, status);
}

}  // namespace krv
