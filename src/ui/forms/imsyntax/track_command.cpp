// TRACK 'name' [CALL 'text']: the form being defined hears of changes to the
// attribute, through its AUTO callback.
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "database/project/command_abort.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

constexpr int32_t kNothingTracked = 103;

}  // namespace

void FTRACK(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FTRACK");
    const FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: {
            const std::string name = command_text();
            if (name.empty()) {
                refuse_command(61, kNothingTracked);
                return;
            }
            FZTKAD(name, record.current_form);
            break;
        }
        case 2: FSFCBK(record.current_form, "AUTO", command_text()); break;
        default: CONOUT("unknown action"); break;
    }
}

}  // namespace krv
