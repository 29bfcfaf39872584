// The header of the clash report: when it was written, what it reports on,
// and what the last check was run with.
#include <array>
#include <string>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "checks/clash/clx_report/report_parts.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/channels.h"
#include "system/process/system_queries.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Builds the report header line by line on the current output channel. CRHEAD leads: it writes the
// date, the time and the items reported on, and for a clash report goes on to the terms of the
// last check, handing each to a CQ function that words one of them. Most of those take their value
// as an argument, but CQTYPE and CQIGNO also read the shared clash settings, and CQOBS reads the
// stored element lists.
constexpr int32_t kItemColumn = 10;
constexpr int32_t kIgnoredTypeRoom = 6;
constexpr int32_t kBoxOnlyMode = 3;

std::string with_unit(float value) {
    std::string text;
    UNICON(value, QDISUN(), true, text);
    return text;
}

void named_line(std::span<const int32_t, 2> reference, bool tube) {
    const DB_StackGuard kept;
    // CRNEW names the current element, so the move must come first; the error is cleared
    // afterwards so that a reference that can't be reached does not affect the next name.
    go_to_reference(reference);
    OCCOL(kItemColumn);
    CRNEW(reference, tube, false, {});
    db_clear_error();
    OCFLSH();
}

// Each member of list p on a line, in the order they were added.
void list_members(int32_t list) {
    std::array<int32_t, 2> member{};
    bool tube = false;
    bool end = false;
    for (bool start = true;; start = false) {
        CLOOUT(list, start, member, tube, end);
        if (end) break;
        named_line(member, tube);
    }
}

// Starts a walk of the list and looks only at whether it ends at once. CLOOUT is given no position
// by its caller, so this must not be called in the middle of another walk; list_members begins its
// own from the start.
bool has_members(int32_t list) {
    std::array<int32_t, 2> member{};
    bool tube = false;
    bool end = false;
    CLOOUT(list, true, member, tube, end);
    return !end;
}

// Nothing is written for 0. Both -1 and 0 report a clash at its first item, but -1 is worded here,
// with the added remark about other reports.
void duplicates_line(int32_t duplicates) {
    if (duplicates == 0) return;
    OCTEXT("Clash reported for");
    OCTEXT(duplicates < 1 ? " first item" : duplicates == 1 ? " second item" : " both items");
    OCTEXT(" in DB hierarchy");
    if (duplicates == -1) OCTEXT(" (not repeated across reports)");
    OCFLSH();
}

}  // namespace

void CRHEAD(int32_t items, int32_t count, int32_t mode) {
    const ClashSettings& settings = clash_settings();
    const LastCheck& last = settings.lastCheck;
    std::array<char, 16> date{};
    std::array<char, 8> clock{};
    SYDATE(date);
    SYCLCK(clock);
    // The last 11 of the 16 date characters and the first 5 of the 8 clock characters are shown;
    // the explicit lengths mean that neither buffer needs a terminating zero.
    OCMEST("Date $S", std::string_view(date.data() + 5, 11));
    OCMEST("  Time $S$/", std::string_view(clock.data(), 5));
    OCTEXT("Report on");
    CQTYPE(mode);
    OCMES(" in:- $/ ");
    for (const ClashListEntry& entry : clash_list_entries(items, count)) named_line(entry.reference, entry.tube);
    OCFLSH();
    // The lines below describe the last check, so a report on approvals, in any other mode, ends
    // its header here.
    if (mode != 1) return;
    CQTOU(last.touchOverlap, last.touchGap);
    CQCLEA(last.clearance);
    if (last.limitsOn) CQVOL(last.limits);
    CQBRAN(last.branchCheckOption);
    CQIGNO(last.ignoreWithinTypes);
    if (last.clashesOnly) OCMES("Touches were excluded from clashing process $/");
    // This and the primary-clash lines come from the report settings as they stand now, not from
    // those kept with the last check.
    duplicates_line(settings.reportDuplicates);
    if (!settings.reportAllClashes) {
        OCTEXT("Primary clashes only are reported");
        if (settings.primaryApartDistance != 0.0F) {
            OCTEXT(" unless more than " + with_unit(settings.primaryApartDistance) + " apart");
        }
        OCFLSH();
    }
    if (settings.lastCheckMode == kBoxOnlyMode) {
        OCTEXT("Boxcheck only made");
        OCFLSH();
    }
    if (settings.reportObstructionList) CQOBS(kCheckedObstructionList);
    OCFLSH();
    int32_t usable = 0;
    MAPSTA(1, usable);
}

// The word "approved" stands before the listed pairs but after "All", giving " approved HH HI" or
// " All approved".
void CQTYPE(int32_t mode) {
    static constexpr std::array<const char*, 6> kPairs{" HH", " HI", " HS", " II", " IS", " SS"};
    // The six shown pairs among the nine flags: HH, HI, HS, II, IS and SS.
    static constexpr std::array<std::size_t, 6> kFlags{0, 1, 2, 4, 5, 8};
    const ReportLevel& level = clash_settings().reportLevel;
    if (!level.all) {
        if (mode != 1) OCTEXT(" approved");
        for (std::size_t k = 0; k < kPairs.size(); ++k) {
            // The nine flags run by first letter and then second, so the mirrored orders IH, SH
            // and SI sit at 3, 6 and 7 and are not listed.
            if (level.pairs[kFlags[k]]) OCTEXT(kPairs[k]);
        }
        if (level.not_proven) OCTEXT(" NP");
    } else {
        OCTEXT(" All");
        if (mode != 1) OCTEXT(" approved");
    }
    if (level.clashes) OCTEXT(" CLASHES");
    if (level.touches) OCTEXT(" TOUCHES");
    if (level.clearances) OCTEXT(" CLEARANCES");
    if (mode == 3) OCTEXT(" ,for items which have moved,");
}

void CQTOU(float overlap, float gap) {
    if (overlap == 0.0F && gap == 0.0F) return OCMES("No touching limits defined $/");
    // The overlap is held as a negative distance and is negated for the text: an overlap of -5
    // with a gap of 2 reads as 5 overlap to 2 gap, each in the user's unit.
    OCTEXT("Touches defined as " + with_unit(-overlap) + " overlap to " + with_unit(gap));
    OCMES(" gap $/");
}

void CQCLEA(float clearance) {
    // A clearance of zero or below counts as none defined.
    if (clearance <= 0.0F) return OCMES("No clearance defined $/");
    OCTEXT("Clearance specified as " + with_unit(clearance));
    OCFLSH();
}

void CQVOL(std::span<const float, 6> box) {
    std::string lower;
    std::string upper;
    // The first three values are the lower corner and the last three the upper.
    POSOUT(box.first<3>(), lower);
    POSOUT(box.last<3>(), upper);
    OCTEXT("Volumetric limits of" + lower + " to" + upper);
    OCFLSH();
}

// An option other than 1 or 2 leaves the line without a check name.
void CQBRAN(int32_t option) {
    OCTEXT("Branch check option");
    if (option == 1) OCTEXT(" ACHECK");
    if (option == 2) OCTEXT(" BCHECK");
    OCMES(" selected $/");
}

// The line on connected sections is written even when no types are ignored; the list of types
// follows only if there is one.
void CQIGNO(std::span<const int32_t> types) {
    const int32_t mode = clash_settings().sectionConnectionMode;
    OCTEXT(mode == 0   ? "Clashes included between connected SECTIONs"
           : mode == 1 ? "Clashes ignored between connected SCTNs with sprefs"
                       : "Clashes ignored between all connected SECTIONs");
    OCFLSH();
    if (types.empty()) return;
    std::string text = "Clashes ignored within ";
    for (std::size_t k = 0; k < types.size(); ++k) {
        std::array<int32_t, kIgnoredTypeRoom> words{};
        int32_t length = 0;
        HSHTXT(types[k], words, kIgnoredTypeRoom, length);
        if (k > 0) text += ", ";
        // HSHTXT gives one character per word. The length is capped at the six words of the
        // buffer, so a longer one can't lead to a read past its end.
        for (int32_t c = 0; c < std::min(length, kIgnoredTypeRoom); ++c) text += static_cast<char>(words[static_cast<std::size_t>(c)]);
    }
    OCTEXT(text);
    OCFLSH();
}

// The exclusions belonging to a list are found two places further on. Element lists are numbered 1
// to 4, so only 1 and 2 may be passed here.
void CQOBS(int32_t list) {
    if (clash_store().all[static_cast<std::size_t>(list)]) {
        OCMES("$/All items specified as obstructions$/");
    } else if (!has_members(list)) {
        OCMES("$/No items in obstruction list ");
    } else {
        OCMES("$/Items in obstruction list are:- $/ ");
        list_members(list);
    }
    // Asked in all three cases, so exclusions are shown even when every item is an obstruction.
    if (has_members(list + 2)) {
        OCMES("$/ excluding:- $/ ");
        list_members(list + 2);
    } else {
        OCFLSH();
    }
}

}  // namespace krv
