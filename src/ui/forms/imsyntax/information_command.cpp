// FMINFO: the versions, help files and version handler of the application.
#include "database/project/command_abort.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/forms_information.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

constexpr int32_t kDebuggingOnly = 75;
constexpr int32_t kHelpFileTooLong = 54;

void set_information(int32_t number, const std::string& text) {
    FSTINF(number, narrow<int32_t>(text.size()), text);
}

// A help file is kept in an information text: one longer than the text holds
// is refused, since cut it would name another file.
void set_help_file(int32_t number) {
    const std::string file = command_file_name();
    if (file.size() > kInformationTextLength) {
        refuse_command(61, kHelpFileTooLong);
        return;
    }
    set_information(number, file);
}

}  // namespace

void FMINFO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FMINFO");
    switch (step) {
        case 2: set_information(3, command_text()); break;
        case 3: set_help_file(5); break;
        case 4: set_help_file(6); break;
        case 5:
            if (trace_flag<kDebugListingFlag>() == 0) refuse_command(41, kDebuggingOnly);
            break;
        case 6: case 7: break;
        case 8: set_information(7, command_text()); break;
        default: CONOUT("unknown action"); break;
    }
}

}  // namespace krv
