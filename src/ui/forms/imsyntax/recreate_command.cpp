// RECREATE DELETE, SAVE and RESTORE /file: the whole user interface (the
// forms and the macro language's global variables) deleted from, written to
// or read back from one binary file.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "database/project/command_abort.h"
#include "language/macro/global_variables_file.h"
#include "language/macro/macro_errors.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/text/numbers/misc_conversions.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/recreate_command.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv {
namespace {

constexpr int32_t kCannotOpen = 129;
constexpr int32_t kNotRestored = 130;
constexpr int32_t kDoesNotMatch = 139;
constexpr int32_t kWindowsNotRebuilt = 679;

struct RecreateRecord {
    int32_t restores = 0;
};

RecreateRecord& recreate_record() {
    static RecreateRecord record;
    return record;
}

// The name token as a file name of the local code page.
std::string file_name() {
    std::array<int32_t, kNameCharacters + 1> token{};
    const int32_t n = std::clamp(TKNAMA(std::span<int32_t>(token).subspan(1)), 0, kNameCharacters);
    token[0] = n;
    std::array<char, kNameCharacters> text{};
    int32_t length = 0;
    TXTLOC(std::span<const int32_t>(token).first(static_cast<std::size_t>(n) + 1), text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kNameCharacters)));
}

// The file opened, or 0 after (61, 129), which abandons the command.
int32_t open_file(const std::string& name, std::string_view status_words) {
    int32_t token = 0;
    if (FHFIND(name, status_words, "SB", token)) return token;
    forms_command_error(kCannotOpen, name, true);
    return 0;
}

void save(const std::string& name) {
    int32_t token = open_file(name, "NEW, WRITE");
    if (token == 0) return;
    FSVBIN(token);
    ZEKSGV(token);
    FHLOSE(token, "KEEP");
}

void restore(const std::string& name) {
    int32_t token = open_file(name, "OLD, READ");
    if (token == 0) return;
    bool build_window = false;
    int32_t status = 0;
    FRTBIN(token, build_window, status);
    if (status != 0) {
        if (status >= 2 && status <= 8) ERROR(61, kDoesNotMatch, true);
        ERROR(61, kNotRestored, true);
        FHLOSE(token, "KEEP");
        LABORT();
        return;
    }
    const int32_t globals = ZEKRGV(token);
    FHLOSE(token, "KEEP");
    // The forms are back by now: their windows are rebuilt whatever became
    // of the variables, so that what was read is shown rather than lost.
    int32_t error = 0;
    FRECFM(build_window, error);
    if (error != 0) {
        ZEKOPE(error);
        ERROR(61, kWindowsNotRebuilt, true);
    }
    if (globals != global_restore::done) {
        if (globals == global_restore::invalid) ERROR(61, kDoesNotMatch, true);
        ERROR(61, kNotRestored, true);
        LABORT();
        return;
    }
    RECUSD();
}

}  // namespace

void RECUSD() { ++recreate_record().restores; }

void RECQUS(int32_t& count) { count = recreate_record().restores; }

void RECRE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/RECRE");
    if (step < 1 || step > 3) return;
    const std::string name = file_name();
    if (step == 1) {
        // A missing file is no error: the command makes sure there is none.
        FHDELT(name);
    } else if (step == 2) {
        save(name);
    } else {
        restore(name);
    }
}

}  // namespace krv
