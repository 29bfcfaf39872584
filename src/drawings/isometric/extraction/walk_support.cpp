/*
 * Gives the branch walk its reads of the current element, its moves along a branch's members and
 * its start of a pipe header. The reads work on whatever element is current and clear the kernel
 * error behind them, so a failure shows only in the value returned. Moves go through walk_go_to,
 * while walk_step finds the neighbour in a member list kept in the walk record and remembers the
 * place reached there. The pipe header check climbs to the pipe, runs PIPEHD when one is due and
 * then goes back to the starting element.
 */
#include "drawings/isometric/extraction/walk_support.h"

#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/modelling/structures/structure_reads.h"
#include "module/logical_words.h"
#include "system/text/terminal_writer.h"

namespace krv {

bool walk_debugging() { return iso_shared().debugLevel > 0; }

void walk_debug(std::string_view line) {
    if (walk_debugging()) TTYTRL(line);
}

bool walking_backward() { return is_true_word(iso_shared().walkBackward); }

// Words 0 to 2, 3 to 5 and 6 to 8 of the transform are the images of the local x, y and z axes,
// and 9 to 11 are the shift. With unrotated axes and a shift of (10, 0, 0), the point (1, 2, 3)
// becomes (11, 2, 3).
IsoVector transformed_point(const std::array<float, 12>& t, const IsoVector& p) {
    IsoVector out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = t[i] * p[0] + t[3 + i] * p[1] + t[6 + i] * p[2] + t[9 + i];
    return out;
}

// The shift is left out because a direction has no place: under that same transform (1, 0, 0)
// stays (1, 0, 0).
IsoVector transformed_direction(const std::array<float, 12>& t, const IsoVector& d) {
    IsoVector out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = t[i] * d[0] + t[3 + i] * d[1] + t[6 + i] * d[2];
    return out;
}

bool walk_ppoint_in(const std::array<float, 12>& transform, int32_t number, IsoWalkPpoint& point) {
    IsoVector position{};
    IsoVector direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(number, position, direction, bore, connection, 0, status);
    // Success is judged by the status alone, so the kernel error can be cleared on both paths.
    db_clear_error();
    if (status != 0) {
        // A failed read resets the whole point, so nothing from an earlier p-point stays in the
        // caller's record.
        point = {};
        return false;
    }
    point.position = transformed_point(transform, position);
    point.direction = transformed_direction(transform, direction);
    point.bore = bore;
    point.connection = connection;
    return true;
}

bool walk_ppoint(int32_t number, IsoWalkPpoint& point) {
    std::array<float, 12> transform{};
    IGTRAM(transform);
    return walk_ppoint_in(transform, number, point);
}

int32_t walk_integer(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    return value;
}

// A stored 0 and a failed read both return 0; a caller that must tell them apart passes found.
float walk_real(int32_t attribute, bool* found) {
    float value = 0.0F;
    DGETR(attribute, value);
    const bool ok = db_last_error() == 0;
    if (!ok) {
        db_clear_error();
        value = 0.0F;
    }
    if (found != nullptr) *found = ok;
    return value;
}

IsoReference walk_reference(int32_t attribute) {
    IsoReference reference{};
    DGETF(attribute, reference);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return reference;
}

namespace {

// Shared by the position and direction reads, which differ only in the getter called. Values are
// asked for relative to the axes element of the options, and a failed read gives the zero vector.
IsoVector iso_frame_value(int32_t attribute, bool position) {
    IsoVector value{};
    int32_t status = 0;
    const IsoReference own = current_reference();
    const int32_t type = current_element_type();
    if (position) {
        GATPOS(own, type, attribute, 0, ISOOPT().axesElement, 0, value, status);
    } else {
        GATDIR(own, type, attribute, 0, ISOOPT().axesElement, 0, value, status);
    }
    db_clear_error();
    if (status != 0) return {};
    return value;
}

}  // namespace

IsoVector walk_position(int32_t attribute) { return iso_frame_value(attribute, true); }
IsoVector walk_direction(int32_t attribute) { return iso_frame_value(attribute, false); }

IsoReference walk_own_reference() {
    const IsoReference own = current_reference();
    db_clear_error();
    return own;
}

int32_t walk_element_type() {
    const int32_t type = current_element_type();
    db_clear_error();
    return type;
}

bool walk_go_to(const IsoReference& element) {
    // A null reference is refused before any move, so the current element stays as it was.
    if (is_null_reference(element)) return false;
    const bool ok = go_to_reference(element);
    db_clear_error();
    return ok;
}

namespace {

// The members are read at the first request for a branch and served from the walk record
// afterwards. An empty list is kept too and not read again. Members added or removed later do not
// show while the entry stands.
IsoMemberList& walk_member_list(const IsoReference& branch) {
    auto [at, made] = iso_walk().memberLists.try_emplace(branch);
    if (made) {
        at->second.members = structures::members_of(branch);
        db_clear_error();
    }
    return at->second;
}

// The first place of the member in the list: false when it is not there.
bool member_place(IsoMemberList& list, const IsoReference& member, std::size_t& at) {
    const std::vector<IsoReference>& members = list.members;
    // The plain search and the lookup below must give the same place, including for a member
    // listed twice.
    if (!iso_shortcuts_on()) {
        const auto found = std::find(members.begin(), members.end(), member);
        if (found == members.end()) return false;
        at = static_cast<std::size_t>(found - members.begin());
        return true;
    }
    // The table is built at the first lookup. try_emplace keeps the earliest place of a repeated
    // member, as the search does: in A, B, A the place of A is 0.
    if (list.places.empty()) {
        for (std::size_t i = 0; i < members.size(); ++i) list.places.try_emplace(members[i], i);
    }
    const auto found = list.places.find(member);
    if (found == list.places.end()) return false;
    at = found->second;
    return true;
}

}  // namespace

const std::vector<IsoReference>& walk_members(const IsoReference& branch) { return walk_member_list(branch).members; }

// First and last are steps down from a branch or hanger; next and previous are steps sideways from
// one of its members. A code used from the wrong level returns false without moving.
bool walk_step(int32_t move_code) {
    using namespace walk_names;
    const IsoReference own = walk_own_reference();
    const bool at_owner = walk_element_type() == kBranch || walk_element_type() == kHanger;
    if (move_code == kFirstMember || move_code == kLastMember) {
        if (!at_owner) return false;
        IsoMemberList& list = walk_member_list(own);
        const std::vector<IsoReference>& members = list.members;
        if (members.empty()) return false;
        const std::size_t at = move_code == kFirstMember ? 0 : members.size() - 1;
        if (!walk_go_to(members[at])) return false;
        // The place is stored only after the move succeeded, so a failed move leaves it as it was.
        list.index = at;
        return true;
    }
    if (move_code != kNextMember && move_code != kPreviousMember) return false;
    if (at_owner) return false;
    const IsoReference owner = current_owner();
    db_clear_error();
    if (is_null_reference(owner)) return false;
    IsoMemberList& list = walk_member_list(owner);
    const std::vector<IsoReference>& members = list.members;
    std::size_t at = list.index;
    // The stored place is only a hint, since the current element may have been changed by other
    // means. It is used if that slot holds the current element; otherwise the place is looked up.
    if (at >= members.size() || members[at] != own) {
        if (!member_place(list, own, at)) return false;
    }
    // Tested before the target is computed, because the unsigned place would wrap round below 0.
    // In a list of 3, next fails at place 2 and previous at place 0.
    if (move_code == kNextMember ? at + 1 >= members.size() : at == 0) return false;
    const std::size_t target = move_code == kNextMember ? at + 1 : at - 1;
    if (!walk_go_to(members[target])) return false;
    list.index = target;
    return true;
}

void walk_fail(int32_t number) {
    // The failure flag is set apart from the message, so the pipe is marked failed before ERRFTL
    // is called.
    iso_shared().pipeFailed = kRoutineTrue;
    ERRFTL(number);
}

bool walk_pipe_header_of_current() {
    IsoSharedRecord& shared = iso_shared();
    const IsoReference here = walk_own_reference();
    IsoReference pipe{};
    {
        const DB_StackGuard keep;
        int32_t status = 0;
        CLIMB(walk_names::kPipe, status);
        if (status == 0) pipe = walk_own_reference();
        db_clear_error();
    }
    // With no pipe above the element there is no header to start, and the walk may go on.
    if (is_null_reference(pipe)) return true;
    if (is_true_word(shared.systemHeaderDue) || pipe != shared.currentPipe) {
        // The request is dropped before the header runs, so it is served once.
        shared.systemHeaderDue = 0;
        {
            const DB_StackGuard keep;
            walk_go_to(pipe);
            PIPEHD();
        }
        walk_go_to(here);
    }
    // Read even when no header was run, so later elements of a pipe that was left out also get
    // false.
    return !is_true_word(shared.pipeSkipped);
}

}  // namespace krv
