// The clashes or approvals of one element in the report: which are shown,
// how often a clash met at both its elements is shown, the primary-clash
// rule, and the counting.
#include <algorithm>
#include <cmath>

#include "checks/clash/clash_display.h"
#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "checks/clash/clx_report/report_parts.h"
#include "checks/clash/clx_report/report_templates.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

// One entry to report: the other element, the code, the number, the
// position and how often it was reported in this series.
struct ReportEntry {
    std::array<int32_t, 2> other{};
    bool other_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    std::array<float, 3> position{};
    int32_t times = 0;
};

// The next entry of the element (its tube), from the clash list or the
// approvals; false at the end.
bool next_entry(bool start, int32_t mode, std::span<const int32_t, 2> reference, bool tube, ReportEntry& entry) {
    bool end = false;
    if (mode == 1) {
        CLROUT(start, reference, tube, entry.other, entry.other_tube, entry.code, entry.number, entry.position,
               entry.times, end);
        return !end;
    }
    std::array<float, 6> box{};
    std::array<float, 6> other_box{};
    CLAOU2(start, mode == 3, reference, tube, entry.other, entry.other_tube, entry.code, entry.number, box, other_box,
           entry.times, end);
    if (end) return false;
    // An approval comes with two boxes and no position, so the middle of their common part is
    // used, with lower limits at 0 to 2 and upper limits at 3 to 5. Along one axis, 0 to 10 and 6
    // to 20 give (10 + 6) / 2 = 8. For boxes that do not meet, it is the middle of the gap: 0 to
    // 10 and 14 to 20 give 12.
    for (std::size_t k = 0; k < 3; ++k) {
        entry.position[k] = (std::min(box[k + 3], other_box[k + 3]) + std::max(box[k], other_box[k])) / 2.0F;
    }
    return true;
}

bool wanted(int32_t kind, int32_t pair) {
    const ReportLevel& level = clash_settings().reportLevel;
    // Code 0 is the not-proven case and depends on its own flag alone, so it must be settled
    // before the kind and pair tests, which would turn it down.
    if (pair == 0 && kind == 0) return level.not_proven;
    const bool kind_on = (kind == 0 && level.clashes) || (kind == 1 && level.touches) || (kind == 2 && level.clearances);
    // The range test also guards the index below, as pair - 1 would be -1 for pair 0.
    if (!kind_on || pair < 1 || pair > kReportPairs) return false;
    // The all flag overrides the pair flags only; the kind must still have been switched on above.
    return level.all || level.pairs[static_cast<std::size_t>(pair - 1)];
}

// The names of the open headings not written yet, each on a line.
void write_pending_headings(ReportWalk& walk) {
    bool first = true;
    for (ReportHeading& heading : walk.levels) {
        // A negative type marks a heading still to be written. Turning it positive marks it as
        // done, so a later clash under the same heading does not write it again; a type of 0 is
        // passed over too.
        if (heading.significantType >= 0) continue;
        heading.significantType = -heading.significantType;
        if (first) end_open_line();
        first = false;
        const DB_StackGuard kept;
        go_to_reference(heading.reference);
        CRNEW(heading.reference, false, false, {});
        // Cleared only after the name is written, since a pending error is what makes the name
        // come out as UNKNOWN REF; left standing, it would spoil the next heading's name as well.
        db_clear_error();
        OCFLSH();
    }
}

void report_entry(const ReportEntry& entry, int32_t kind, int32_t pair, std::span<const int32_t, 2> reference,
                  bool tube, ReportWalk& walk) {
    const ClashSettings& settings = clash_settings();
    const bool macro = settings.reportMacroOn;
    // Headings are held back until a clash is really shown, so an element without one leaves no
    // empty heading.
    if (!settings.reportFormatOld && !macro && !settings.reportSignificant) write_pending_headings(walk);
    if (settings.reportFormatOld) {
        end_open_line();
        CROLD(reference, tube);
        CROLD(entry.other, entry.other_tube);
    } else if (macro) {
        CRMACR(entry.number, kind, pair, reference, tube, entry.other, entry.other_tube, entry.position);
    } else {
        std::vector<int32_t> stops;
        for (const ReportHeading& heading : walk.levels) {
            // The absolute value is needed because headings not yet written still carry a negative
            // type; 0 gives no stop type.
            if (heading.significantType != 0) stops.push_back(std::abs(heading.significantType));
        }
        end_open_line();
        CRTEXT(entry.number, kind, pair, reference, tube, stops, entry.other, entry.other_tube);
        OCFLSH();
    }
    // A macro is handed the position as an argument, so no position line is written for it. In the
    // old format the position comes before the result line.
    if (settings.reportPosition != 0 && !macro) CRPOS(entry.position, walk.site);
    if (settings.reportFormatOld) CROLDT(kind, pair);
}

// The order of the tests decides what is counted: an unwanted code counts nowhere, a repeated or
// silent entry can still mark its element as clashing, and only entries that pass the later tests
// reach the clash counters.
void report_of(std::span<const int32_t, 2> reference, bool tube, ReportWalk& walk) {
    const ClashSettings& settings = clash_settings();
    ReportEntry entry;
    for (bool start = true; next_entry(start, walk.mode, reference, tube, entry); start = false) {
        // The tens digit is the kind and the units digit the pair: code 23 gives kind 2 and pair
        // 3.
        const int32_t kind = entry.code / 10;
        const int32_t pair = entry.code % 10;
        if (!wanted(kind, pair)) continue;
        // The mark goes from 1 to 2 so that the element is counted as clashing once, however many
        // entries it has. This stands before the duplicate and silent tests, so an element with
        // nothing but repeats is counted too.
        if (!walk.levels.empty() && walk.levels.back().countedMark == 1) {
            ++walk.counters1[kClashingCounter - 1];
            ++walk.counters2[kClashingCounter - 1];
            walk.levels.back().countedMark = 2;
        }
        const int32_t duplicates = settings.reportDuplicates;
        // With 0 or -1 only the first meeting of a clash passes, when times is still 0.
        if ((duplicates == 0 || duplicates == -1) && entry.times > 0) continue;
        if (walk.silent) continue;
        // With 1 the clash is shown at its second meeting: times 0 is skipped, 1 passes, 2 is
        // skipped again.
        if (duplicates == 1 && entry.times % 2 == 0) continue;
        std::vector<PrimaryRecord>& primaries = walk.levels.empty() ? walk.unheaded : walk.levels.back().primaries;
        // CRMULT also records an entry it finds to be new, so it must be called once per entry and
        // after the filters; otherwise a clash that is never shown could suppress a later one. A
        // suppressed clash is still added to counters2, but not to counters1.
        if (!settings.reportAllClashes && CRMULT(entry.other, primaries, entry.code, entry.position)) {
            CRINC(kind, pair, walk.counters2);
            continue;
        }
        if (settings.reportMain == 1) report_entry(entry, kind, pair, reference, tube, walk);
        if (settings.graphicalFeedback) CRGRAP(reference, tube, entry.other, entry.other_tube);
        // With 2 a clash is shown at both its elements but counted only at the first.
        if (entry.times == 0 || duplicates != 2) {
            CRINC(kind, pair, walk.counters1);
            CRINC(kind, pair, walk.counters2);
        }
    }
}

}  // namespace

// Works on the element that is current on entry, the element itself before its tube. Both passes
// share the walk, so a primary clash recorded for the element can suppress one of its tube.
void CRCLSH(bool tube_too, bool itself, ReportWalk& walk) {
    const ElementRef reference = current_reference();
    db_clear_error();
    if (itself) report_of(reference, false, walk);
    if (tube_too) report_of(reference, true, walk);
}

// True when a recorded clash with the same significant owner and a code that CLTYPE matches
// already stands for this one; otherwise the clash is recorded and false returned. Suppressed
// clashes are not recorded, so distances are measured to primaries only.
bool CRMULT(std::span<const int32_t, 2> other, std::vector<PrimaryRecord>& primaries, int32_t code,
            std::span<const float, 3> position) {
    std::array<int32_t, 2> owner{};
    SIGOWN(other, owner);
    const float apart = clash_settings().primaryApartDistance;
    for (const PrimaryRecord& record : primaries) {
        if (record.owner != owner || !CLTYPE(code, record.code)) continue;
        if (apart != 0.0F) {
            const float dx = record.position[0] - position[0];
            const float dy = record.position[1] - position[1];
            const float dz = record.position[2] - position[2];
            // With a distance set, a clash exactly that far away is a primary of its own: for 100,
            // offsets of 60, 80 and 0 give 100 and do not match this record. A distance of 0 skips
            // the test, so position plays no part.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) >= apart) continue;
        }
        return true;
    }
    primaries.push_back({owner, code, {position[0], position[1], position[2]}});
    return false;
}

// A failed read of the flag counts as not significant, whereas SIGOWN ends its climb on such a
// failure.
bool significant_type(int32_t type) {
    bool value = false;
    int32_t status = 0;
    ATNLOG(type, clash_codes::kSignificantFlag, value, status);
    return status == 0 && value;
}

// Climbs from the element itself through its owners to the first significant one. The element's
// own reference is the answer when it can't be reached or when the climb finds none.
void SIGOWN(std::span<const int32_t, 2> reference, std::array<int32_t, 2>& owner) {
    owner = {reference[0], reference[1]};
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    // The step limit ends the climb even if the chain of owners never reaches a null reference.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t type = current_element_type();
        bool value = false;
        int32_t status = 0;
        ATNLOG(type, clash_codes::kSignificantFlag, value, status);
        if (status != 0 || value) {
            owner = current_reference();
            db_clear_error();
            return;
        }
        const ElementRef up = current_owner();
        if (db_last_error() != 0 || is_null_reference(up) || !go_to_reference(up)) break;
    }
    db_clear_error();
    owner = {reference[0], reference[1]};
}

// Each kind has six counters in a row, one per pair class, so both orders of a pair share one.
// Kind 1 with pair 4 has class 2 and goes to index 6 + 2 - 1 = 7; the highest is kind 2 with pair
// 9, at 12 + 6 - 1 = 17.
void CRINC(int32_t kind, int32_t pair, ReportCounters& counters) {
    // The pair's class: HH, HI or IH, HS or SH, II, IS or SI, SS.
    static constexpr std::array<int32_t, 10> kClassOfPair{0, 1, 2, 3, 2, 4, 5, 3, 5, 6};
    // Pair 0 is counted as not proven whatever the kind, and must leave here because its class of
    // 0 would give index -1 for kind 0.
    if (pair == 0) {
        ++counters[kNotProvenCounter - 1];
        return;
    }
    if (pair < 0 || pair > 9 || kind < 0 || kind > 2) return;
    ++counters[static_cast<std::size_t>(kind * 6 + kClassOfPair[static_cast<std::size_t>(pair)] - 1)];
}

}  // namespace krv
