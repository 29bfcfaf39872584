// The queue of prompt texts, kept as the status form's user data, and the
// prompts that show a text or the first one queued.
#include <string>

#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmuserdat/user_data.h"

namespace krv {
namespace {

constexpr std::string_view kEscapeKind = "ESCAPE";
constexpr std::string_view kPromptKind = "PROMPT";
// The width a queued text is kept in.
constexpr int32_t kQueuedTextWidth = 256;

}  // namespace

PromptRecord& prompt_record() {
    static PromptRecord record;
    return record;
}

void FDSPRM(std::string_view kind, std::string_view text, bool use_queue) {
    const bool cancellable = trim_right(kind) == kEscapeKind;
    std::string shown(text);
    if (use_queue && !prompt_record().fixed) {
        if (std::string queued = FRTPRM(); !queued.empty()) shown = std::move(queued);
    }
    FSSTLN(shown, cancellable);
}

int32_t FADPRM(std::string_view kind, std::string_view text) {
    if (prompt_record().fixed) return kPromptsFixed;
    const std::string_view name = trim_right(kind);
    if (name != kPromptKind && name != kEscapeKind) return kPromptKindUnknown;
    const int32_t queue = form_user_data(forms_record().prompt_form);
    if (queue == 0) return kPromptQueued;
    int32_t count = 0;
    FQUUDL(queue, count);
    int32_t status = 0;
    if (count > 0) {
        FAPUDF(queue, kQueuedTextWidth, text, status);
    } else {
        FOVUDF(queue, kQueuedTextWidth, text, status);
    }
    return kPromptQueued;
}

std::string FZRTPR(int32_t form) {
    if (prompt_record().fixed) return {};
    const int32_t queue = form_user_data(form);
    int32_t count = 0;
    if (queue == 0) return {};
    FQUUDL(queue, count);
    if (count == 0) return {};
    int32_t status = 0;
    FSLUDT(queue, 1, status);
    std::string text(trim_right(forms_string(queue, gadget_string::VALUE)));
    FDLUDF(queue, 1, status);
    return text;
}

std::string FRTPRM() { return FZRTPR(forms_record().prompt_form); }

void FSTPRM(int32_t flag) {
    PromptRecord& prompts = prompt_record();
    prompts.fixed = flag == 1;
    if (!prompts.fixed) return;
    if (const int32_t queue = form_user_data(forms_record().prompt_form); queue != 0) {
        int32_t status = 0;
        FCLUDT(queue, status);
    }
}

}  // namespace krv
