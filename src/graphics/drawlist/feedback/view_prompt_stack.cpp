// The view prompts a pick mode saves at the press, extends with its
// candidate's description while the button is held and puts back at the
// release: one record per input mode, with the gadget that shows the
// prompt, the text shown now and the colour to restore.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/drawlist/pick_services.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using PromptTrace = RoutineTrace<kGeneralCommandsFlag>;

// The colour a prompt takes while it describes a candidate.
constexpr int32_t kDescribingColour = 200;

struct SavedPrompt {
    int32_t mode = 0;
    int32_t colour = 0;
    int32_t gadget = 0;
    std::string text;  // the prompt shown now, at most kViewPromptLength
};

std::vector<SavedPrompt>& saved_prompts() {
    static std::vector<SavedPrompt> stack;
    return stack;
}

std::string mode_prompt(int32_t mode) {
    std::array<char, kViewPromptLength> text{};
    int32_t length = 0;
    FQVPRM(mode, text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kViewPromptLength)));
}

SavedPrompt* saved_prompt_of(int32_t mode, std::string_view routine) {
    std::vector<SavedPrompt>& stack = saved_prompts();
    const auto found = std::find_if(stack.begin(), stack.end(), [mode](const SavedPrompt& p) { return p.mode == mode; });
    if (found != stack.end()) return &*found;
    OCMES("SYSTEM ERROR in " + std::string(routine) + "$/");
    return nullptr;
}

// Shows the new text when it differs from the one shown; an owned prompt
// takes the colour too.
void show_prompt(SavedPrompt& record, std::string text, bool owned, int32_t colour) {
    if (text.size() > kViewPromptLength) text.resize(kViewPromptLength);
    if (text == record.text) return;
    if (owned) FSGCOL(record.gadget, colour);
    FZSGVL(record.gadget, text.empty() ? std::string_view(" ") : std::string_view(text));
    FUPGDT(record.gadget);
    record.text = std::move(text);
}

}  // namespace

void VWPRMI(int32_t mode, int32_t view) {
    const PromptTrace trace("krv_feedback/VWPRMI");
    const int32_t shown_by_view = FQVCUR(view);
    const int32_t own = FQVPR1(mode);
    SavedPrompt record;
    record.mode = mode;
    record.gadget = own != 0 ? own : shown_by_view;
    const bool owned = own == 0 || shown_by_view == own;
    if (owned) {
        record.text = mode_prompt(mode);
        record.colour = FQVPR2(mode);
    }
    saved_prompts().push_back(std::move(record));
}

void VWPRMU(int32_t mode, int32_t view, std::string_view text, int32_t length) {
    const PromptTrace trace("krv_feedback/VWPRMU");
    SavedPrompt* record = saved_prompt_of(mode, "VWPRMU");
    if (record == nullptr) return;
    const bool owned = FQVCUR(view) == record->gadget;
    std::string shown = owned ? mode_prompt(mode) : std::string();
    shown += text.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
    show_prompt(*record, std::move(shown), owned, kDescribingColour);
}

void VWPRMR(int32_t mode, int32_t view) {
    const PromptTrace trace("krv_feedback/VWPRMR");
    SavedPrompt* record = saved_prompt_of(mode, "VWPRMR");
    if (record == nullptr) return;
    const bool owned = FQVCUR(view) == record->gadget;
    show_prompt(*record, owned ? mode_prompt(mode) : std::string(), owned, record->colour);
}

void VWPRMD(int32_t mode) {
    const PromptTrace trace("krv_feedback/VWPRMD");
    if (saved_prompt_of(mode, "VWPRMD") == nullptr) return;
    std::vector<SavedPrompt>& stack = saved_prompts();
    const auto found = std::find_if(stack.begin(), stack.end(), [mode](const SavedPrompt& p) { return p.mode == mode; });
    stack.erase(found);
}

}  // namespace krv
