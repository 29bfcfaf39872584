// QUERY CLASH: one answer a step, each ended by a line end, labelled only
// in query mode 1.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/krvclx/query_names.h"
#include "checks/clash/krvclx/clash_query.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/backend/spatial_map_query.h"
#include "module/sp/token_accessors.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// Writes the answers to the clash queries, with QCLAS choosing the answer by step number and small
// helpers writing label, value and line end. The values come from the shared clash settings, the
// element lists, a search of the model volume and the clash kept in queried_clash. The steps for
// clasher, clashee, type and position read that kept clash, so the clash-number step has to
// succeed before they describe the wanted one. The query mode is shared by the helpers and decides
// whether labels appear at all.
constexpr int32_t kClashModule = 69;
constexpr int32_t kBoxFailed = 9;
constexpr int32_t kBoxOfOne = 10;
constexpr int32_t kBoxOfSeveral = 49;
constexpr int32_t kNoSuchClash = 111;
constexpr int32_t kLabelledMode = 1;
constexpr int32_t kTripleWords = 3;

// One mode for the whole program run, labelled until changed. It is returned by reference so that
// the default step of QCLAS can hand the variable itself to QUXMOD.
int32_t& query_mode() {
    static int32_t mode = kLabelledMode;
    return mode;
}

bool labelled() { return query_mode() == kLabelledMode; }

// Writes the separating space as well, so in any other mode the value stands alone at the start of
// its line.
void label(std::string_view text) {
    if (!labelled()) return;
    QADCHN(text);
    QADCHN(" ");
}

void end_line() { QADNL(); }

// Gives "Report Header: On" in labelled mode and just "On" otherwise.
void on_off(std::string_view text, bool on) {
    label(text);
    QADCHN(on ? "On" : "Off");
    end_line();
}

void name(std::span<const int32_t, 2> element) { add_clash_element_name(element); }

// Expects the lower corner in the first three values and the upper one in the last three. The
// order is not checked or changed here.
void corners(std::span<const float, 6> box) {
    QADPOS(box.first<3>());
    QADCHN(" to ");
    QADPOS(box.last<3>());
}

void types(std::string_view text, const std::vector<int32_t>& codes) {
    label(text);
    if (codes.empty()) {
        QADCHN("None");
    } else {
        QADHSH(codes, static_cast<int32_t>(codes.size()));
    }
    end_line();
}

// The prefix a tube entry of the obstruction list is named with.
std::string_view tube_prefix(std::span<const int32_t, 2> element) {
    // Reading the type means moving the current element, so the guard is taken before the move.
    const DB_StackGuard keep;
    // An element that cannot be reached counts as type 0. The error of a failed move is cleared
    // next, so it does not linger for the rest of the query.
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    // Branches and hangers are picked out before the class tests, because their tube is the one at
    // the head and not one leaving a member.
    if (type == clash_codes::kBranchType) return "Head tube of";
    if (type == clash_codes::kHangerType) return "Head rod of";
    // A type positive in both classes is not a rod here and falls through to the tube wording.
    if (IHCOMP(type) > 0 && IPCOMP(type) <= 0) return "Leave rod of";
    return "Leave tube of";
}

// Has three outcomes: "All" when the list stands for every element, "None" when it is empty,
// otherwise one line for each entry. The heading gets a line of its own, unlike the labels of the
// single-value answers.
void element_list(std::string_view text, int32_t list, bool tube_prefixes) {
    if (labelled()) {
        QADCHN(text);
        end_line();
    }
    // Tested first, since the entries are not consulted when the list stands for everything.
    if (clash_store().all[static_cast<std::size_t>(list)]) {
        QADCHN("All");
        end_line();
        return;
    }
    std::array<int32_t, 2> element{};
    bool tube = false;
    bool end = false;
    // The call with true starts the walk and those with false continue it. Fetching the first
    // entry ahead of the loop is what tells an empty list from a finished one.
    CLOOUT(list, true, element, tube, end);
    if (end) {
        QADCHN("None");
        end_line();
        return;
    }
    for (; !end; CLOOUT(list, false, element, tube, end)) {
        // Only the obstruction list asks for prefixes. In the exclusion list a tube entry is
        // written with just its element's name.
        if (tube && tube_prefixes) {
            QADCHN(tube_prefix(element));
            QADCHN(" ");
        }
        name(element);
        end_line();
    }
}

// The corners of a box ordered per axis.
std::array<float, 6> ordered(const std::array<float, 6>& box) {
    std::array<float, 6> out{};
    // The corners may be given in any order: (5,0,0) and (2,3,1) become (2,0,0) and (5,3,1).
    for (std::size_t axis = 0; axis < 3; ++axis) {
        out[axis] = std::min(box[axis], box[axis + 3]);
        out[axis + 3] = std::max(box[axis], box[axis + 3]);
    }
    return out;
}

// Searches the volume anew at each query. The volume is ordered first, and the same ordered box is
// both shown and searched.
void window() {
    const std::array<float, 6> volume = ordered(clash_settings().volume);
    if (labelled()) {
        label("Elements in 3D window");
        corners(volume);
        QADCHN(" are:- ");
        end_line();
    }
    int32_t list = 0;
    MAPVOL(volume, list);
    if (list != 0) {
        const int32_t words = HQLNIR(list);
        // Entries are three words long and the first two are the reference. The bound skips an
        // incomplete entry at the end: 7 words give entries at 1 and 4 only.
        for (int32_t at = 1; at + kTripleWords - 1 <= words; at += kTripleWords) {
            name(std::array<int32_t, 2>{HGETI1(list, at), HGETI1(list, at + 1)});
            end_line();
        }
        // The result list belongs to this query, so it is deleted once its names are written.
        HDLTEL(list);
    }
    // Ends the answer with a line end of its own, also when nothing was found.
    end_line();
}

void level() {
    const ReportLevel& level = clash_settings().reportLevel;
    label("Report Level:");
    // "All" replaces the pair letters and NP, but the kinds of clash are still added after it.
    // Pairs 0 and 5 with touches give "HHIS Touches", the letters running together.
    if (level.all) {
        QADCHN("All");
    } else {
        // The pairs seen from the other element are not shown apart.
        constexpr std::array<std::pair<std::size_t, std::string_view>, 6> kShown{
            {{0, "HH"}, {1, "HI"}, {2, "HS"}, {4, "II"}, {5, "IS"}, {8, "SS"}}};
        // An index here is one less than the pair's digit in a clash code: II is index 4 here and
        // digit 5 in clash_type.
        for (const auto& [index, letters] : kShown) {
            if (level.pairs[index]) QADCHN(letters);
        }
        if (level.not_proven) QADCHN("NP");
    }
    if (level.clashes) QADCHN(" Clashes");
    if (level.touches) QADCHN(" Touches");
    if (level.clearances) QADCHN(" Clearances");
    end_line();
}

// Takes the number from the command and looks the clash up into a local copy. The kept clash is
// replaced only on success, so after an unknown number the later steps still describe the previous
// one.
void clash_number() {
    const int32_t number = TKVALI();
    QueriedClash found;
    int32_t status = 0;
    CLQURY(number, found.clasher, found.clasherTube, found.clashee, found.clasheeTube, found.code, found.position,
           status);
    if (status != 0) {
        // The number is set as the message's parameter before the error is raised.
        MRSINT(1, number);
        ERROR(kClashModule, kNoSuchClash, true);
        return LABORT();
    }
    queried_clash() = found;
    label("Clash number:");
    QADI1(number);
    end_line();
}

void party(std::string_view text, std::span<const int32_t, 2> element, bool tube) {
    label(text);
    name(element);
    if (tube) QADCHN(" (tube)");
    end_line();
}

void clash_type() {
    constexpr std::array<std::string_view, 10> kPairs{"NP", "HH", "HI", "HS", "IH", "II", "IS", "SH", "SI", "SS"};
    constexpr std::array<std::string_view, 3> kKinds{"CLASH", "TOUCH", "CLEARANCE"};
    const int32_t code = queried_clash().code;
    label("Type:");
    // The units digit of the code is the pair and the rest is the kind: 15 gives "II TOUCH" and 23
    // gives "HS CLEARANCE". The clamps keep an unexpected code inside both tables, and code 0
    // reads "NP CLASH".
    QADCHN(kPairs[static_cast<std::size_t>(std::clamp(code % 10, 0, 9))]);
    QADCHN(" ");
    QADCHN(kKinds[static_cast<std::size_t>(std::clamp(code / 10, 0, 2))]);
    end_line();
}

// Adds up six neighbouring totals from index first. The callers pass 0, 6 and 12, and index 18 is
// shown by itself as the not proven total.
void total(std::string_view text, int32_t first) {
    const std::array<int32_t, kClashTotals>& totals = clash_settings().totals;
    int32_t sum = 0;
    for (int32_t k = first; k < first + 6; ++k) sum += totals[static_cast<std::size_t>(k)];
    label(text);
    QADI1(sum);
    end_line();
}

// The box of the elements the selection finds, each made the identified
// element in turn.
void selection_box() {
    std::vector<int32_t> selection(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(selection, status);
    // The selection is evaluated only when reading it succeeded. A failure of either call ends the
    // step with its message and no box.
    if (status == 0) EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    ClashSettings& settings = clash_settings();
    std::array<float, 6> box{};
    int32_t first = 1;
    int32_t merged = 0;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        int32_t type = 0;
        // Writes into the shared settings, so the identified element is changed by this query and
        // stays changed afterwards.
        EVAGET(n, settings.identified, type);
        // A zero reference ends the walk even if the count promised more.
        if (settings.identified[0] == 0 && settings.identified[1] == 0) break;
        std::array<float, 6> element_box{};
        int32_t box_status = 0;
        // Tubes have a box routine of their own, which takes the type as well.
        if (type == clash_codes::kTubeType) {
            BOXWOR(settings.identified, type, element_box, box_status);
        } else {
            BOXALL(settings.identified, element_box, box_status);
        }
        db_clear_error();
        // An element without a box is reported and left out, and the others still count. With
        // three found and one failing, merged is 2 and the message for several is used.
        if (box_status != 0) {
            MRSREF(1, settings.identified);
            ERROR(kClashModule, kBoxFailed, true);
            continue;
        }
        MBXADD(box, element_box, first);
        ++merged;
    }
    // Without a single box there is nothing to show, and not even a line end is written.
    if (merged == 0) return;
    if (labelled()) {
        QADMSG(merged == 1 ? kBoxOfOne : kBoxOfSeveral, kClashModule);
        end_line();
    }
    corners(box);
    end_line();
}

// Zero and unknown settings both read as "First".
std::string_view duplicates(int32_t setting) {
    switch (setting) {
        case -1: return "First All";
        case 1: return "Second";
        case 2: return "Both";
        default: return "First";
    }
}

void template_name() {
    const ClashSettings& settings = clash_settings();
    label("Report Macro Template:");
    if (settings.reportMacroOn) {
        QADASC(settings.reportTemplateName, static_cast<int32_t>(settings.reportTemplateName.size()));
    } else {
        QADCHN("Off");
    }
    end_line();
}

}  // namespace

// Step 10 deliberately has no output, and a number outside 2 to 37 reaches the default, which
// deals with the query mode. The step itself is never changed here.
void QCLAS(int32_t& step) {
    const Trace trace("krvclx/QCLAS");
    const ClashSettings& s = clash_settings();
    const QueriedClash& kept = queried_clash();
    switch (step) {
        case 2: label("Clearance"); QADDST(s.clearance); return end_line();
        case 3:
            label("Branch check option:");
            QADCHN(s.branchCheckOption == 2 ? "BCHECK" : "ACHECK");
            return end_line();
        case 4:
            if (!s.limitsOn) {
                QADCHN("None");
                return end_line();
            }
            label("Volumetric limits from");
            corners(s.limits);
            return end_line();
        case 5: return element_list("Obstruction list :-", kObstructionList, true);
        case 6: return element_list("Exclusion list :-", kExclusionList, false);
        case 7: return types("Clashes ignored within", s.ignoreWithinTypes);
        // The overlap is shown with its sign turned: a stored -1.5 reads as 1.5.
        case 8: label("Touch overlap"); QADDST(-s.touchOverlap); return end_line();
        case 9: label("Touches gap"); QADDST(s.touchGap); return end_line();
        case 10: return;
        case 11: return window();
        case 12: return on_off("Graphical Feedback:", s.graphicalFeedback);
        case 13: return on_off("Report Header:", s.reportHeader == 1);
        case 14: return on_off("Report Summary:", s.reportSummary == 1);
        case 15: return on_off("Report Main:", s.reportMain == 1);
        case 16:
            label("Report Position:");
            QADCHN(s.reportPosition == 1 ? "World" : s.reportPosition == 2 ? "Site" : "Off");
            return end_line();
        case 17: return on_off("Report Obstruction List:", s.reportObstructionList);
        case 18: return on_off("Report Numbering:", s.reportNumbering);
        case 19: return on_off("Report of Approved Clashes:", s.reportApproved);
        // The setting says the opposite of the label, hence the negation: reporting all clashes
        // shows as "Off".
        case 20: return on_off("Report of Primary Clashes only:", !s.reportAllClashes);
        case 21: label("Report of Duplicate Clashes:"); QADCHN(duplicates(s.reportDuplicates)); return end_line();
        case 22: return level();
        case 23: return clash_number();
        case 24: return party("Clasher:", kept.clasher, kept.clasherTube);
        case 25: return party("Clashee:", kept.clashee, kept.clasheeTube);
        case 26: return clash_type();
        case 27: label("Position:"); QADPOS(kept.position); return end_line();
        case 28: return total("Total Clashes:", 0);
        case 29: return total("Total Touches:", 6);
        case 30: return total("Total Clearances:", 12);
        case 31: label("Total Not proven:"); QADI1(s.totals[18]); return end_line();
        case 32: return on_off("Report Reference:", s.reportReference);
        case 33: return template_name();
        case 34: label("Report Format:"); QADCHN(s.reportFormatOld ? "Old" : "New"); return end_line();
        case 35:
            // "Off" is kept apart from an empty list, which types shows as "None".
            if (!s.reportSignificant) {
                label("Report Significant:");
                QADCHN("Off");
                return end_line();
            }
            return types("Report Significant:", s.significantTypes);
        case 36: return selection_box();
        case 37:
            label("Mid-point option:");
            QADCHN(s.midPointOption == 1 ? "ON" : "OFF");
            return end_line();
        default: QUXMOD(query_mode()); return;
    }
}

}  // namespace krv
