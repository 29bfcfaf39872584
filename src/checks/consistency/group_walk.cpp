// The walk over a hierarchy of groups, the title line of each element it
// checks and the check that an element is a member of its owner.
#include <cstdlib>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/element_walks.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

using namespace datacon;

constexpr int32_t kTitleForm = 6;
// One level of the query buffer holds at most 16,777,215 words: a report
// goes out at a title line only when it could not be held whole, and so
// comes out as one that fits does, messages written around it included.
constexpr std::size_t kLargeReportWords = 16777215 - 65536;

std::size_t& report_flush_words() {
    static std::size_t words = kLargeReportWords;
    return words;
}
constexpr int32_t kMemberMissing = 104;
constexpr int32_t kOwnerModule = 14;
constexpr int32_t kOwnerLetter = 120;
constexpr int32_t kOwnerCode = 10;

bool is_group(int32_t type) { return type == kGroup || type == kGroupWorld; }

// Steps back to the owner: false at the top of the stack.
bool step_back() {
    db_clear_error();
    DRETUR();
    return kernel_ok();
}

// Checks a member that is no group with the stack kept around it: the
// fresh stack of the member keeps the check from climbing above it.
void check_member(CheckReference member) {
    DCSTAT& state = check_state();
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = kernel_ok();
    if (go_to(member)) CHECKX();
    state.curRef = member;
    go_to(member);
    if (!kept) return;
    DRESTO(saved);
    kernel_ok();
}

}  // namespace

void write_title_line(int32_t margin) {
    if (error_list().varMode) return;
    if (margin > 0) QADNC(' ', margin);
    QADRFL(check_state().curRef, kTitleForm, 0, 0);
    QADNL();
    // The report of a large hierarchy goes out as it grows, at the end of a
    // line.
    if (query_level_codes().size() >= report_flush_words()) QUFLSH();
}

void set_report_flush_words(std::size_t words) { report_flush_words() = words; }

bool skipped_attachment(int32_t type) {
    if (type != kAttachment || representation_settings().attachment_checking) return false;
    int32_t flag = 0;
    DGETL(kSpoolBreak, flag);
    return !kernel_ok() || flag == 0;
}

void CHGRP() {
    const DataconTrace trace("datacon/CHGRP");
    DCSTAT& state = check_state();
    state.groupDepth = 0;
    read_own(state.curRef);
    bool title_due = true;
    for (;;) {
        if (title_due) {
            write_title_line(state.groupDepth);
            int32_t fail = 0;
            CHOWNR(1, fail);
            title_due = false;
        }
        bool member = false;
        if (state.groupDepth < kDeepestWalk) {
            DFIND(kDbDirectionForward, 1);
            member = kernel_ok();
        }
        if (member) {
            int32_t type = 0;
            const bool typed = read_type(type);
            if (typed && skipped_attachment(type)) {
                if (step_back()) continue;
                break;
            }
            ++state.groupDepth;
            if (typed) {
                read_own(state.curRef);
                if (is_group(type)) {
                    title_due = true;
                    continue;
                }
                check_member(state.curRef);
            } else {
                ERRMS(kUnreadableElement);
            }
        }
        --state.groupDepth;
        if (!step_back()) break;
    }
    state.groupDepth = 0;
}

void CHOWNR(int32_t report, int32_t& fail) {
    const DataconTrace trace("datacon/CHOWNR");
    DCSTAT& state = check_state();
    fail = 0;
    CheckReference owner{};
    if (read_owner(owner) && owner == state.savedRef) return;
    CheckReference own{};
    read_own(own);
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = kernel_ok();
    if (go_to(owner)) {
        DFINDF(kDbDirectionFromStart, kDbSettingReference, own);
        if (!kernel_ok()) fail = 1;
    } else {
        fail = 1;
    }
    if (kept) {
        DRESTO(saved);
        kernel_ok();
    } else {
        go_to(own);
    }
    if (fail == 0 || report == 0) return;
    if (error_list().varMode) return DNSTER(own, kMemberMissing);
    QADNC(' ', state.baseIndent + state.indent);
    QADMSG(kOwnerLetter, kOwnerModule);
    QADIW(kOwnerCode, 3);
    QADNC(' ', 1);
    QADMSG(kMemberMissing, kCheckModule);
    QADNL();
}

}  // namespace krv
