// Restoring the clash file's sections. Each reader names the step that
// failed in its status, keeps what it read before the fault, and takes no
// count or length from the file without holding it against what the store
// can hold.
#include <array>
#include <cstdlib>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_report/clash_save_file.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kClashDetectionFlag>;

// CREST reads a section code, hands the file to the reader for it and goes on to the next code if
// that reader met no fault. All of it is one stream of words with no lengths to skip by, so a
// reader has to take exactly the words of each entry, also for elements the model no longer has.
// From the section readers 0 means that all was taken, 1 that elements were lost, and a higher
// number tells where reading ended. CRESTO serves both the checked lists of CRESTC and the current
// ones of CRESTS.
constexpr int32_t kClashModule = 69;
constexpr int32_t kElementsLost = 42;
constexpr int32_t kClashesRestored = 30;
constexpr int32_t kApprovalsRestored = 31;
constexpr int32_t kSettingsRestored = 32;
constexpr int32_t kTemplateGone = 96;
// CRESTA also starts each entry from this value, so one whose elements are missing before CLAPP is
// called is counted the same way.
constexpr int32_t kApprovalElementGone = 3;

template <std::size_t N>
bool get_words(int32_t file, std::array<int32_t, N>& words) {
    for (int32_t& word : words) {
        if (!clash_file_get(file, word)) return false;
    }
    return true;
}

template <std::size_t N>
bool get_reals(int32_t file, std::array<float, N>& reals) {
    for (float& value : reals) {
        if (!clash_file_get_real(file, value)) return false;
    }
    return true;
}

bool get_logical(int32_t file, bool& value) {
    int32_t word = 0;
    if (!clash_file_get(file, word)) return false;
    value = word_logical(word);
    return true;
}

// An element of the model as it stands, with a type: a reference written
// with a first word that is not positive names none.
bool present(std::span<const int32_t, 2> reference) {
    if (reference[0] <= 0) return false;
    // The look-up moves the current element and may raise an error; neither outlives the call, so
    // it can stand between two reads.
    const DB_StackGuard keep;
    const bool found = go_to_reference(reference) && current_element_type() != 0;
    db_clear_error();
    return found;
}

void trace_status(int32_t status) {
    if (trace_flag<kClashDetectionFlag>() > 0) MTRINT("Read Error=", status, true);
}

void say(int32_t number) { MSSAGE(kClashModule, number, true); }

}  // namespace

// The status is set to a step's number before the step is tried, so each early return already
// carries it: 14 for the leading word, 15 for a reference, 16 for its tube word. The argument lost
// is raised here but never cleared, so the caller must hand it in as 0.
void CRESTO(int32_t file, int32_t list, int32_t& status, int32_t& lost) {
    status = 14;
    int32_t all = 0;
    if (!clash_file_get(file, all)) return;
    CLONON(list);
    clash_store().all[static_cast<std::size_t>(list)] = word_logical(all);
    if (word_logical(all)) {
        status = 0;
        return;
    }
    for (;;) {
        status = 15;
        std::array<int32_t, 2> reference{};
        if (!get_words(file, reference)) return;
        // The end comes as a pair of words, the marker and one more, because it is read as a
        // reference. It is tested before the tube word, which does not follow it.
        if (reference[0] == kEndMarker) {
            status = 0;
            return;
        }
        status = 16;
        bool tube = false;
        if (!get_logical(file, tube)) return;
        int32_t added = 0;
        if (present(reference)) {
            CLOBS(reference, tube, list, added);
        } else {
            added = kListNoElement;
        }
        db_clear_error();
        // An element that CLOBS does not add counts as lost, just as one missing from the model
        // does.
        if (added != kListAdded) lost = 1;
    }
}

void CRESTA(int32_t file, int32_t& status) {
    status = 0;
    for (;;) {
        int32_t marker = 0;
        if (!clash_file_get(file, marker)) {
            status = 2;
            return;
        }
        if (marker == kEndMarker) return;
        std::array<int32_t, 5> words{};
        bool first_tube = false;
        bool second_tube = false;
        std::array<float, 12> boxes{};
        // An entry is 20 words: the marker, five words, two logicals and twelve reals. All are
        // read before the elements are looked up, so a lost element leaves the stream at the next
        // marker.
        if (marker != kEntryMarker || !get_words(file, words) || !get_logical(file, first_tube) ||
            !get_logical(file, second_tube) || !get_reals(file, boxes)) {
            status = 2;
            return;
        }
        const std::array<int32_t, 2> first{words[0], words[1]};
        const std::array<int32_t, 2> second{words[2], words[3]};
        int32_t approved = kApprovalElementGone;
        if (present(first) && present(second)) {
            CLAPP(first, first_tube, second, second_tube, words[4], true, std::span<const float, 6>(boxes.data(), 6),
                  std::span<const float, 6>(boxes.data() + 6, 6), approved);
        }
        db_clear_error();
        // Other outcomes of CLAPP leave the status alone. A 1 set here is replaced by 2 if the
        // file breaks off later.
        if (approved == kApprovalElementGone) status = 1;
    }
}

void CRESTC(int32_t file, int32_t& status) {
    const Trace trace("clx_report/CRESTC");
    const DB_StackGuard keep;
    ClashSettings& settings = clash_settings();
    bool lost = false;
    const auto finish = [&status](int32_t final_status) {
        status = final_status;
        trace_status(status);
    };
    LastCheckWords blocks;
    if (!get_words(file, blocks.integers)) return finish(11);
    if (!get_reals(file, blocks.reals)) return finish(12);
    if (!get_words(file, blocks.logicals)) return finish(13);
    // The three blocks are read whole before the settings are touched, and a refusal gives the
    // same 11 as a failed read of the integers.
    if (!take_last_check_words(blocks, settings)) return finish(11);

    // The checked elements are appended as they are read, so that a count
    // the file states but does not hold leaves no room of its own.
    LastCheck& last = settings.lastCheck;
    clash_list_renew(last.list, last.count);
    int32_t count = 0;
    if (!clash_file_get(file, count) || count < 0) return finish(13);
    for (int32_t n = 0; n < count; ++n) {
        std::array<int32_t, 3> triple{};
        if (!get_words(file, triple)) return finish(13);
        const std::array<int32_t, 2> element{triple[0], triple[1]};
        if (present(element)) {
            clash_list_append(last.list, last.count, element, triple[2] != 0);
        } else {
            lost = true;
        }
    }
    // The two lists stand in the file in this order, and the first fault ends the section with
    // CRESTO's own number, 14 to 16.
    for (const int32_t list : {kCheckedObstructionList, kCheckedExclusionList}) {
        int32_t list_status = 0;
        int32_t list_lost = 0;
        CRESTO(file, list, list_status, list_lost);
        if (list_status != 0) return finish(list_status);
        lost = lost || list_lost != 0;
    }
    // A fault in the settings blocks or the lists has returned before this point, so neither
    // CLRNON nor CLRADD has run in that case.
    CLRNON();
    for (;;) {
        int32_t marker = 0;
        if (!clash_file_get(file, marker) || (marker != kEntryMarker && marker != kEndMarker)) return finish(17);
        if (marker == kEndMarker) return finish(lost ? 1 : 0);
        std::array<int32_t, 6> words{};
        if (!get_words(file, words)) return finish(18);
        bool first_tube = false;
        bool second_tube = false;
        if (!get_logical(file, first_tube) || !get_logical(file, second_tube)) return finish(19);
        std::array<float, 3> position{};
        if (!get_reals(file, position)) return finish(20);
        const std::array<int32_t, 2> first{words[0], words[1]};
        const std::array<int32_t, 2> second{words[2], words[3]};
        // All twelve words of the entry have been read by now, so leaving it out keeps the next
        // read on a marker.
        if (!present(first) || !present(second)) {
            lost = true;
            continue;
        }
        CLRADD(ClashKey::of(first, first_tube).words, ClashKey::of(second, second_tube).words, words[4], words[5],
               position);
    }
}

void CRESTS(int32_t file, int32_t& status) {
    const Trace trace("clx_report/CRESTS");
    ClashSettings& settings = clash_settings();
    const auto finish = [&status](int32_t final_status) {
        status = final_status;
        trace_status(status);
    };
    SettingsWords blocks;
    if (!get_words(file, blocks.integers)) return finish(11);
    if (!get_reals(file, blocks.reals)) return finish(12);
    if (!get_words(file, blocks.logicals)) return finish(13);
    // A count or a template name longer than the settings hold ends the
    // section before anything is taken from it.
    if (!take_settings_words(blocks, settings)) return finish(11);
    // The old template is deleted only if HQEXST still finds it, and the number is zeroed at once
    // so that an empty template name leaves none set.
    if (settings.reportTemplate != 0 && HQEXST(settings.reportTemplate)) HDLTEL(settings.reportTemplate);
    settings.reportTemplate = 0;
    if (!settings.reportTemplateName.empty()) {
        int32_t found = 0;
        CRRDMT(settings.reportTemplateName, found);
        settings.reportTemplate = found;
        // Without a template the macro option cannot stand, so the name and the option go
        // together. The section carries on and does not count this as lost.
        if (found == 0) {
            settings.reportTemplateName.clear();
            settings.reportMacroOn = false;
            say(kTemplateGone);
        }
    }
    bool lost = false;
    for (const int32_t list : {kObstructionList, kExclusionList}) {
        int32_t list_status = 0;
        int32_t list_lost = 0;
        CRESTO(file, list, list_status, list_lost);
        if (list_status != 0) return finish(list_status);
        lost = lost || list_lost != 0;
    }
    finish(lost ? 1 : 0);
}

// The totals are read into a local array and taken over only after the end marker is seen, so a
// section that breaks off leaves the earlier totals in place. Status 10 stands for any failed
// read, 11 for a count other than kClashTotals and 12 for a wrong end.
void CRESTN(int32_t file, int32_t& status) {
    const Trace trace("clx_report/CRESTN");
    status = 10;
    int32_t count = 0;
    if (!clash_file_get(file, count)) return trace_status(status);
    if (count != kClashTotals) {
        status = 11;
        return trace_status(status);
    }
    std::array<int32_t, kClashTotals> totals{};
    if (!get_words(file, totals)) return trace_status(status);
    int32_t end = 0;
    if (!clash_file_get(file, end)) return trace_status(status);
    if (end != kEndMarker) {
        status = 12;
        return trace_status(status);
    }
    clash_settings().totals = totals;
    status = 0;
    trace_status(status);
}

void CREST(int32_t file, int32_t& status) {
    const Trace trace("clx_report/CREST");
    status = 0;
    for (bool first = true;; first = false) {
        int32_t code = 0;
        // A file that ends here, between two sections, leaves status 0, and so does one with no
        // words at all.
        if (!clash_file_get(file, code)) return;
        int32_t section = 0;
        switch (code) {
            case kApprovalsSection:
                CRESTA(file, section);
                // Here break leaves only the switch and reaches the return with the section's
                // status, while continue goes on to the next code. A status of 1 therefore gives a
                // message and does not stop the restore.
                if (section > 1) break;
                if (section == 1) say(kElementsLost);
                say(kApprovalsRestored);
                continue;
            case kClashesSection:
                CRESTC(file, section);
                if (section > 1) break;
                if (section == 1) say(kElementsLost);
                say(kClashesRestored);
                continue;
            case kSettingsSection:
                CRESTS(file, section);
                if (section != 0) break;
                say(kSettingsRestored);
                continue;
            case kTotalsSection:
                CRESTN(file, section);
                if (section > 1) break;
                continue;
            default:
                // An unknown code is an error only as the first word; after a restored section it
                // is taken as the end.
                status = first ? 1 : 0;
                return;
        }
        status = section;
        return;
    }
}

}  // namespace krv
