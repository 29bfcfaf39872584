// The end of a branch or leg as the drawing shows it: the connection record
// (an open end by its type, a nozzle by its name, another element by what it
// is joined by), the weld and joint at a connection with another branch, the
// tube specification at a named end, and the end weld records that offleg
// levels hold back.
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kNozzleNameKind = -31;
constexpr int32_t kEndWeldTextKind = -75;
constexpr int32_t kEndComparisonRun = 1;
constexpr int32_t kMaterialOption = 24;

bool end_comparison_run() { return ISOOPT().IOPT[88] == kEndComparisonRun; }

// The open end's text kind by its connection type.
int32_t walk_open_end_kind(int32_t connection) {
    using namespace walk_names;
    if (connection == kOpenEnd) return -32;
    if (connection == kClosedEnd) return -33;
    if (connection == kVentEnd) return -34;
    if (connection == kDrainEnd) return -35;
    return -36;
}

// The text is empty because its kind alone tells the type of open end. The connection is that of
// the branch's far end when the walk has reached it, else that at the walk's present position.
void walk_open_end() {
    if (is_true_word(iso_shared().equipmentTrim)) return;
    const IsoWalkWords& walk = iso_walk();
    const bool at_end = is_true_word(walk.endOfBranch);
    TXTREC(walk_open_end_kind(at_end ? walk.farConn : walk.walkConn), std::string_view(), kPipeSection);
    if (end_comparison_run() && (at_end ? walk.farConnChanged : walk.walkConnChanged) != 0) HIGREC();
}

void walk_axis_record() {
    IsoWalkWords& walk = iso_walk();
    // CONNNE comes here on every path for a starting end; the flag keeps the axis record from
    // being written twice.
    if (is_true_word(walk.axisWritten)) return;
    AXEREC();
    walk.axisWritten = kRoutineTrue;
}

// The member of the connected branch (the current element) that meets the
// element walked from at the point: its first member at the head, its last
// at the tail. end is -1 at the head, -2 at the tail, 0 when neither (or
// both) meet it there.
struct IsoMeetingMember {
    int32_t end = 0;
    IsoReference member{};
    int32_t ppoint = 0;
};

IsoMeetingMember walk_meeting_member(const IsoReference& own, const IsoVector& point) {
    using namespace walk_names;
    IsoMeetingMember found;
    if (walk_element_type() != kBranch) return found;
    // Reference and position must both agree, as a branch can refer back to the element from an
    // end that lies elsewhere.
    const bool head = walk_reference(kHeadReference) == own && SAMPOS(walk_position(kHeadPosition), point);
    const bool tail = walk_reference(kTailReference) == own && SAMPOS(walk_position(kTailPosition), point);
    // Equal answers mean neither end or both. A branch that starts and finishes at the same point
    // on the same element gives no single end to choose.
    if (head == tail) return found;
    found.end = head ? -1 : -2;
    const std::vector<IsoReference>& members = walk_members(walk_own_reference());
    // A branch without members still reports which end meets, with a null member. CNTJNT relies on
    // this to write its joint.
    if (members.empty()) return found;
    found.member = head ? members.front() : members.back();
    const DB_StackGuard keep;
    // Flow enters the first member at its arrive point and leaves the last at its leave point, so
    // these are the points that face the connection.
    if (walk_go_to(found.member)) found.ppoint = walk_integer(head ? kArrive : kLeave);
    return found;
}

IsoVector walk_connection_point() {
    const IsoWalkWords& walk = iso_walk();
    return is_true_word(walk.endOfBranch) ? walk.farEndPos : walk.walkPos;
}

// The tube specification and its part-number attribute at an end of the
// current element.
struct IsoEndTube {
    IsoReference specification{};
    int32_t countAttribute = 0;
    IsoReference countElement{};
};

// Finds where the tube at an end is specified and, with it, the element and attribute from which
// CNTTUP reads the count. An unknown word gives a null specification.
IsoEndTube walk_end_tube(std::string_view end_word) {
    using namespace walk_names;
    IsoEndTube tube;
    // Six characters are enough for the longest word, "ARRIVE"; blank padding is removed, so "HEAD
    // " matches "HEAD".
    std::string word(end_word.substr(0, std::min<std::size_t>(end_word.size(), 6)));
    while (!word.empty() && word.back() == ' ') word.pop_back();
    const IsoReference own = walk_own_reference();
    if (word == "HEAD") {
        tube = {walk_reference(kHeadTube), kHeadTubePart, own};
    } else if (word == "TAIL") {
        const std::vector<IsoReference>& members = walk_members(own);
        const DB_StackGuard keep;
        // The tube at the tail is the one leaving the last member. With no member to go to, the
        // tube set at the head runs the whole length and is used instead.
        if (!members.empty() && walk_go_to(members.back())) {
            tube = {walk_reference(kLeaveTube), kTubePart, members.back()};
        } else {
            tube = {walk_reference(kHeadTube), walk_element_type() == kBranch ? kHeadTubePart : kTubePart, own};
        }
    } else if (word == "ARRIVE") {
        const DB_StackGuard keep;
        // The tube arriving at a member is the one leaving the member before it. The first member
        // has none before it, so the owner's head tube applies.
        if (walk_step(kPreviousMember)) {
            tube = {walk_reference(kLeaveTube), kTubePart, walk_own_reference()};
        } else {
            const IsoReference owner = current_owner();
            db_clear_error();
            if (walk_go_to(owner)) tube = {walk_reference(kHeadTube), kHeadTubePart, owner};
        }
    } else if (word == "LEAVE") {
        tube = {walk_reference(kLeaveTube), kTubePart, own};
    }
    return tube;
}

}  // namespace

// Writes the record for one end. The cases are tested in order: no connection, unreachable
// element, nozzle, equipment trim, then any other element. Each path for a starting end also asks
// for the axis record.
void CONNNE(bool start_end, const IsoReference& connected, const IsoReference& own) {
    const IsoSharedRecord& shared = iso_shared();
    const IsoOptions& options = ISOOPT();
    const DB_StackGuard keep;
    if (is_null_reference(connected)) {
        walk_open_end();
        if (start_end) walk_axis_record();
        return;
    }
    int32_t type = 0;
    {
        const DB_StackGuard look;
        if (!walk_go_to(connected)) {
            // During the bolt run the message is held back, but the end is still drawn as open.
            if (!is_true_word(shared.boltRun)) {
                MRSREF(1, connected);
                MSGERR(kWalkUnreachable);
            }
            // Marks an element that cannot be reached, which is then handled like an end without a
            // connection.
            type = -1;
        } else {
            type = walk_element_type();
        }
    }
    if (type == -1) {
        walk_open_end();
        if (start_end) walk_axis_record();
        return;
    }
    if (type == walk_names::kNozzle) {
        DNAME(kNozzleNameKind, connected, kPipeSection, false);
        if (end_comparison_run() && CSEATM(connected, type, walk_names::kName, 0)) HIGREC();
        if (start_end) walk_axis_record();
        return;
    }
    // Tested after the nozzle, so nozzle names are still written for equipment trim while other
    // connections are left out.
    if (is_true_word(shared.equipmentTrim)) {
        if (start_end) walk_axis_record();
        return;
    }
    int32_t bits = options.continuationBits;
    // Bit 1 is forced on, bit 2 off, and bit 4 survives in system mode alone. Option value 31 thus
    // becomes 29, or 25 outside system mode; bits 8 and 16 pass through and choose the weld and
    // joint.
    bits = (bits | 1) & ~2;
    if (!is_true_word(shared.systemMode)) bits &= ~4;
    const bool weld = (bits & 8) != 0 && is_true_word(shared.weldNumbersOn);
    const bool joint = (bits & 16) != 0 && is_true_word(options.jointNumbering);
    // CNTWLD and CNTJNT read the connected branch as the current element. The guard returns to the
    // element before, so the records written afterwards are not affected.
    auto weld_and_joint = [&] {
        const DB_StackGuard look;
        if (!walk_go_to(connected)) return;
        if (weld) CNTWLD(own);
        if (joint) CNTJNT(own);
    };
    // At a finishing end the weld and joint come before the continuation record; at a starting end
    // they follow it and the axis record. The order of the records thus follows the run of the
    // pipe.
    if (!start_end) {
        weld_and_joint();
        CNTREC(bits, connected, own);
        return;
    }
    CNTREC(bits, connected, own);
    walk_axis_record();
    weld_and_joint();
}

void CNTWLD(const IsoReference& own) {
    const IsoVector point = walk_connection_point();
    const IsoMeetingMember meeting = walk_meeting_member(own, point);
    if (meeting.end == 0 || is_null_reference(meeting.member)) return;
    const DB_StackGuard keep;
    // The weld is taken over when the connected branch's end member is itself a weld; any other
    // member leaves nothing to write.
    if (!walk_go_to(meeting.member) || walk_element_type() != walk_names::kWeld) return;
    IsoWalkPpoint at{};
    // The member can stand away from the branch end, with tube between them. Its point must lie at
    // the connection for the weld to belong here.
    if (!walk_ppoint(meeting.ppoint, at) || !SAMPOS(at.position, point)) return;
    IsoWalkPpoint other{};
    // The weld's opposite side: leave when it was met at its arrive point, arrive when met at its
    // leave point.
    walk_ppoint(walk_integer(meeting.end == -1 ? walk_names::kLeave : walk_names::kArrive), other);
    IsoWalkWords& walk = iso_walk();
    // The flag and the letter, which counts downwards, are set before WELDS is called.
    walk.impliedWeld = kRoutineTrue;
    --walk.impliedWeldLetter;
    WELDS(meeting.ppoint, at.position, other.position);
}

void CNTJNT(const IsoReference& own) {
    const IsoVector point = walk_connection_point();
    const IsoMeetingMember meeting = walk_meeting_member(own, point);
    // The form used when no member meets the point: -2 at the end of the branch walked, -1 at its
    // start. A member that does meet it gives the form of the connected branch's own end.
    const int32_t other_form = is_true_word(iso_walk().endOfBranch) ? -2 : -1;
    if (meeting.end == 0) return;
    if (is_null_reference(meeting.member)) {
        JNTREC(point, other_form);
        return;
    }
    const DB_StackGuard keep;
    if (!walk_go_to(meeting.member)) return;
    IsoWalkPpoint at{};
    const bool meets = walk_ppoint(meeting.ppoint, at) && SAMPOS(at.position, point);
    JNTREC(point, meets ? meeting.end : other_form);
}

void CNTTUP(std::string_view end_word, int32_t material_class, IsoReference& tube_specification, int32_t& count) {
    const IsoEndTube tube = walk_end_tube(end_word);
    tube_specification = tube.specification;
    count = 0;
    // The count is wanted just for material class 0 with the option digit set. Otherwise it stays
    // 0, though the specification has been filled in.
    if (DIGGET(ISOOPT().IOPT[kMaterialOption], 2, 1) == 0 || material_class != 0) return;
    const DB_StackGuard keep;
    if (!walk_go_to(tube.countElement)) return;
    count = std::max(walk_integer(tube.countAttribute), int32_t{0});
}

void CONTUB(bool head, std::array<int32_t, 2>& specification) {
    int32_t count = 0;
    // Class 1 makes CNTTUP skip the count, as only the specification is passed on.
    CNTTUP(head ? "HEAD" : "TAIL", 1, specification, count);
}

// Holds one weld per level, level 1 in the first slot. A second call for a level replaces what was
// held, and a level out of range is ignored.
void DEFPSK(const IsoVector& position, float bore, int32_t key, int32_t level, std::string_view text) {
    if (level < 1 || level > kOfflegLevels) return;
    IsoDeferredWeld& weld = iso_walk().deferredWeld[static_cast<std::size_t>(level - 1)];
    weld.position = position;
    weld.bore = bore;
    weld.key = key;
    weld.text = std::string(text.substr(0, std::min(text.size(), kDeferredWeldTextChars)));
}

// Writes what DEFPSK held for the level. The slot is not emptied, so another call would write the
// same weld again.
void OUTPSK(int32_t level) {
    if (level < 1 || level > kOfflegLevels) return;
    IsoDeferredWeld& weld = iso_walk().deferredWeld[static_cast<std::size_t>(level - 1)];
    int32_t key = weld.key;
    // The bore was held as given and is turned into its nominal value here.
    PSKREC(weld.position, NOMBOR(weld.bore), key);
    if (!weld.text.empty()) TXTREC(kEndWeldTextKind, weld.text, kPipeSection);
}

}  // namespace krv
