// LIST, SELECTOR and TEXTPANE fill a gadget from a query's answer, select
// and clear its entries; USERDATA works on a form's user data the same way.
// The answer is collected in a query buffer level opened for it, in the
// value mode, and finished before the gadget is changed, so that a refusal
// never leaves a level open.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_collection.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/fmtextpane/text_pane.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kRefused = 122;
constexpr int32_t kValueMode = 2;
constexpr int32_t kLongestLine = 256;

// What the steps of one LIST or USERDATA command pass on; the kind the
// target must have is kept from one command to the next.
struct ListContentsRecord {
    int32_t target = 0;
    int32_t expected_kind = forms_kind::LIST;
    std::string text;
    int32_t user_data = 0;
    std::string user_data_name;
};

ListContentsRecord& list_contents() {
    static ListContentsRecord record;
    return record;
}

// The name the refusal shows: the element's toolkit name, or the name it
// was asked by when there is no element.
std::string shown_name(int32_t element, std::string_view asked) {
    return element != 0 && HQEXST(element) ? toolkit_name(element) : std::string(asked);
}

bool of_kind(int32_t gadget, int32_t kind) { return gadget != 0 && HQEXST(gadget) && HQTYPE(gadget) == kind; }

void refuse(int32_t number, std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    ERROR(61, number, true);
    LABORT();
}

// A buffer the next query's answer goes into, as values without labels.
void open_collection() {
    QUINI();
    QUMODE(kValueMode);
    query_collect_output();
}

// The answer as one text, without its final new line.
std::string collected_text() {
    std::array<char, kLongestLine> field{};
    int32_t length = 0;
    QUXSTR(field, length);
    QUFIN();
    std::string text(field.data(), static_cast<std::size_t>(std::clamp(length, 0, kLongestLine)));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::vector<std::string> collected_lines() {
    std::vector<std::string> lines;
    std::array<int32_t, kLongestLine> line{};
    int32_t position = 0;
    for (;;) {
        int32_t count = 0;
        QUGTLN(kLongestLine, line, count, position);
        if (count <= 0) break;
        std::string text;
        for (int32_t i = 0; i < count; ++i) text += static_cast<char>(line[static_cast<std::size_t>(i)]);
        lines.push_back(std::move(text));
    }
    QUFIN();
    return lines;
}

std::vector<std::string> collected_words() {
    std::vector<std::string> words;
    std::array<char, kLongestLine> word{};
    int32_t position = 0;
    for (;;) {
        int32_t length = 0;
        QUXBYW(word, length, position);
        if (length <= 0) break;
        words.emplace_back(word.data(), static_cast<std::size_t>(std::min(length, kLongestLine)));
        if (position == 0) break;
    }
    QUFIN();
    return words;
}

// The asked name of the target: the toolkit form of the name fields.
std::string asked_gadget_name(const FormsCommandRecord& record) {
    return "!!" + record.form_name + "." + record.gadget_name;
}

void find_target(ListContentsRecord& state, const FormsCommandRecord& record) {
    int32_t form = 0;
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(record.form_name, record.gadget_name, form, gadget, status);
    state.target = status == 0 ? gadget : 0;
    if (state.target == 0 || !HQEXST(state.target)) {
        state.target = 0;
        return refuse(kRefused, asked_gadget_name(record));
    }
    if (HQTYPE(state.target) != state.expected_kind) {
        state.target = 0;
        refuse_command(61, forms_command_message::kWrongKind);
    }
}

// One list operation; a refusal names the target and abandons the command.
bool listed(const ListContentsRecord& state, int32_t mode, std::string_view text, std::string_view second) {
    int32_t result = 0;
    FSGLVL(state.target, mode, text, second, result);
    if (result == list_result::OK) return true;
    refuse(kRefused, shown_name(state.target, ""));
    return false;
}

// Entries added one after the other, each its own replacement text.
void add_entries(const ListContentsRecord& state, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        int32_t result = 0;
        FZSGLV(state.target, list_mode::ADD, text, text, result);
        if (result != list_result::OK) return refuse(kRefused, shown_name(state.target, ""));
    }
    VFGMOD(state.target);
}

void clear(const ListContentsRecord& state, int32_t mode) {
    int32_t result = 0;
    VFLGCL(state.target, mode, result);
    if (result != 0) refuse(kRefused, shown_name(state.target, ""));
}

std::string integer_text(int32_t value) { return std::to_string(value); }

}  // namespace

void VLIST(int32_t& step) {
    const ActionTrace trace("imsyntax/VLIST");
    ListContentsRecord& state = list_contents();
    const FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 17: state.expected_kind = forms_kind::LIST; return;
        case 18: state.expected_kind = forms_kind::SELECTOR; return;
        case 19: state.expected_kind = forms_kind::TEXTPANE; return;
        case 1: return find_target(state, record);
        case 11: return open_collection();
        case 2: state.text = collected_text(); return;
        case 3: {
            const std::string second = collected_text();
            if (listed(state, list_mode::ADD, state.text, second)) VFGMOD(state.target);
            return;
        }
        case 4: return add_entries(state, collected_lines());
        case 10: {
            const std::vector<std::string> words = collected_words();
            int32_t style = 0;
            int32_t mode = 0;
            if (!of_kind(state.target, forms_kind::SELECTOR)) return refuse_command(61, forms_command_message::kWrongKind);
            FQUSEL(state.target, style, mode);
            return add_entries(state, words);
        }
        case 16: {
            const std::vector<std::string> lines = collected_lines();
            if (!of_kind(state.target, forms_kind::TEXTPANE)) return refuse_command(61, forms_command_message::kWrongKind);
            for (const std::string& line : lines) FZSGTV(state.target, line);
            VFGMOD(state.target);
            return;
        }
        case 5: return clear(state, kClearSelection);
        case 6: return clear(state, 1);
        case 7: listed(state, list_mode::BY_NUMBER, integer_text(TKVALI()), ""); return;
        case 8: listed(state, list_mode::BY_DISPLAY, command_text(), ""); return;
        case 9: listed(state, list_mode::BY_RETURN, command_text(), ""); return;
        case 13: listed(state, list_mode::BY_NUMBER, "0", ""); return;
        case 14: listed(state, list_mode::BY_NUMBER, "-1", ""); return;
        case 15: listed(state, list_mode::BY_NUMBER, "-2", ""); return;
        default: return;
    }
}

void VUSER(int32_t& step) {
    const ActionTrace trace("imsyntax/VUSER");
    ListContentsRecord& state = list_contents();
    const FormsCommandRecord& record = forms_command_record();
    int32_t status = 0;
    switch (step) {
        case 1:
        case 8: {
            const std::string form_name = step == 1 ? record.form_name : std::string();
            int32_t form = 0;
            FQUFGI(form_name, kUserDataName, form, state.user_data, status);
            if (status != 0) state.user_data = 0;
            state.user_data_name = "!!" + form_name + "." + std::string(kUserDataName);
            if (state.user_data == 0) refuse(kRefused, state.user_data_name);
            return;
        }
        case 9: return open_collection();
        case 2: FCLUDT(state.user_data, status); break;
        case 3: FSLUDT(state.user_data, TKVALI(), status); break;
        case 4: {
            const std::string text = collected_text();
            FOVUDF(state.user_data, narrow<int32_t>(text.size()), text, status);
            break;
        }
        case 5: {
            const std::string text = collected_text();
            FAPUDF(state.user_data, narrow<int32_t>(text.size()), text, status);
            break;
        }
        case 6: FDLUDF(state.user_data, TKVALI(), status); break;
        case 7: FDLUDF(state.user_data, HQEXST(state.user_data) ? FQFOBJ(state.user_data) : 0, status); break;
        default: return;
    }
    if (status != 0) refuse(kRefused, shown_name(state.user_data, state.user_data_name));
}

}  // namespace krv
