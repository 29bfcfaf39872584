/*
 * Turns the kernel's error callbacks into log lines, debug output or a fatal exit. DBERRC puts the
 * code into KERROR, logs a few chosen codes and counts the calls; DBFATL writes a full report
 * through DBLINE and ends in SYFATL. Both describe elements by further kernel calls, which can
 * fail and call back in turn, so QuietKernel and the report guard surround that work. The guard,
 * the call counter and the traceback hint live in the one record of kernel_callback_state.
 */
#include <algorithm>
#include <array>
#include <string>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/name_table.h"
#include "database/project/sysdblib/session_slots.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/muvo_hash.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"
#include "system/text/fixed_text.h"

namespace krv {

// The record is made at the first call, so callers do not depend on the order in which statics are
// initialised.
KernelCallbackState& kernel_callback_state() {
    static KernelCallbackState record;
    return record;
}

namespace {

constexpr int32_t kUserExpunged = 620;
constexpr int32_t kStacksExhausted = 51;
constexpr int32_t kTypeSetting = name_code("TYPE");
constexpr std::string_view kUninitialisedMark = "-370086";
constexpr std::array<int32_t, 7> kLoggedCodes{630, 574, 551, 406, 401, 37, 38};

std::string kernel_error_text() {
    std::array<char, 512> text{};
    DGTERS(text);
    return std::string(trim_right(view_of(text)));
}

std::string kernel_message_text(int32_t code) {
    std::array<char, 256> text{};
    MRMESS(6, code, text);
    return std::string(trim_right(view_of(text)));
}

// The four fixed numbers get their text whatever the flag says: 8190 gives " in Comm Db" either
// way. Another number is looked up only on request, and one that findDB does not know gives a bare
// " in Db".
std::string database_part(int32_t dbno, bool with_database_name) {
    switch (dbno) {
        case 8191:
            return " in System Db";
        case 8190:
            return " in Comm Db";
        case 8189:
            return " in Misc Db";
        case 8188:
            return " in Plurion Db";
        default:
            break;
    }
    if (!with_database_name) {
        return "";
    }
    const DB_DB* database = DB_DB::findDB(dbno);
    return database != nullptr ? " in Db " + database->printName() : " in Db";
}

// A kernel call of a report failed: the report goes on without it, and no
// error may stay pending for the next call.
bool failed() {
    if (db_last_error() == 0) {
        return false;
    }
    db_clear_error();
    return true;
}

// The kernel's tracing and trace flag 26 are off, and KERROR is kept, while a
// report looks at elements.
class QuietKernel {
public:
    // Both old values are taken before tracing stops; the destructor needs them, because a kernel
    // error during the report runs DBERRC, which overwrites KERROR.
    QuietKernel() : flag26_(MTRSFL(kKernelErrorReportFlag, 0)), kerror_(KERGET()) { DSTTRC(0); }
    ~QuietKernel() {
        KERSET(kerror_);
        MTRSFL(kKernelErrorReportFlag, flag26_);
        // Tracing comes back from the trace flag, not from a saved word, and stays off when the
        // flag is 0.
        if (const int32_t word = trace_flag<kDatabaseInterfaceFlag>(); word > 0) {
            DSTTRC(word);
        }
    }
    // A copy would restore the saved values a second time, when its own life ends.
    QuietKernel(const QuietKernel&) = delete;
    QuietKernel& operator=(const QuietKernel&) = delete;

private:
    int32_t flag26_;
    int32_t kerror_;
};

void log_line(std::string_view text) { SYLOGW(text); }

// The writer is a plain function pointer, so the same lines can go to the log alone or through
// DBLINE to output and log; a lambda passed here must not capture.
void log_extra_info(const std::string& extra, void (*write)(std::string_view)) {
    if (extra.empty()) {
        return;
    }
    write(" Extra info: " + extra);
    if (extra.find(kUninitialisedMark) != std::string::npos) {
        write(" *** Contains probable uninintialised value(s)");
    }
}

void write_debug_report(int32_t code, std::string_view routine) {
    KernelCallbackState& state = kernel_callback_state();
    MTRTXT("Call ", std::to_string(state.call_counter) + " to MRBKER from " + std::string(routine) +
                        ", with Kerror=" + std::to_string(code),
           true);
    const std::string traceback = trace_traceback();
    if (!traceback.empty()) {
        MTRTXT(" Last traceback ", traceback, true);
    } else if (!state.traceback_hint_given) {
        state.traceback_hint_given = true;
        MTREOL();
        MTRTXT("No traceback available", "", true);
        MTRTXT(" - set $t23/2 to enable tracebacks", "", true);
    }
    MTREOL();
    const std::string extra = kernel_error_text();
    if (!extra.empty()) {
        MTRTXT("Extra info: ", extra, true);
        if (extra.find(kUninitialisedMark) != std::string::npos) {
            MTRTXT(" *** Contains probable uninintialised value(s)", "", true);
        }
    }
}

// The length is held between 0 and the field's size before the cut, and trailing blanks go: "DGETI
// " with length 8 gives "DGETI".
std::string routine_name(std::string_view field, int32_t length) {
    const std::size_t n = std::min(field.size(), static_cast<std::size_t>(std::max(length, 0)));
    return std::string(trim_right(field.substr(0, n)));
}

}  // namespace

// The text is built as reference, type, name, database and number, for example "=12/345, type
// %PIPE /P1, number 7" without the database name. A reference that DGOTO refuses ends after
// "[illegal refno]". The caller's error state is not kept here: each failed() clears it, so
// callers that need it must save it first.
std::string describe_kernel_element(std::span<const int32_t, 2> reference, bool with_database_name) {
    std::string text = "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
    // The element is looked at from a saved stack, so the caller's current
    // element is there again afterwards.
    int32_t stack = 0;
    DSAVE(stack);
    const bool saved = !failed();
    DGOTO(reference);
    if (failed()) {
        text += " [illegal refno]";
    } else {
        int32_t type = 0;
        DGETI(kTypeSetting, type);
        // Called only to clear a failure of DGETI, so that the test after DGTNTS sees that call's
        // own error.
        failed();
        text += ", type %" + std::string(trim_right(MUVO_Hash(type).Text()));
        std::array<char, 120> name{};
        int32_t characters = 0;
        DGTNTS(kNameTable, name, characters);
        if (failed() || characters <= 0) {
            text += " [no name]";
        } else {
            text += " " + std::string(trim_right(view_of(name)));
        }
        int32_t dbno = 0;
        DFTONO(reference, dbno);
        failed();
        text += database_part(dbno, with_database_name) + ", number " + std::to_string(dbno);
    }
    // The stack number is used only if DSAVE succeeded.
    if (saved) {
        DRESTO(stack);
        failed();
    }
    return text;
}

// Flushing after each line gets a report out even if the process ends right after it. Blank lines
// space the output but are left out of the log.
void DBLINE(std::string_view text) {
    OCTEXT(text);
    OCFLSH();
    if (!trim_right(text).empty()) {
        SYLOGW(text);
    }
}

void DBERRC(int32_t code, std::string_view name_field, int32_t name_length, std::span<const int32_t, 2> reference) {
    // KERROR is set before the guard is tested, so a nested error still changes it; QuietKernel
    // puts the old code back.
    KERSET(code);
    KernelCallbackState& state = kernel_callback_state();
    // The guard is true when reports may run. While one is being written it is false, and errors
    // from the report's own kernel calls return here, neither logged nor counted.
    if (!state.report_guard) {
        return;
    }
    // Every clear of an error reports here with no routine to name: the name
    // is made only for a report that shows it.
    const auto routine = [&] { return routine_name(name_field, name_length); };
    if (code == kUserExpunged) {
        // The slot is forgotten before SYFATL, since nothing after that call can be relied on to
        // run.
        forget_lost_slot();
        SYFATL("User has been expunged from Database");
        return;
    }
    if (std::find(kLoggedCodes.begin(), kLoggedCodes.end(), code) != kLoggedCodes.end()) {
        state.report_guard = false;
        log_line("Database error " + std::to_string(code) + " from " + routine());
        if (const std::string message = kernel_message_text(code); !message.empty()) {
            log_line(" - " + message);
        }
        log_extra_info(kernel_error_text(), log_line);
        {
            const QuietKernel quiet;
            // DSVERR and DRSERR keep the kernel's error across the description, whose calls clear
            // errors as they go.
            DSVERR();
            if (reference[0] == -1 || reference[1] == -1) {
                log_line("No Current element");
            } else {
                // Code 51 leaves out the database name, which skips the DB_DB lookup for ordinary
                // databases.
                log_line("Current element is " + describe_kernel_element(reference, code != kStacksExhausted));
            }
            DRSERR();
        }
        state.report_guard = true;
    }
    ++state.call_counter;
    const int32_t flag26 = trace_flag<kKernelErrorReportFlag>();
    // A flag of 1 reports each nonzero code, another value only the code equal to it, such as 406.
    // The KERROR test stops a flag of 0 from matching the clearing code 0.
    if (KERGET() != 0 && (flag26 == 1 || flag26 == code)) {
        write_debug_report(code, routine());
    }
}

void DBFATL(int32_t code, std::string_view names, int32_t name_width, std::span<const int32_t, 10> references) {
    const std::size_t width = static_cast<std::size_t>(std::max(name_width, 1));
    // Names lie side by side in fixed-width fields: with width 6, entry 2 starts at offset 12. A
    // blank field or one past the end reads "undefined".
    const auto entry_name = [&](std::size_t j) {
        const std::string_view field = j * width < names.size() ? names.substr(j * width, width) : std::string_view{};
        const std::string_view name = trim_right(field);
        return name.empty() ? std::string("undefined") : std::string(name);
    };
    OCSEL("MESSAGE");
    DBLINE("");
    DBLINE("Unhandled Database error " + std::to_string(code) + " from " + entry_name(0));
    if (const std::string message = kernel_message_text(code); !message.empty()) {
        DBLINE(" - " + message);
    }
    log_extra_info(kernel_error_text(), [](std::string_view line) { DBLINE(line); });
    if (KERGET() != code) {
        DBLINE("WARNING! MUVO's &KERROR is " + std::to_string(KERGET()));
    }
    // The extra info has been read by now; the error is cleared so that the calls that describe
    // elements start without one pending.
    db_clear_error();
    DBLINE("Last Morbeck routines called:");
    std::string newest_element;
    {
        const QuietKernel quiet;
        for (std::size_t j = 0; j < 5; ++j) {
            // The ten words are five pairs in the order of the names, entry 0 being the newest
            // call. A pair 0/0 means no element, and only the name is written.
            const std::array<int32_t, 2> reference{references[2 * j], references[2 * j + 1]};
            std::string line = "     " + entry_name(j);
            if (reference[0] != 0 || reference[1] != 0) {
                std::string element = describe_kernel_element(reference, true);
                // The ring shows the type as " %TYPE".
                if (const auto at = element.find(", type %"); at != std::string::npos) {
                    // The 8 is the length of ", type %": "=12/345, type %PIPE" becomes "=12/345
                    // %PIPE".
                    element.replace(at, 8, " %");
                }
                line += " " + element;
                if (j == 0) {
                    newest_element = element;
                }
            }
            DBLINE(line);
        }
    }
    DBLINE("This error was set in call " + std::to_string(kernel_callback_state().call_counter) + " to MRBKER");
    DBLINE("");
    DBLINE("Current element was " + newest_element);
    const std::string traceback = trace_traceback();
    std::size_t start = 0;
    while (start < traceback.size()) {
        // The last line may lack a newline: find then gives npos, the minimum makes it the text's
        // end, and the loop stops after that line.
        const std::size_t end = std::min(traceback.find('\n', start), traceback.size());
        DBLINE(std::string_view(traceback).substr(start, end - start));
        start = end + 1;
    }
    SYFATL("Database error " + std::to_string(code));
}

}  // namespace krv
