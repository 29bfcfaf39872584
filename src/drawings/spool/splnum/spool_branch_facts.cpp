/*
 * Copies a branch and its members into plain records, so that callers can work on them without
 * moving through the database. branch_facts answers from the map of the open scope or has
 * read_branch_facts go to the branch, read its own attributes and then run member_facts on each
 * member. The small readers work on the current element, so a successful move has to come before
 * them. The open scope is a single pointer in the numbering record, shared by all callers. Leave
 * lengths are stored as read, and corrected_leave_length passes them through SPLATC when an
 * attachment is involved.
 */
#include "drawings/spool/splnum/spool_branch_facts.h"

#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/splnum/spool_component_keys.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_number_texts.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "system/text/name_codes.h"

namespace krv::spool_facts {
namespace {

constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");
constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kTailReference = name_code("TREF");
constexpr int32_t kHeadTube = name_code("HSTU");
constexpr int32_t kLeaveTube = name_code("LSTU");
constexpr int32_t kArriveTubeLength = name_code("ATLEN");
constexpr int32_t kLeaveTubeLength = name_code("LTLEN");
constexpr int32_t kBranchTubeLength = name_code("BTUBL");
// Bounds the member walk; members after this many are left out.
constexpr std::size_t kMostMembers = 5000;

// Moves the current element and does not move it back, so a caller that must keep its place holds
// a DB_StackGuard.
bool go(const Reference& element) {
    DGOTO(element);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

Reference reference(int32_t attribute) {
    Reference value{};
    DGETF(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return value;
}

int32_t integer(int32_t attribute, int32_t fallback) {
    int32_t value = fallback;
    DGETI(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        // Returns the fallback itself, whatever the failed call may have left in value.
        return fallback;
    }
    return value;
}

bool logical(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    // Only the lowest bit carries the answer: 1 and 3 are true, 2 is false.
    return (value & 1) != 0;
}

float length_of(const Reference& element, int32_t type, int32_t attribute) {
    float value = 0.0F;
    int32_t status = 0;
    GATRE1(element, type, attribute, value, status);
    return status == 0 ? tolerant_length(value) : 0.0F;
}

std::string text_of(int32_t attribute) {
    SpoolNumberText text{};
    read_spool_text(attribute, text);
    return counted_string(text);
}

// A connection word beginning with "W" is a welded end.
bool welded(int32_t connection) {
    if (connection == 0) return false;
    std::array<int32_t, 8> name{};
    int32_t length = 0;
    HSHTXT(connection, name, static_cast<int32_t>(name.size()), length);
    return length > 0 && name[0] == 'W';
}

// Holds no guard and leaves the member current; the guard in read_branch_facts restores the place
// once all members are read.
MemberFacts member_facts(const Reference& element) {
    MemberFacts facts;
    facts.element = element;
    // An unreachable member still takes its place in the list, with type 0, arrive 1, leave 2 and
    // no breaks, so indexes keep matching the branch.
    if (!go(element)) return facts;
    facts.type = integer(spool_names::kElementType, 0);
    facts.attachment = facts.type == spool_names::kAttachment;
    facts.shop = logical(spool_names::kShop);
    facts.arrive = integer(kArrive, 1);
    facts.leave = integer(kLeave, 2);
    facts.marker = text_of(spool_names::kBreakMarker);
    facts.leave_length = length_of(element, facts.type, kLeaveTubeLength);
    facts.leave_shop = tube_is_shop(reference(kLeaveTube));
    // An attachment keeps its marker and leave tube, but its break and weld flags stay false
    // because its p-points are not looked at.
    if (facts.attachment) return facts;
    ComponentEndCodes codes;
    component_end_codes(facts.arrive, facts.leave, codes);
    // These kinds break by p-point number and not by connection word. With arrive 1 and leave 2
    // the break is at the arrive end; with the two swapped it is at the leave end.
    const bool by_ppoint_one =
        facts.type == spool_names::kPpointOne || (facts.type == spool_names::kRfKind && codes.base_key == "RF");
    if (by_ppoint_one) {
        facts.breaks_arrive = facts.arrive == 1;
        facts.breaks_leave = facts.leave == 1;
    } else {
        const auto breaks = [&](int32_t connection) {
            // The end code counts only where the p-point's own connection is kNone; any other
            // connection decides by itself.
            return connection == spool_names::kSpoolBreak ||
                   (connection == spool_names::kNone && codes.end_code == spool_names::kSpoolBreak);
        };
        facts.breaks_arrive = breaks(codes.arrive_connection);
        facts.breaks_leave = breaks(codes.leave_connection);
    }
    // A tee breaks a spool only at its branch p-point.
    if (facts.type == spool_names::kPpointThree) {
        // This can only take a break away. With both ends breaking, arrive 1 and leave 3, the
        // leave break alone remains.
        facts.breaks_arrive = facts.breaks_arrive && facts.arrive == 3;
        facts.breaks_leave = facts.breaks_leave && facts.leave == 3;
    }
    facts.weld_end = welded(codes.arrive_connection) || welded(codes.leave_connection);
    facts.unreadable_ppoint = codes.unread_ppoint;
    return facts;
}

}  // namespace

std::vector<Reference> member_references(const Reference& element) {
    const DB_StackGuard keep;
    std::vector<Reference> members;
    if (is_null(element) || !go_to_reference(element)) return members;
    bool at = move_down(kDbDirectionFromStart, 1);
    while (at && members.size() < kMostMembers) {
        members.push_back(current_reference());
        // The step forward starts from the member just left, so the return to the owner has to
        // come first. If either fails, the walk ends with the members found so far.
        at = return_up() && move_down(kDbDirectionForward, 1);
    }
    return members;
}

Reference current_reference() { return reference(spool_names::kOwnReference); }

// A length equal to the tolerance is kept: at 0.5, a length of 0.4 becomes 0 and 0.5 stays.
float tolerant_length(float length) { return length < GETTOL() ? 0.0F : length; }

int32_t element_type(const Reference& element) {
    const DB_StackGuard keep;
    if (is_null(element) || !go(element)) return 0;
    return integer(spool_names::kElementType, 0);
}

Reference owner_of(const Reference& element) {
    const DB_StackGuard keep;
    if (is_null(element) || !go(element)) return {};
    return reference(kDbOwnerAttribute);
}

bool tube_is_shop(const Reference& specification) {
    if (is_null(specification)) return false;
    int32_t answer = 0;
    QUESTH(specification, spool_names::kShop, answer);
    return answer == spool_names::kShopAnswer || answer == spool_names::kOtherShopAnswer;
}

namespace {

// The facts read in the scope open now, if any.
std::map<Reference, BranchFacts>*& open_scope() { return spool_numbering_record().facts_read; }

BranchFacts read_branch_facts(const Reference& branch);

}  // namespace

// Remembers the scope open before and puts its own map in place. The new map starts empty and does
// not look into the outer one. Scopes must end in the reverse order of their making, or the
// pointer would lead to a map that is gone.
BranchFactsScope::BranchFactsScope() : outer_(open_scope()) { open_scope() = &facts_; }
BranchFactsScope::~BranchFactsScope() { open_scope() = outer_; }

BranchFacts branch_facts(const Reference& branch) {
    std::map<Reference, BranchFacts>* scope = open_scope();
    // With no scope open nothing is kept, and every call reads the whole branch again.
    if (scope == nullptr) return read_branch_facts(branch);
    const auto found = scope->find(branch);
    if (found != scope->end()) return found->second;
    // A branch that could not be reached is stored as well, so within the scope it is not tried
    // again and stays unreadable. Callers get a copy, and changing it does not touch the map.
    return scope->emplace(branch, read_branch_facts(branch)).first->second;
}

float corrected_leave_length(const BranchFacts& branch, std::size_t index) {
    if (index >= branch.members.size()) return 0.0F;
    const MemberFacts& member = branch.members[index];
    float length = member.leave_length;
    const bool next_attachment = index + 1 < branch.members.size() && branch.members[index + 1].attachment;
    // SPLATC can change the length only around attachments, so between two plain components the
    // stored value is returned without any move.
    if (!member.attachment && !next_attachment) return length;
    const DB_StackGuard keep;
    // SPLATC takes the current element as the member to correct. If the move fails, the length
    // stays as first read.
    if (go(member.element)) SPLATC(length);
    return length;
}

namespace {

BranchFacts read_branch_facts(const Reference& branch) {
    const DB_StackGuard keep;
    BranchFacts facts;
    facts.element = branch;
    // The facts then hold the element and readable false, with everything else at its default.
    if (is_null(branch) || !go(branch)) return facts;
    facts.readable = true;
    // The branch's own attributes are read while it is current, before the member loop moves away.
    // One that cannot be read gives a null reference and does not make the branch unreadable.
    facts.owner = reference(kDbOwnerAttribute);
    facts.head_connection = reference(kHeadReference);
    facts.tail_connection = reference(kTailReference);
    facts.list_reference = reference(spool_names::kListReference);
    facts.head_shop = tube_is_shop(reference(kHeadTube));
    // The branch type is the fallback, so the length read below always has a type to work with.
    const int32_t type = integer(spool_names::kElementType, spool_names::kBranch);
    const std::vector<Reference> members = member_references(branch);
    if (members.empty()) {
        facts.head_length = length_of(branch, type, kBranchTubeLength);
        return facts;
    }
    for (const Reference& member : members) facts.members.push_back(member_facts(member));
    const MemberFacts& first = facts.members.front();
    // The head tube is the tube arriving at the first member, even if that member is an
    // attachment.
    facts.head_length = length_of(first.element, first.type, kArriveTubeLength);
    return facts;
}

}  // namespace

}  // namespace krv::spool_facts
