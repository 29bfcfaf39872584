// The part number of a bolt set: the bolt part number of the set's number
// on the flange (or branch) that carries the joint's bolts, added to the
// item number times a million.
#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"

#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/detail_command.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The name code under which BLTPAR reads the part numbers; BLTPTN also passes it on as an insert
// of its failure messages.
constexpr int32_t kBoltPartNumbers = name_code("PTNB");
constexpr int32_t kMostBoltParts = 20;
constexpr int32_t kBoltPartFactor = 1000000;
constexpr int32_t kPartListOption = 24;
constexpr int32_t kMostMembersTried = 100000;

// The tens digit of the option switches the part numbers on: 10 or 112 gives 1 and does, 5 or 102
// gives 0 and does not. A bolt run goes without them whatever the option says.
bool bolt_part_numbers_on() {
    return (ISOOPT().IOPT[kPartListOption] / 10) % 10 != 0 && !is_true_word(iso_shared().boltRun);
}

// Leaves the walk standing on the element. An element that cannot be reached gives an empty
// reference, and the error is cleared so that a failed owner read does not reach later database
// calls.
IsoReference owner_of(const IsoReference& element) {
    if (!walk_go_to(element)) return {};
    const IsoReference owner = current_owner();
    db_clear_error();
    return owner;
}

// The number found, or the message that says why there is none.
struct PartSearch {
    int32_t number = 0;
    IsoReference carrier{};
    int32_t message = 0;
};

PartSearch number_of(const IsoReference& element) {
    PartSearch search;
    // Set before the move, so that message 608 can still name the element that could not be
    // reached.
    search.carrier = element;
    if (!walk_go_to(element)) {
        search.message = 608;
        return search;
    }
    search.number = BLTPAR(UQTNUM());
    return search;
}

std::string element_text(const IsoReference& element) {
    std::string name;
    bool named = false;
    DNAMER(element, false, false, name, named);
    return name;
}

// First member counts as a forward move like next member; whatever else comes in is taken as
// backward, so its opposite is next member.
int32_t step_against(int32_t move) {
    return move == walk_names::kNextMember || move == walk_names::kFirstMember ? walk_names::kPreviousMember
                                                                               : walk_names::kNextMember;
}

int32_t step_along(int32_t move) {
    return move == walk_names::kNextMember || move == walk_names::kFirstMember ? walk_names::kNextMember
                                                                               : walk_names::kPreviousMember;
}

// The part number of the current element, traced as it is tried.
int32_t tried_number() {
    const int32_t number = BLTPAR(UQTNUM());
    if (walk_debugging()) {
        walk_debug("Bolt part number " + std::to_string(number) + " found on component " +
                   element_text(walk_own_reference()));
    }
    return number;
}

// A spool's joint takes the part number of any member between its flanges:
// the spooling may have numbered whichever of them it met first.
PartSearch spool_search(int32_t move, int32_t connected_move, bool offline) {
    const IsoWalkWords& walk = iso_walk();
    const bool from_mating = offline || connected_move == 0;
    const IsoReference start = from_mating ? walk.boltFlange2 : walk.boltFlange1;
    const IsoReference stop = from_mating ? walk.boltFlange1 : walk.boltFlange2;
    const int32_t step = from_mating ? step_against(move) : step_along(move);
    if (!walk_go_to(start)) return {};
    bool stopped = false;
    // The guard bounds the walk should the members not lead to the stop flange or to an end.
    for (int32_t guard = 0; guard < kMostMembersTried; ++guard) {
        const int32_t number = tried_number();
        if (number > 0) return {number, walk_own_reference(), 0};
        // Compared after the number is tried, so the stop flange itself also has its chance to
        // carry the number.
        if (walk_own_reference() == stop) {
            stopped = true;
            break;
        }
        if (!walk_step(step)) break;
    }
    // Having reached the stop flange, the walk has tried all members between the two, and there is
    // no second stretch to search.
    if (stopped || connected_move == 0 || !walk_go_to(walk.boltFlange2)) return {};
    // The mating flange lies in the connected branch: its members back to
    // the branch end are tried too.
    const int32_t back = step_against(connected_move);
    for (int32_t guard = 0; guard < kMostMembersTried && walk_step(back); ++guard) {
        const int32_t number = tried_number();
        if (number > 0) return {number, walk_own_reference(), 0};
    }
    return {};
}

// Picks the elements to ask from the direction of the move. Message 611 ends the search at a
// branch end that the walk direction rules out, and 612 when the branch of flange 2 is not in the
// run; neither asks flange 2 for a number.
PartSearch regular_search(int32_t move, int32_t connected_move, bool offline) {
    const IsoWalkWords& walk = iso_walk();
    const bool next = !offline && (move == walk_names::kNextMember || move == walk_names::kFirstMember);
    if (next) {
        if (walking_backward() && is_true_word(walk.endOfBranch)) return {0, {}, 611};
        PartSearch search = number_of(walk.boltFlange1);
        // Flange 1 comes first on a forward move. Flange 2 is a fallback for a connected branch
        // entered by previous member, and its result then replaces that of flange 1, message
        // included.
        if (search.number == 0 && connected_move == walk_names::kPreviousMember) {
            if (!branch_in_run(owner_of(walk.boltFlange2))) return {0, {}, 612};
            search = number_of(walk.boltFlange2);
        }
        return search;
    }
    if (!offline && !walking_backward() && is_true_word(walk.endOfBranch)) return {0, {}, 611};
    const IsoReference mating_owner = owner_of(walk.boltFlange2);
    if (offline) {
        if (!branch_in_run(mating_owner)) return {0, {}, 612};
        return number_of(walk.boltFlange2);
    }
    // With both flanges under one owner, flange 2 carries the number. Across two branches the
    // order is the bolt branch, then flange 2, then the owner of flange 2, the last when the
    // connected move is next member.
    if (mating_owner == owner_of(walk.boltFlange1)) return number_of(walk.boltFlange2);
    PartSearch search = number_of(walk.boltBranch);
    if (search.number > 0) return search;
    if (!branch_in_run(mating_owner)) return {0, {}, 612};
    search = number_of(walk.boltFlange2);
    if (search.number == 0 && connected_move == walk_names::kNextMember) search = number_of(mating_owner);
    return search;
}

}  // namespace

int32_t BLTPAR(int32_t set) {
    std::array<int32_t, kMostBoltParts> numbers{};
    int32_t count = 0;
    PNGETA(0, kBoltPartNumbers, walk_own_reference(), walk_element_type(), numbers, count);
    // Sets count from 1, so set 3 reads numbers[2]. A set outside the numbers read gives 0, which
    // the callers take as no number; the last test holds the index inside the array.
    if (set < 1 || set > count || set > kMostBoltParts) return 0;
    return numbers[static_cast<std::size_t>(set - 1)];
}

// Returns true with the item unchanged and an empty carrier when part numbers are off. On failure
// it reports, returns false and also leaves the item as it was.
bool BLTPTN(int32_t move, int32_t connected_move, bool offline, int32_t& item, IsoReference& carrier) {
    carrier = {};
    if (!bolt_part_numbers_on()) return true;
    // The searches walk to other elements, so the guard is taken before the first of them and held
    // until the function returns.
    const DB_StackGuard keep;
    const IsoWalkWords& walk = iso_walk();
    if (walk_debugging()) {
        walk_debug("Look for bolt part numbers between :- " + element_text(walk.boltFlange1) + " " +
                   element_text(walk.boltFlange2));
    }
    PartSearch search;
    if (iso_shared().spoolRun != 0) search = spool_search(move, connected_move, offline);
    // A spool run that found nothing falls back to the ordinary rules, and the message reported is
    // then theirs.
    if (search.number <= 0) search = regular_search(move, connected_move, offline);
    int32_t message = search.message;
    if (message == 0 && search.number <= 0) message = 610;
    if (message != 0) {
        // The inserts must be set before MSGERR uses them. Insert 1 is set again afterwards,
        // because message 613 names the two flanges and not the carrier.
        MRSREF(1, search.carrier);
        MRSHSH(1, kBoltPartNumbers);
        MRSINT(1, search.number);
        MRSINT(2, UQTNUM());
        MSGERR(message);
        MRSREF(1, walk.boltFlange1);
        MRSREF(2, walk.boltFlange2);
        MSGERR(613);
        return false;
    }
    // Item 12 with part number 34 becomes 34000012, so the item stays readable in the last six
    // digits while it is below a million.
    item += search.number * kBoltPartFactor;
    carrier = search.carrier;
    return true;
}

}  // namespace krv
