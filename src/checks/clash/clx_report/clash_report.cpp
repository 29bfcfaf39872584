// The clash report: the walk below each listed element with its heading
// levels, the passes that the duplicates option and the approved-clash
// report ask for, and the totals.
#include "checks/clash/clx_report/clash_report.h"

#include <algorithm>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "checks/clash/clx_report/report_parts.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

// CLRPT drives one to three walks over the listed elements and calls for a summary after each one
// that is not silent. run_pass starts a walk with fresh counters, walk_item sets the current
// element, and visit recurses through the members while the heading stack in ReportWalk grows and
// shrinks beside it. The routines work on the current element, so moves down are made under stack
// guards. The passes are steered through reportDuplicates, reportMain and reportHeader in the
// shared settings, which ReportScope puts back.
constexpr int32_t kSilentPass = 3;

// Puts back the channel, the current element and the four settings a
// report switches for its passes, however the report is left: a name or
// template step may abandon the command inside it.
class ReportScope {
public:
    ReportScope() : settings_(clash_settings()) {
        format_old_ = settings_.reportFormatOld;
        duplicates_ = settings_.reportDuplicates;
        main_ = settings_.reportMain;
        header_ = settings_.reportHeader;
        OCPUSH();
        OCSEL("REPORT");
    }
    ~ReportScope() {
        settings_.reportFormatOld = format_old_;
        settings_.reportDuplicates = duplicates_;
        settings_.reportMain = main_;
        settings_.reportHeader = header_;
        // Flushed while the report channel is still selected, so that pending text does not go out
        // on the channel OCPOP brings back. The member kept_ ends after this body, and with it the
        // current element returns.
        OCFLSH();
        OCPOP();
    }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

private:
    ClashSettings& settings_;
    const DB_StackGuard kept_;
    bool format_old_ = false;
    int32_t duplicates_ = 0;
    int32_t main_ = 0;
    int32_t header_ = 0;
};

// The inverse of the transform of the current element's site, for the
// position in site co-ordinates.
std::array<float, 12> site_transform() {
    std::array<float, 12> site{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const DB_StackGuard kept;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        if (current_element_type() == clash_codes::kSiteType) {
            GETRAM(site);
            db_clear_error();
            INTRAM(site);
            return site;
        }
        const ElementRef owner = current_owner();
        if (db_last_error() != 0 || is_null_reference(owner) || !go_to_reference(owner)) break;
    }
    db_clear_error();
    return site;
}

void open_heading(ReportWalk& walk, int32_t type) {
    const ClashSettings& settings = clash_settings();
    ReportHeading heading;
    heading.reference = current_reference();
    // The level is pushed in a silent pass too, because visit counts on it and pops it whether or
    // not anything was printed.
    walk.levels.push_back(std::move(heading));
    const auto depth = static_cast<int32_t>(walk.levels.size());
    if (!settings.reportFormatOld) {
        if (settings.reportSignificant && !walk.silent) {
            std::string text;
            CRNAME(text, kReportNameRoom, {});
            end_open_line();
            OCTEXT(text);
            OCFLSH();
        }
    } else if (settings.reportMain != 0 && !walk.silent) {
        end_open_line();
        OCCOL(depth + 1);
        NAMPRT(type, 0, walk.levels.back().reference);
        OCFLSH();
    }
    const std::vector<int32_t>& significant = settings.significantTypes;
    if (std::find(significant.begin(), significant.end(), type) != significant.end()) {
        walk.levels.back().significantType = -type;
    }
}

// Visits the current element and, for a group, everything below it.
void visit(ReportWalk& walk, bool itself, bool tube, int32_t depth) {
    const int32_t type = current_element_type();
    if (db_last_error() != 0 || type == 0) return db_clear_error();
    const ElementRef self = current_reference();
    const int32_t zones = clash_store().approval_zones;
    // A zone outside the approval zones is left with all its members, and before a heading is
    // pushed, so the stack stays even.
    if (walk.mode != 1 && type == clash_codes::kZoneType && (zones == 0 || !CTEST(zones, self))) return;
    // Once the stack is full an element opens no heading and is counted under the deepest one
    // open. The flag is kept for the pop at the end, since the stack size tested here has changed
    // by then.
    const bool heading = (significant_type(type) || map_class(type) == 2) &&
                         static_cast<int32_t>(walk.levels.size()) < kReportHeadingLevels;
    if (heading) open_heading(walk, type);
    bool item = false;
    bool group = false;
    CLCTYP(type, false, item, group);
    const bool list_owner = type == clash_codes::kBranchType || type == clash_codes::kHangerType;
    // The checked counter moves once per heading level, not once per element: three plain items
    // directly under one heading add 1, and the mark on the level holds back the other two.
    if (!walk.levels.empty() && (item || list_owner) && walk.levels.back().countedMark == 0) {
        ++walk.counters1[kCheckedCounter - 1];
        ++walk.counters2[kCheckedCounter - 1];
        walk.levels.back().countedMark = 1;
    }
    if (tube || item || walk.mode != 1) CRCLSH(tube, itself, walk);
    if (group && depth < kMaxOwnerSteps) {
        for (const ElementRef& member : keyed::all_members()) {
            const DB_StackGuard kept;
            if (!go_to_reference(member)) {
                db_clear_error();
                continue;
            }
            visit(walk, true, true, depth + 1);
        }
        db_clear_error();
    }
    if (heading) walk.levels.pop_back();
}

// The walk from one listed element.
void walk_item(ReportWalk& walk, std::span<const int32_t, 2> reference, bool tube) {
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    const int32_t type = current_element_type();
    if (db_last_error() != 0) return db_clear_error();
    if (clash_settings().reportPosition == 2) walk.site = site_transform();
    if (clash_container_type(type)) {
        std::array<int32_t, 2> found{};
        int32_t found_type = 0;
        // The reference found is not used: visit works on the current element, which CLCGRP is
        // relied on to have moved. The flag start is true for the first call only.
        for (bool start = true; CLCGRP(start, found, found_type); start = false) {
            const DB_StackGuard at_found;
            walk.levels.clear();
            visit(walk, true, false, 0);
        }
        return;
    }
    const bool list_owner = type == clash_codes::kBranchType || type == clash_codes::kHangerType;
    walk.levels.clear();
    // An entry for a tube leaves the element itself out: it passes itself false and tube true. A
    // plain item passes true and false, a branch or hanger true and true.
    visit(walk, !tube, tube || list_owner, 0);
}

void run_pass(ReportWalk& walk, int32_t items, int32_t count) {
    walk.counters1 = {};
    walk.counters2 = {};
    walk.silent = clash_settings().reportDuplicates == kSilentPass;
    for (const ClashListEntry& entry : clash_list_entries(items, count)) walk_item(walk, entry.reference, entry.tube);
}

}  // namespace

void CLRPT(int32_t items, int32_t count, int32_t mode, std::span<int32_t, 21> totals) {
    ClashSettings& settings = clash_settings();
    // Has to stand before the first change of a setting, since it restores the values it reads
    // here.
    const ReportScope scope;
    if (settings.reportMacroOn || mode != 1) settings.reportFormatOld = false;
    if (!settings.reportMacroOn && settings.reportHeader == 1) CRHEAD(items, count, mode);
    if (settings.reportDuplicates >= 0) clash_store().report_series_base += 10;
    // Option 1 needs two walks: the value 3 makes the first one silent, then 1 is put back and the
    // same pass mode runs again with output.
    if (settings.reportDuplicates == 1) settings.reportDuplicates = kSilentPass;
    int32_t pass_mode = mode;
    bool copied_nonzero = false;
    for (;;) {
        ReportWalk walk;
        walk.mode = pass_mode;
        run_pass(walk, items, count);
        if (walk.silent) {
            settings.reportDuplicates = 1;
            continue;
        }
        // With the approved report on, only the pass in mode 1 fills totals, so the approved pass
        // cannot overwrite them.
        if (!settings.reportApproved || pass_mode == 1) {
            std::copy(walk.counters1.begin(), walk.counters1.end(), totals.begin());
            copied_nonzero = std::any_of(walk.counters1.begin(), walk.counters1.end(), [](int32_t c) { return c != 0; });
        }
        if (!settings.reportAllClashes) {
            CRSUM(walk.counters1, pass_mode, true);
            if (copied_nonzero) CRSUM(walk.counters2, pass_mode, false);
        } else {
            CRSUM(walk.counters1, pass_mode, false);
        }
        // One more pass is made only for a report called in mode 1 without a macro; the next time
        // round pass_mode is 2 and the loop ends. By then reportDuplicates is no longer 3, so that
        // pass is not silent.
        if (!settings.reportApproved || settings.reportMacroOn || mode != 1 || pass_mode != 1) break;
        // The approved clashes follow, as counts and a summary only; the
        // scope puts the three settings back.
        settings.reportMain = 0;
        settings.reportHeader = 0;
        pass_mode = 2;
    }
}

}  // namespace krv
