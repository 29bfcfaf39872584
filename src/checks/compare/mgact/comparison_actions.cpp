// CCACT: the steps of the comparison command inside its common frame, which
// keeps the current element across the step, writes everything to the
// "REPORT" channel and reports a kernel error the step left behind.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cminit/start_record.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mgact/comparison_commands.h"
#include "checks/compare/mgact/comparison_runs.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/view_events.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {

using namespace comparison_commands;

namespace {

constexpr int32_t kWrongVersion = 20;
constexpr int32_t kEmptyReference = 21;
constexpr int32_t kNoCurrentItem = 200;
constexpr int32_t kNoPipe = 222;
constexpr int32_t kPipeType = name_code("PIPE");
// The words of a stored selection, its length word included.
constexpr std::size_t kSelectionWords = 10000;

// What the command keeps from one step for another.
struct CommandFields {
    // The trailing blank gives this the same five characters as the other kind, "PPIPE".
    std::string kind = "PIPE ";
    std::string pipe;
    std::string sheet;
    int32_t map_table = 0;
    int32_t exclusion_list = 0;
    int32_t picture = 0;
    int32_t layer = 0;
};

CommandFields& fields() {
    // One record lives for the whole process, because a command's parts arrive as separate steps:
    // one step stores a value here and a later one uses it.
    static CommandFields kept;
    return kept;
}

std::string trimmed(std::span<const char> field, int32_t length) {
    std::string text(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()))));
    // For a text of blanks only, the search finds nothing and its result plus one wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<int32_t> counted_word() {
    std::vector<int32_t> counted(kTextCharacters + 1, 0);
    // The array has one word more than the text room, for the count, and the reported length is
    // held to that room.
    counted[0] = std::clamp(TKWRDA(std::span<int32_t>(counted).subspan(1)), 0, static_cast<int32_t>(kTextCharacters));
    return counted;
}

void select_reference() {
    int32_t database = 0;
    int32_t status = 0;
    MGREFD(counted_word(), counted_name_token(), database, status);
    // The name must resolve to a database before MGSELE can select it; each of the two calls has
    // its own refusal.
    if (status != 0) return refuse_command(kComparisonModule, kNoSuchReference);
    int32_t required = 0;
    int32_t found = 0;
    MGSELE(database, required, found, status);
    if (status == settings_status::kWrongVersion) {
        // The message parameters are set before the refusal that uses them: the version found
        // first, the required one second.
        MRSINT(1, found);
        MRSINT(2, required);
        return refuse_command(kComparisonModule, kWrongVersion);
    }
    if (status != 0) return refuse_command(kComparisonModule, kEmptyReference);
    // Reached only after a successful selection, and VCCALL runs only in graphics mode.
    if (in_graphics_mode()) VCCALL();
}

// The pipe a step found, or the refusal that none was.
void take_pipe(std::span<const char> name, int32_t length) {
    // A length of 0 or less means that no pipe was found. The name kept from an earlier step is
    // then left as it was.
    if (length <= 0) {
        MRSHSH(1, kPipeType);
        return refuse_command(kKernelModule, kNoPipe);
    }
    fields().pipe = trimmed(name, length);
}

void current_pipe(bool of_item) {
    std::array<char, kTextCharacters> name{};
    int32_t length = 0;
    if (of_item) {
        const std::array<int32_t, 2> item = MGWORK().current_item;
        // The item lookup needs a current item, so a null reference is refused before the kind or
        // the pipe is changed.
        if (item[0] == 0 && item[1] == 0) return refuse_command(kComparisonModule, kNoCurrentItem);
        fields().kind = "PPIPE";
        MGPPIP(name, length);
    } else {
        fields().kind = "PIPE ";
        MGPIPE(name, length);
    }
    take_pipe(name, length);
}

void load_picture() {
    int32_t picture = 0;
    // The kept picture is replaced only on success. On failure sheet_picture has already raised
    // the refusal.
    if (sheet_picture(counted_name_token(), picture)) fields().picture = picture;
}

// The selection of the last SELECT, its length word first; empty, with the
// refusal raised, when there is none.
std::vector<int32_t> last_selection() {
    std::vector<int32_t> words(kSelectionWords, 0);
    int32_t status = 0;
    ATGTST(words, status);
    // The first word counts itself, so a valid selection has a length of at least 1. It is checked
    // against the buffer before the vector is cut down to it.
    const int32_t n = words[0];
    if (status != 0 || n < 1 || n > static_cast<int32_t>(words.size())) {
        // A failing status is its own message number; a bad length with status 0 is reported as
        // message 533.
        MOLMES(status != 0 ? status : 533);
        LABORT();
        return {};
    }
    words.resize(static_cast<std::size_t>(n));
    return words;
}

// Sets (append false) or extends the chosen element exclusion list: word 1
// the index of its last used word, the selections after it.
void put_selection(bool append) {
    const int32_t list = fields().exclusion_list;
    if (list == 0 || !HQEXST(list)) return;
    // Fetched before the list is touched, so a refusal leaves the existing exclusions in place.
    const std::vector<int32_t> selection = last_selection();
    if (selection.empty()) return;
    const int32_t n = static_cast<int32_t>(selection.size());
    // Replacing starts from word 1 as the last used word. Extending starts from the stored index,
    // held to the record's real length so that the new words follow directly on existing ones.
    const int32_t last = append ? std::clamp(HGETI1(list, 1), 1, HQLNIR(list)) : 1;
    // The record is resized before it is written. Extending a list whose last used word is 6 by a
    // 3-word selection gives length 9, fills words 7 to 9 and sets word 1 to 9. Setting it instead
    // fills words 2 to 4 and sets word 1 to 4.
    HLENIR(list, last + n);
    HPUTIA(list, last + 1, selection, n);
    HPUTI1(list, 1, last + n);
}

void clear_selections() {
    const int32_t list = fields().exclusion_list;
    if (list == 0 || !HQEXST(list)) return;
    // Word 1 is kept and points at itself, which EXCLIS reads as a list without selections.
    HLENIR(list, 1);
    HPUTI1(list, 1, 1);
}

void excluded_attribute(bool exclude) {
    std::array<char, kTextCharacters> name{};
    const int32_t length = std::clamp(TKWRDT(name), 0, static_cast<int32_t>(name.size()));
    int32_t status = 0;
    if (exclude) {
        // The view spans the whole buffer, and the token's real length goes along separately.
        MGPUTS(std::string_view(name.data(), name.size()), length, status);
    } else {
        MGCUTS(std::string_view(name.data(), name.size()), length, status);
    }
    if (status != 0) CISKIP();
}

void run_step(int32_t step) {
    // These are references to the shared settings, so what a step assigns stays in force for later
    // commands.
    ComparisonOptions& options = MGOPTS();
    ComparisonWork& work = MGWORK();
    CommandFields& kept = fields();
    int32_t status = 0;
    switch (step) {
        case 1: return select_reference();
        case 2: return comparison_run(RunScope::kAll, "ALL", " ");
        case 3: {
            std::array<char, kTextCharacters> text{};
            text.fill(' ');
            // The text is passed as a view of the array, so it shows what TKNUMT wrote whichever
            // argument is evaluated first.
            kept.sheet = trimmed(text, TKNUMT(text));
            return;
        }
        // Relies on step 3 having stored the sheet; without it the name is empty.
        case 4: return comparison_run(RunScope::kSheet, "PAID", kept.sheet);
        case 5:
            kept.pipe = name_without_slash();
            // Set again here because step 7 may have left "PPIPE" behind from an earlier command.
            kept.kind = "PIPE ";
            return;
        case 6: return current_pipe(false);
        case 7: return current_pipe(true);
        // Uses the kind and name left by step 5, 6 or 7.
        case 8: return comparison_run(RunScope::kPipe, kept.kind, kept.pipe);
        case 9: options.topology_check = true; return;
        case 10: options.topology_check = false; return;
        case 11: options.missing_attribute = true; return;
        case 12: options.missing_attribute = false; return;
        case 13: options.extra_attribute = true; return;
        case 14: options.extra_attribute = false; return;
        case 15: return excluded_attribute(true);
        case 16: return excluded_attribute(false);
        // This step and the next only choose a table; step 19 then hands the chosen one to MGPACK.
        case 17: kept.map_table = options.reference_map; return;
        case 18: kept.map_table = options.model_map; return;
        case 19:
            MGPACK(kept.map_table, status);
            if (status != 0) CISKIP();
            return;
        case 20: work.reporting = reporting_level::kFull; return;
        case 21: work.reporting = reporting_level::kLongErrors; return;
        case 22: work.reporting = reporting_level::kShortErrors; return;
        case 23: work.reporting = reporting_level::kOff; return;
        case 24: work.summary = summary_level::kLong; return;
        case 25: work.summary = summary_level::kShort; return;
        case 26: work.summary = summary_level::kOff; return;
        case 27: return CBSTAT(false, 0);
        case 28: return CBSTAT(true, 0);
        case 29: return CBSTAT(true, 2);
        case 30: return CBSTAT(true, 3);
        case 31: return CVRVRT();
        case 32: return CBSTAT(true, 1);
        case 33: return CBSAVE(counted_name_token());
        case 34: {
            int32_t database = 0;
            // The database number is used only after the check passed; otherwise the command has
            // already been refused.
            if (reference_checked(database)) CBREST(database);
            return;
        }
        case 35: return graph_dump(true);
        case 36: return graph_dump(false);
        case 37: return chunk_display(true, name_without_slash());
        case 38: return chunk_display(true, "");
        case 39: return chunk_display(false, name_without_slash());
        case 40: return chunk_display(false, "");
        case 41: return comparison_run(RunScope::kAroundLabel, "AROUND", name_without_slash());
        case 42: comparison_enabled(); return;
        case 43: reference_selected(); return;
        case 44: return load_picture();
        // The result is dropped on purpose: the check raises the refusal itself, and the step has
        // nothing else to do. The same holds for step 43.
        case 45: kept.layer = TKVALI(); return;
        case 46: return CVSUND(kept.picture, kept.layer, false);
        case 47: return CVSUND(kept.picture, kept.layer, true);
        case 48: kept.exclusion_list = comparison_start_record().reference_exclusions; return;
        // Steps 46 and 47 work on the picture kept by step 44 and the layer kept by step 45, and
        // differ only in the last argument.
        case 49: kept.exclusion_list = comparison_start_record().model_exclusions; return;
        case 50: return put_selection(false);
        // This step and the next choose the list that steps 50 to 52 change. Until one of them has
        // run, the list number is 0 and those three do nothing.
        case 51: return clear_selections();
        case 52: return put_selection(true);
        // An unknown step number does nothing, and the common frame around it still runs.
        default: return;
    }
}

void report_morbeck_error() {
    // The error is cleared before the message goes out, so the checks that follow do not report it
    // a second time.
    take_pending_error();
    OCMES("** Morbeck error$/");
    CISKIP();
}

}  // namespace

void CCACT(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/CCACT");
    int32_t saved = 0;
    DSAVE(saved);
    // Catches an error left over from before the command as well as one from the save, so that
    // neither is blamed on the step. The message goes to the caller's channel, since the switch
    // comes after it.
    if (pending_kernel_error() != 0) report_morbeck_error();
    // The step writes to the log's channel; whatever was current before is
    // current again afterwards, so that the rest of the session's output is
    // not sent to the log.
    OCPUSH();
    OCSEL("REPORT");
    run_step(step);
    // An error here stems from the step, since earlier ones were cleared. It is reported as a
    // warning and cleared before the position is restored.
    if (const int32_t code = pending_kernel_error(); code != 0) {
        OCMESI("Warning: KERROR set to $S at completion.$/", code);
        take_pending_error();
        CISKIP();
    }
    DRESTO(saved);
    // With the step's own error already taken, what is pending now comes from the restore.
    if (pending_kernel_error() != 0) report_morbeck_error();
    // The channel is given back last, so that both closing error reports still reach "REPORT".
    OCPOP();
}

}  // namespace krv
