// The branches of the branch list numbered spool by spool, each one member
// after the other from its head to its tail.
#include <array>
#include <span>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/splnum/spool_branch_facts.h"
#include "drawings/spool/splnum/spool_component_keys.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using spool_facts::BranchFacts;
using spool_facts::MemberFacts;
using spool_facts::Reference;

constexpr int32_t kPpointUnreadable = 285;
constexpr int32_t kTripleWords = 3;

void set_text(const Reference& element, int32_t attribute) {
    write_element_text(element, attribute, SpoolTextOperation::set);
}
void clear_text(const Reference& element, int32_t attribute) {
    write_element_text(element, attribute, SpoolTextOperation::clear);
}

// The state of one branch's walk.
struct Walk {
    // The record is shared by the whole run, so current_spool and marker_pending carry over from
    // branch to branch, while open starts false for each Walk.
    SpoolNumberingRecord& record = spool_numbering_record();
    // True while the walk is inside a numbered spool; tubes and members reached in that state take
    // its number without a new search.
    bool open = false;
    // False in check mode, where break markers are left alone. set_text and clear_text are not
    // held back by it and are called in every mode.
    bool writes() const { return spool_numbering_mode() != kSpoolModeCheck; }
    int32_t function() const { return record.function; }
    bool plain() const { return record.function == kSpoolFunctionPlain || record.function == kSpoolFunctionFull; }
    void start(int32_t number) {
        open = true;
        record.current_spool = number;
    }
};

}  // namespace

// Walks the branch from head tube to tail, switching walk.open on where a spool starts and off
// where a field piece or a spool break ends it. An open spool hands its number on to whatever
// comes next; a closed one makes the next eligible shop piece ask SPLSRC for a number. next stays
// null unless a spool reaches across an end of the branch.
void SPLCRB(const std::array<int32_t, 2>& branch, std::array<int32_t, 2>& next) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLCRB");
    Walk walk;
    next = {};
    if (walk.function() == kSpoolFunctionMark && walk.writes()) write_element_marker(branch, "");
    int32_t number = 0;
    Reference update{};
    Reference ignored{};
    // The found flag goes straight into walk.open, so a number read across the head makes the
    // branch continue that spool. update is kept for later: it receives the number if a spool
    // starts at this head instead.
    SPLHDT(branch, SpoolEnd::head, SpoolEndOperation::read, walk.open, number, update, ignored);
    if (walk.open) walk.start(number);
    const BranchFacts facts = spool_facts::branch_facts(branch);
    const auto count = static_cast<int32_t>(facts.members.size());
    for (int32_t i = 0; i < count; ++i) {
        const MemberFacts& m = facts.members[static_cast<std::size_t>(i)];
        const bool last = i + 1 == count;
        if (walk.function() == kSpoolFunctionMark && walk.writes() && m.type != spool_names::kFirstOnly)
            write_element_marker(m.element, "");
        // a. The head tube, before the first member.
        if (i == 0) {
            // Only a field tube with real length breaks the spool here. With head_length 0 and
            // head_shop false an open spool runs on and the head text is set; with head_length 250
            // and head_shop false the text is cleared and the spool closed.
            const float head = facts.head_length;
            if (facts.head_shop || head <= 0.0F) {
                if (walk.open) {
                    set_text(branch, spool_names::kHeadText);
                } else if (head <= 0.0F) {
                    // The head text is left as it stands when the first member is an attachment
                    // with a shop leave tube, because step f can still write it once that tube has
                    // a number.
                    if (!(m.attachment && m.leave_shop)) clear_text(branch, spool_names::kHeadText);
                } else {
                    int32_t index = 0;
                    bool marker = false;
                    bool nxtset = false;
                    int32_t found = 0;
                    SPLSRC(branch, SpoolSearchCode::head, branch, index, marker, nxtset, found);
                    if (!nxtset) {
                        clear_text(branch, spool_names::kHeadText);
                    } else {
                        walk.start(found);
                        set_text(branch, spool_names::kHeadText);
                        // A spool that starts at the head also covers the element across it, so
                        // that element gets the number and its owner becomes the branch SPLCRE
                        // tries next.
                        if (!spool_facts::is_null(update)) {
                            next = spool_facts::owner_of(update);
                            set_text(update, spool_names::kComponentText);
                        }
                    }
                }
            } else {
                clear_text(branch, spool_names::kHeadText);
                walk.open = false;
            }
        }
        // b. and c. The member itself.
        bool skipped = false;
        // An attachment never carries component text, yet it leaves walk.open alone, so a spool
        // passes through it. A field member, in contrast, closes the spool.
        if (m.attachment) {
            clear_text(m.element, spool_names::kComponentText);
            skipped = true;
        } else if (!m.shop) {
            walk.open = false;
            clear_text(m.element, spool_names::kComponentText);
            skipped = true;
        } else if (m.unreadable_ppoint != 0) {
            // The message parameters must be loaded before ERROR is called. The return leaves this
            // member and those after it with their old texts, and nothing is passed across the
            // tail.
            MRSREF(1, m.element);
            MRSINT(1, m.unreadable_ppoint);
            ERROR(spool_names::kNumberingModule, kPpointUnreadable, true);
            return;
        }
        if (!skipped && walk.open) {
            set_text(m.element, spool_names::kComponentText);
        } else if (!skipped) {
            // wait means that this member may not start a spool, so its text is cleared and the
            // walk stays closed. It is only worked out when no spool is open; a member inside an
            // open spool is numbered whatever its ends are.
            bool wait = false;
            // After an "L" marker no member starts a spool until one marked "A" turns up. With
            // markers "L", "", "A" on three shop members, the second is cleared and the third
            // drops the flag and is searched in the same step. The flag sits in the shared record,
            // so the wait can run on into the next branch.
            if (walk.function() == kSpoolFunctionMarkers && walk.record.marker_pending) {
                if (m.marker == "A") walk.record.marker_pending = false;
                else wait = true;
            } else if (walk.plain() &&
                       (m.weld_end || (m.breaks_arrive && m.breaks_leave) || m.type == spool_names::kNonStarting)) {
                wait = true;
            }
            if (wait) {
                clear_text(m.element, spool_names::kComponentText);
                skipped = true;
            } else {
                // SPLSRC takes the index, marker and result by reference, so each search gets its
                // own variables and the loop counter is never handed over.
                int32_t index = i;
                bool marker = false;
                bool nxtset = false;
                int32_t found = 0;
                SPLSRC(m.element, SpoolSearchCode::comp, branch, index, marker, nxtset, found);
                if (!nxtset) {
                    clear_text(m.element, spool_names::kComponentText);
                } else {
                    walk.start(found);
                    set_text(m.element, spool_names::kComponentText);
                    // Without a head tube the first member touches the branch head, so the spool
                    // reaches across it just as one started by the head tube does. When a head
                    // tube has length, step a has already dealt with the head.
                    if (i == 0 && facts.head_length <= 0.0F) {
                        if (!spool_facts::is_null(update)) {
                            next = spool_facts::owner_of(update);
                            set_text(update, spool_names::kComponentText);
                        }
                        if (facts.head_shop) set_text(branch, spool_names::kHeadText);
                    }
                    // "A" is written only on a member that starts a spool and breaks at its arrive
                    // end alone. The markers function reads markers as input and so must not
                    // rewrite them.
                    if (walk.function() != kSpoolFunctionMarkers && walk.writes() && m.breaks_arrive &&
                        !m.breaks_leave)
                        write_element_marker(m.element, "A");
                }
            }
        }
        // d. The leave end.
        if (!m.attachment && m.shop) {
            // This comes after the member's own text is written, so the member that ends a spool
            // still carries that spool's number. The markers function takes the end from an "L"
            // marker; the other functions derive it from the end facts and write the "L"
            // themselves.
            if (walk.function() == kSpoolFunctionMarkers) {
                if (m.marker == "L") {
                    walk.open = false;
                    walk.record.marker_pending = true;
                }
            } else if (m.breaks_leave && !m.breaks_arrive) {
                walk.open = false;
                if (walk.writes()) write_element_marker(m.element, "L");
            }
        }
        // e. The leave tube.
        const float length = spool_facts::corrected_leave_length(facts, static_cast<std::size_t>(i));
        bool leave_written = false;
        if (m.leave_shop || length <= 0.0F) {
            if (walk.open) {
                set_text(m.element, spool_names::kLeaveText);
                leave_written = true;
            } else if (length <= 0.0F) {
                // The next member, if it is an attachment with a shop leave tube, may write this
                // leave text in its own step f, so the text is not cleared ahead of it.
                const bool keep = !last && facts.members[static_cast<std::size_t>(i + 1)].attachment &&
                                  facts.members[static_cast<std::size_t>(i + 1)].leave_shop;
                if (!keep) clear_text(m.element, spool_names::kLeaveText);
            } else {
                int32_t index = i;
                bool marker = false;
                bool nxtset = false;
                int32_t found = 0;
                SPLSRC(m.element, SpoolSearchCode::tube, branch, index, marker, nxtset, found);
                if (nxtset) {
                    walk.start(found);
                    set_text(m.element, spool_names::kLeaveText);
                    leave_written = true;
                } else {
                    clear_text(m.element, spool_names::kLeaveText);
                }
            }
        } else {
            clear_text(m.element, spool_names::kLeaveText);
            walk.open = false;
        }
        // f. An attachment carries its number back to a tube it cuts short.
        if (m.attachment && leave_written) {
            // If the attachment is member 3 and the corrected tube after member 2 has length 0,
            // member 2's leave text takes the number too. For an attachment at index 0 the head
            // text of the branch plays that part.
            if (i > 0 && spool_facts::corrected_leave_length(facts, static_cast<std::size_t>(i - 1)) <= 0.0F) {
                set_text(facts.members[static_cast<std::size_t>(i - 1)].element, spool_names::kLeaveText);
            } else if (i == 0 && facts.head_length <= 0.0F) {
                set_text(branch, spool_names::kHeadText);
            }
        }
    }
    // A spool still open after the last member is carried across the tail. next is passed by
    // reference here, so this call can replace a branch chosen at the head; in check mode only the
    // head can supply one.
    if (walk.open && walk.writes()) {
        bool found = false;
        int32_t number = 0;
        Reference unused{};
        SPLHDT(branch, SpoolEnd::tail, SpoolEndOperation::set, found, number, unused, next);
    }
}

// Numbers the listed branches in two rounds. The first follows next from branch to branch so that
// a spool crossing a branch end is continued at once, and falls back to the first undone triple
// when next is null. The second takes what the first did not reach.
void SPLCRE() {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLCRE");
    const int32_t list = numbering_lists().branch_list;
    if (list == 0) return;
    const spool_facts::BranchFactsScope once;
    // Each entry is two reference words and a done flag, so a list of 9 words holds 3 branches;
    // words beyond a full triple are ignored.
    const int32_t triples = HQLNIR(list) / kTripleWords;
    const auto triple = [&](int32_t t) {
        std::array<int32_t, kTripleWords> words{};
        // List positions count from 1 while t counts from 0: triple 2 begins at word 7 and has its
        // done flag at word 9.
        HGETIA(list, t * kTripleWords + 1, words, kTripleWords);
        return words;
    };
    const auto mark = [&](int32_t t) { HPUTI1(list, t * kTripleWords + kTripleWords, 1); };
    const auto processed = [&](const Reference& branch) {
        for (int32_t t = 0; t < triples; ++t) {
            const auto words = triple(t);
            if (words[0] == branch[0] && words[1] == branch[1]) return words[2] == 1;
        }
        // A branch that is not in the list counts as not processed. next then stays set, no later
        // pass finds a match for it, and the remaining triples are left to the second round.
        return false;
    };
    Reference next{};
    for (int32_t pass = 0; pass < triples; ++pass) {
        int32_t chosen = -1;
        for (int32_t t = 0; t < triples && chosen < 0; ++t) {
            const auto words = triple(t);
            if (words[2] == 1) continue;
            if (spool_facts::is_null(next) || (words[0] == next[0] && words[1] == next[1])) chosen = t;
        }
        if (chosen < 0) continue;
        // Marked before the call, so a next that leads back to this same branch is recognised as
        // done.
        mark(chosen);
        const auto words = triple(chosen);
        SPLCRB({words[0], words[1]}, next);
        // A branch is numbered once: a next branch already done is none.
        if (!spool_facts::is_null(next) && processed(next)) next = {};
    }
    // Branches are taken in list order here, and the next each one reports is dropped.
    for (int32_t t = 0; t < triples; ++t) {
        const auto words = triple(t);
        if (words[2] == 1) continue;
        mark(t);
        if (trace_flag<kGeneralCommandsFlag>() != 0) MTRTXT("Unexpected branch left over", {}, true);
        Reference ignored{};
        SPLCRB({words[0], words[1]}, ignored);
    }
}

}  // namespace krv
