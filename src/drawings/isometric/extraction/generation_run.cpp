/*
 * Drives an isometric extraction run from the option setup to the closing steps. TQVRUN adjusts
 * the options and calls DODETA, which takes the add list entry by entry through TSCAN;
 * scan_element descends from there to pipes and branches and hands them to ISPIPE. In system mode
 * the scan only gathers through PINIT1, and DODETA makes the one drawing afterwards. ISPIPE builds
 * a pipe in its own transfer sections and appends them to the whole-file section only when the
 * pipe is kept. The shared record carries the current entry, the failure flags and the split count
 * between these steps, and an abort travels back up through the return values until DODETA sets
 * runStopped.
 */
#include "drawings/isometric/extraction/generation_run.h"

#include <array>
#include <string>
#include <vector>

#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/option_dump.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/user_material_table.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Message numbers for MSGERR and ERRFTL; kBranchNotDrawn and kBoltPipeNotDrawn also go to BLTWRT
// in a bolt run.
constexpr int32_t kNothingListed = 155;
constexpr int32_t kNoComparison = 286;
constexpr int32_t kBendNumberingOff = 757;
constexpr int32_t kSystemWithSpools = 257;
constexpr int32_t kMarkersOff = 380;
constexpr int32_t kBoltScanned = 294;
constexpr int32_t kPipeStarted = 194;
constexpr int32_t kSystemStarted = 628;
constexpr int32_t kTrimStarted = 629;
constexpr int32_t kSystemNotDrawn = 630;
constexpr int32_t kTrimNotDrawn = 631;
constexpr int32_t kPipeNotDrawn = 160;
constexpr int32_t kBoltPipeNotDrawn = 632;
constexpr int32_t kSplitFailed = 149;
constexpr int32_t kTrimBranchNotDrawn = 192;
constexpr int32_t kBranchNotDrawn = 195;
// From here on the numbers are no messages: a trace flag, then two places in IOPT. The word after
// kHighlightOption is used with it in TQVRUN.
constexpr int32_t kRunTraceFlag = 47;
constexpr int32_t kRunTraceOption = 124;
constexpr int32_t kHighlightOption = 88;
// The group types are followed only from a detail of their own: from the
// world their members are reached through their real owners.
constexpr std::array<int32_t, 2> kGroupTypes = {956212, 784843};
// Followed down to their members both from a detail of their own and from a world, unlike the
// group types.
constexpr std::array<int32_t, 2> kContainerTypes = {name_code("SITE"), name_code("ZONE")};

using iso_names::kBranch;
using iso_names::kPipe;

struct DetailEntry {
    ElementRef reference{};
    int32_t type = 0;
};

// Entries count from 1 and lie end to end in one integer list, so entry 1 starts at word 1 and
// entry 2 at word kDetailEntryWords + 1. The index is not checked here; callers keep it within the
// entry count.
DetailEntry entry_of(int32_t list, int32_t index) {
    DetailEntry entry;
    std::array<int32_t, kDetailEntryWords> words{};
    HGETIA(list, kDetailEntryWords * (index - 1) + 1, words, kDetailEntryWords);
    entry.reference = {words[0], words[1]};
    entry.type = words[2];
    return entry;
}

// The label string of an entry, blank-padded to 40 characters.
std::string label_of(int32_t list, int32_t index) {
    std::string text(40, ' ');
    // A missing list or one shorter than the index gives the blank label, which removed() reads as
    // no label set. The full 40 characters are kept so that labels compare equal at the same
    // width.
    if (list == 0 || !HQEXST(list) || index > HQLNSA(list)) return text;
    std::array<char, 40> chars{};
    chars.fill(' ');
    int32_t length = 0;
    HGETS1(list, index, chars, length);
    return std::string(chars.data(), chars.size());
}

// Puts the system name in insert 1 of the message, so it has to come before the MSGERR that uses
// it.
void system_name_insert() {
    const IsoSharedRecord& shared = iso_shared();
    const std::string name = shared.systemName.text();
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
}

// Whether the remove list passes the element over for the current add entry.
bool removed(const ElementRef& element) {
    const IsoSharedRecord& shared = iso_shared();
    const int32_t list = shared.detailList[kRemoveListIndex];
    const int32_t count = detail_entry_count(list);
    if (count == 0) return false;
    // Set by DODETA before each TSCAN. The label lists run parallel to their reference lists, so
    // the same index serves for the entry and both its labels.
    const int32_t current = shared.currentDetail;
    const std::string add_b = label_of(shared.detailList[kAddListIndex + 1], current);
    const std::string add_a = label_of(shared.detailList[kAddListIndex + 2], current);
    const std::string blank(40, ' ');
    for (int32_t k = 1; k <= count; ++k) {
        // A reference may stand in the remove list more than once with different labels; the
        // search goes on until one of its entries applies.
        if (entry_of(list, k).reference != element) continue;
        const std::string b = label_of(shared.detailList[kRemoveListIndex + 1], k);
        const std::string a = label_of(shared.detailList[kRemoveListIndex + 2], k);
        // A remove entry without labels applies to every add entry. With labels, one match is
        // enough: label a "X" with b blank removes the element only while the current add entry
        // has a "X". Blank never matches blank on its own.
        if ((a == blank && b == blank) || (a != blank && a == add_a) || (b != blank && b == add_b)) return true;
    }
    return false;
}

// One element of a scan and what lies below it; false when a pipe aborted.
bool scan_element(const ElementRef& element, bool from_world) {
    // True means only that the scan may go on, so an element that cannot be reached is passed over
    // without stopping its neighbours.
    if (!go_to_reference(element)) return true;
    const int32_t type = current_element_type();
    IsoSharedRecord& shared = iso_shared();
    const bool group = std::find(kGroupTypes.begin(), kGroupTypes.end(), type) != kGroupTypes.end();
    const bool container = std::find(kContainerTypes.begin(), kContainerTypes.end(), type) != kContainerTypes.end();
    if (group && from_world) return true;
    if (type != kPipe && type != kBranch && type != kWorldType && !container && !group) return true;
    // Tested before the descent, so removing a container also takes out what would be reached
    // through it.
    if (removed(element)) return true;
    if (type == kPipe || type == kBranch) {
        shared.singleBranch = logical_word(type == kBranch);
        int32_t abort = 0;
        {
            const DB_StackGuard stack;
            go_to_reference(element);
            if (is_true_word(shared.systemMode)) {
                // System mode gathers the element instead of drawing it. A failure is reported but
                // leaves abort at 0, so the scan continues; pipeFailed is what later keeps DODETA
                // from drawing the system.
                PINIT1();
                if (is_true_word(shared.pipeFailed)) {
                    system_name_insert();
                    MSGERR(is_true_word(shared.equipmentTrim) ? kTrimNotDrawn : kSystemNotDrawn);
                }
            } else {
                ISPIPE(abort);
            }
        }
        return !is_true_word(abort);
    }
    if (is_true_word(shared.boltRun)) {
        MRSREF(1, element);
        MSGERR(kBoltScanned);
    }
    go_to_reference(element);
    // The members are collected before the first descent, because each recursive call moves the
    // current element.
    const std::vector<ElementRef> members = keyed::all_members();
    for (const ElementRef& member : members) {
        if (!scan_element(member, from_world)) return false;
    }
    return true;
}

}  // namespace

// Scans the add entry that currentDetail points to. An entry that can no longer be reached has its
// error cleared and leaves abort at 0, so DODETA goes on to the next one.
void TSCAN(int32_t& abort) {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/TSCAN");
    abort = 0;
    IsoSharedRecord& shared = iso_shared();
    const DetailEntry entry = entry_of(shared.detailList[kAddListIndex], shared.currentDetail);
    shared.singleBranch = 0;
    if (!go_to_reference(entry.reference)) {
        db_clear_error();
        return;
    }
    if (current_element_type() != kWorldType) {
        if (!scan_element(entry.reference, false)) abort = kRoutineTrue;
        return;
    }
    // A world stands for every database of its type in the MDB.
    const int32_t type = MDBTYP(entry.reference);
    // Databases are asked for by position from 1 until MDBNUM gives a nonzero status. A database
    // whose world cannot be entered is passed over and the count goes on.
    for (int32_t n = 1;; ++n) {
        int32_t number = 0;
        int32_t status = 0;
        MDBNUM(n, type, number, status);
        if (status != 0) break;
        if (!go_to_world_of(number)) {
            db_clear_error();
            continue;
        }
        const ElementRef world = current_reference();
        if (!scan_element(world, true)) {
            abort = kRoutineTrue;
            return;
        }
    }
}

// Reports the branch list entries whose type word is still nonzero and marks the pipe as failed if
// there is one. It never clears pipeFailed, so the caller must have set its starting value.
void PCHECK() {
    IsoSharedRecord& shared = iso_shared();
    const int32_t list = shared.detailList[kBranchListIndex];
    const int32_t count = detail_entry_count(list);
    for (int32_t k = 1; k <= count; ++k) {
        const DetailEntry entry = entry_of(list, k);
        if (entry.type == 0) continue;
        shared.pipeFailed = kRoutineTrue;
        MRSREF(1, entry.reference);
        if (is_true_word(shared.equipmentTrim)) {
            MSGERR(kTrimBranchNotDrawn);
        } else {
            MSGERR(kBranchNotDrawn);
            if (is_true_word(shared.boltRun)) BLTWRT(kBranchNotDrawn);
        }
    }
}

// Draws the pipe that is the current element, trying again with a higher split count where that is
// possible. Success sets pipeKept and returns from inside the loop; leaving the loop means the
// pipe is not drawn. abort is set only by PBRAN and ends the routine without the not-drawn
// messages.
void ISPIPE(int32_t& abort) {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/ISPIPE");
    abort = 0;
    IsoSharedRecord& shared = iso_shared();
    const ElementRef pipe = current_reference();
    const bool bolts = is_true_word(shared.boltRun);
    const bool system = is_true_word(shared.systemMode);
    if (bolts) {
        MRSREF(1, pipe);
        MSGERR(kBoltScanned);
        ++shared.boltPipeCount;
        shared.pipeSkipped = 0;
        shared.pipeFailed = 0;
    } else if (system) {
        system_name_insert();
        MSGERR(is_true_word(shared.equipmentTrim) ? kTrimStarted : kSystemStarted);
    } else {
        MRSREF(1, pipe);
        MSGERR(kPipeStarted);
    }
    // Zero stands for the unsplit first attempt. The -1 differs from it, so the first failure does
    // not by itself raise the count.
    shared.splitCount = 0;
    int32_t last_tried = -1;
    while (true) {
        // Each attempt starts on fresh sections, so records of a failed attempt do not reach the
        // file image.
        reset_transfer_section(kPipeSection);
        reset_transfer_section(kMaterialTextSection);
        bool keep = false;
        {
            const DB_StackGuard stack;
            if (!system) {
                shared.pipeFailed = 0;
                shared.pipeSkipped = 0;
                PIPEHD();
                if (is_true_word(shared.pipeSkipped)) break;
            }
            if (shared.spoolRun == 0) {
                if (!system) {
                    PINIT();
                } else if (shared.splitCount > 0) {
                    PINIT2();
                }
            }
            // A bolt run walks the branches even when the preparation failed, and further down
            // keeps the pipe even if PCHECK finds branches left over.
            if (bolts || !is_true_word(shared.pipeFailed)) PBRAN(abort);
            if (is_true_word(abort)) {
                shared.pipeKept = 0;
                shared.allPipesKept = 0;
                return;
            }
            if (is_true_word(shared.pipeSkipped)) break;
            if (bolts) {
                PCHECK();
                keep = true;
            } else {
                if (!is_true_word(shared.pipeFailed)) PCHECK();
                // Read after PCHECK, which may itself set pipeFailed.
                keep = !is_true_word(shared.pipeFailed);
            }
        }
        if (keep) {
            // The pipe's records, then its material texts, go into the file image.
            const int32_t whole = ISOSEC(kWholeFileSection);
            for (int32_t section : {kPipeSection, kMaterialTextSection}) {
                const std::span<const int32_t> words = HQIXIR(ISOSEC(section));
                // HQIXIR gives a view of the section; the words are copied so that the append does
                // not work from a view into the arrays being changed. An empty section adds
                // nothing.
                const std::vector<int32_t> copy(words.begin(), words.end());
                if (!copy.empty()) HADDIA(whole, 0, copy, static_cast<int32_t>(copy.size()));
            }
            shared.pipeKept = kRoutineTrue;
            return;
        }
        // The count moves on here only if the attempt left it unchanged. With two branch entries
        // and a count of 1 set during the first attempt, splits 1 and 2 are tried; the next
        // failure makes it 3, which exceeds the list, and the loop ends. A count still 0 gives no
        // second attempt.
        if (shared.splitCount == last_tried) ++shared.splitCount;
        if (shared.splitCount >= 1 && detail_entry_count(shared.detailList[kBranchListIndex]) >= shared.splitCount) {
            last_tried = shared.splitCount;
            if (system) {
                const int32_t list = shared.detailList[kBranchListIndex];
                // Sets the last word of each entry to 1 before a system is tried again, since
                // PIPEHD is not called for systems.
                for (int32_t k = 1; k <= detail_entry_count(list); ++k) HPUTI1(list, kDetailEntryWords * k, 1);
            }
            continue;
        }
        break;
    }
    // Reached by a skipped pipe as well as by one whose attempts have run out.
    shared.pipeKept = 0;
    if (shared.splitCount > 0) ERRFTL(kSplitFailed);
    shared.allPipesKept = 0;
    if (bolts) {
        MRSREF(1, pipe);
        MSGERR(kBoltPipeNotDrawn);
        BLTWRT(kBoltPipeNotDrawn);
    } else if (system) {
        system_name_insert();
        MSGERR(is_true_word(shared.equipmentTrim) ? kTrimNotDrawn : kSystemNotDrawn);
    } else {
        MRSREF(1, pipe);
        MSGERR(kPipeNotDrawn);
    }
}

// Works through the details first and the spools second. Bend numbering is off during the details,
// so each way out of that block has to put the saved value back; a new return there must do the
// same.
void DODETA() {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/DODETA");
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    shared.pipeFailed = 0;
    const int32_t details = detail_entry_count(shared.detailList[kAddListIndex]);
    const int32_t spools = detail_entry_count(shared.detailList[kSpoolAddListIndex]);
    if (details == 0 && spools == 0) {
        ERRFTL(kNothingListed);
        return;
    }
    if (options.IOPT[kHighlightOption] == 1) {
        std::array<int32_t, 4> date{};
        std::array<int32_t, 2> stamp{};
        // CSESTP is asked only when CSEGDT finds no date; the run is refused when neither gives
        // something to compare with.
        if (!CSEGDT(date) && !CSESTP(stamp)) {
            ERRFTL(kNoComparison);
            shared.pipeFailed = kRoutineTrue;
            return;
        }
    }
    const int32_t bend_numbering = options.bendNumbering;
    if (details > 0) {
        shared.spoolRun = 0;
        if (is_true_word(options.bendNumbering)) {
            MSGERR(kBendNumberingOff);
            options.bendNumbering = 0;
        }
        const DB_StackGuard stack;
        for (int32_t i = 1; i <= details; ++i) {
            shared.currentDetail = i;
            if (is_true_word(shared.runStopped)) continue;
            int32_t abort = 0;
            TSCAN(abort);
            if (is_true_word(abort)) {
                shared.runStopped = kRoutineTrue;
                options.bendNumbering = bend_numbering;
                return;
            }
        }
        // The scans above only gathered the system; it is drawn here once, and only if no
        // gathering step failed. With spools also listed, a filled branch list is an error, while
        // an empty one leaves the work to SPLSYS.
        if (is_true_word(shared.systemMode) && !is_true_word(shared.pipeFailed)) {
            if (spools > 0) {
                if (detail_entry_count(shared.detailList[kBranchListIndex]) > 0) {
                    ERRFTL(kSystemWithSpools);
                    options.bendNumbering = bend_numbering;
                    return;
                }
            } else {
                PINIT2();
                if (!is_true_word(shared.pipeFailed) && go_to_reference(shared.startBranch)) {
                    int32_t status = 0;
                    // ISPIPE works on the current element, so the position moves from the start
                    // branch up to its pipe first.
                    CLIMB(kPipe, status);
                    if (status != 0) {
                        db_clear_error();
                        shared.pipeFailed = kRoutineTrue;
                    } else {
                        int32_t abort = 0;
                        ISPIPE(abort);
                        if (is_true_word(abort)) {
                            shared.runStopped = kRoutineTrue;
                            options.bendNumbering = bend_numbering;
                            return;
                        }
                    }
                }
            }
        }
    }
    options.bendNumbering = bend_numbering;
    if (spools > 0) {
        // With the third marker off, the first two are switched off for the spools only; the saved
        // set is put back afterwards.
        const std::array<int32_t, 3> markers = options.markers;
        if (!is_true_word(options.markers[2])) {
            options.markers[0] = 0;
            options.markers[1] = 0;
            MSGERR(kMarkersOff);
        }
        if (is_true_word(shared.systemMode)) {
            SPLSYS(spools);
        } else {
            SPLISO(spools);
        }
        options.markers = markers;
    }
}

// Entry to the whole run. It clears runStopped, lends changed option words to the details and
// restores them before TIDYUP and PROCEX, which therefore see the original values. Those two run
// even after a stop, but not in a bolt run.
void TQVRUN() {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/TQVRUN");
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    shared.runStopped = 0;
    options.IOPT[kRunTraceOption] = trace_flag(kRunTraceFlag);
    // Three option words take the run's values until the details are done.
    const int32_t material_count = options.IOPT[iso_opt::kMaterialListCount];
    const int32_t table_state = options.materialTableState;
    const int32_t highlight_second = options.IOPT[kHighlightOption + 1];
    const IsoUserMaterialTable& table = iso_user_material_table();
    if (table.count > 0) {
        // A filled user table replaces the material list count with the width of its columns[1]; a
        // width of 0 also turns the table state off.
        options.IOPT[iso_opt::kMaterialListCount] = table.columns[1].width;
        if (table.columns[1].width == 0) options.materialTableState = 0;
    }
    if (options.IOPT[kHighlightOption] == 0) options.IOPT[kHighlightOption + 1] = 0;
    reset_transfer_section(kWholeFileSection);
    if (shared.detailPlotNames != 0 && HQEXST(shared.detailPlotNames)) HLENSA(shared.detailPlotNames, 0);
    shared.plotNumberWanted = 0;
    shared.weldNumbersOn = 0;
    if (!is_true_word(shared.boltRun)) DUMPOP();
    // The flag was cleared at the start, so it is set here only if one of the calls since then
    // stopped the run.
    if (!is_true_word(shared.runStopped)) DODETA();
    options.IOPT[iso_opt::kMaterialListCount] = material_count;
    options.materialTableState = table_state;
    options.IOPT[kHighlightOption + 1] = highlight_second;
    if (!is_true_word(shared.boltRun)) {
        TIDYUP();
        PROCEX();
    }
}

}  // namespace krv
