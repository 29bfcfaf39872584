// The PROMPT command: fixing, hiding, placing, showing and queueing prompts.
#include <string>

#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/imsyntax/forms_command_record.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kPromptRefused = 568;

}  // namespace

void PRSTA(int32_t& step) {
    PromptRecord& prompts = prompt_record();
    switch (step) {
        case 1: FSTPRM(1); break;
        case 2: FSTPRM(0); break;
        case 3: FHDPRM(); break;
        case 4: {
            const auto& pair = forms_command_record().position_pair;
            FSTFXP("AT", pair[0], pair[1]);
            break;
        }
        case 5: FDSPRM("PROMPT  ", command_text(), false); break;
        case 6: prompts.kind = "ESCAPE  "; break;
        case 7: prompts.kind = "PROMPT  "; break;
        case 8:
            if (FADPRM(prompts.kind, command_text()) != kPromptQueued) {
                ERROR(kFormsModule, kPromptRefused, true);
                LABORT();
            }
            break;
        default: break;
    }
}

}  // namespace krv
