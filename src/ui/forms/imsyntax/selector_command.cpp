// SELECTOR .name: a list that shows database elements, one a row, marked by
// a logical attribute of each with its true, false and unreadable markers.
// It is at least two lines high.
#include "database/dictionary/attlib.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imsyntax/list_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/list_gadgets.h"

namespace krv {
namespace {

constexpr int32_t kDefaultAttribute = 776966;
constexpr int32_t kValueKindProperty = 642215;
constexpr int32_t kLogicalKind = 3;
constexpr int32_t kCountProperty = 649072;
constexpr int32_t kLowestHeight = 2;
constexpr int32_t kHighestStyle = 3;

// The list type is read before start_list_command and put back after it, so a selector with no
// choice word takes the type of the selector before it. Style, mode, attribute and markers start
// afresh each time.
void start_selector(FormsCommandRecord& record) {
    const int32_t kept = record.selector_list_type;
    start_list_command(record);
    record.selector_list_type = kept;
    record.selector_style = 0;
    record.selector_mode = 0;
    record.selector_attribute = kDefaultAttribute;
    record.selector_markers = {'T', 'F', ' '};
}

// The mode depends on words already read: the list must be single choice and a style must be set.
// After the start step the style is 0, so step 7 straight away is refused, while steps 2, 5 and 7
// in that order set the mode to 1.
void set_mode(FormsCommandRecord& record) {
    if (record.selector_list_type != kSingleChoice || record.selector_style == 0) {
        forms_command_error(forms_command_message::kWrongKind, record.own_name, true);
        return;
    }
    record.selector_mode = 1;
}

// Only a single logical value can mark a row.
void set_attribute(FormsCommandRecord& record) {
    const int32_t attribute = TKATTR();
    int32_t kind = 0;
    int32_t count = 0;
    int32_t status = 0;
    // The second lookup runs only if the first succeeded, so one status covers both. A logical
    // attribute with a count of 3 is refused, and so is any attribute whose lookup fails; the
    // record then keeps the attribute it had.
    ATAINT(attribute, kValueKindProperty, kind, status);
    if (status == 0) ATAINT(attribute, kCountProperty, count, status);
    if (status != 0 || kind != kLogicalKind || count != 1) {
        MRSHSH(1, attribute);
        ERROR(2, 16, true);
        LABORT();
        return;
    }
    record.selector_attribute = attribute;
}

// Markers 0, 1 and 2 stand for true, false and unreadable. Only the first byte of the text counts,
// and an empty text gives a blank. The cast keeps a byte above 127 positive where char is signed:
// 0xE9 is stored as 233, not -23.
void set_marker(FormsCommandRecord& record, std::size_t marker) {
    const std::string text = command_text();
    record.selector_markers.at(marker) = text.empty() ? ' ' : static_cast<unsigned char>(text.front());
}

void define_selector(const FormsCommandRecord& record) {
    // The height is checked after rounding and before anything is created, so a refused selector
    // leaves no gadget behind: a height that rounds to 1 is refused, 2 is accepted.
    const int32_t height = rounded_size(VGTHEI());
    if (height < kLowestHeight) {
        // This path returns early, so it has to end the view shape itself, as the last line does
        // for the others.
        VSHEND();
        forms_command_error(forms_command_message::kSelectorTooLow, record.own_name, true);
        return;
    }
    const int32_t selector = create_gadget(forms_kind::SELECTOR, false);
    if (selector != 0) {
        apply_labels(selector);
        apply_anchor_and_docking(selector);
        FSGLTY(selector, record.selector_list_type);
        FSGLSZ(selector, rounded_size(VGTWID()), height);
        FSGSTY(selector, record.selector_style);
        FSGSMO(selector, record.selector_mode);
        const auto& markers = record.selector_markers;
        FSGSAT(selector, record.selector_attribute, markers[0], markers[1], markers[2]);
        FSGCTL(selector, record.controlled);
        finish_gadget(selector);
    }
    VSHEND();
}

}  // namespace

// Steps 2 to 7 and 9 to 13 only fill the shared record; step 8 builds the gadget from it, so it
// has to come last. Every unlisted step, 1 included, starts a new selector and discards the
// settings gathered, so a new step needs a case of its own.
void FSELC(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FSELC");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 2: record.selector_list_type = kSingleChoice; break;
        case 3: record.selector_list_type = kMultipleChoice; break;
        // The three style words run backwards: steps 4, 5 and 6 give styles 3, 2 and 1.
        case 4: record.selector_style = 3; break;
        case 5: record.selector_style = 2; break;
        case 6: record.selector_style = 1; break;
        case 7: set_mode(record); break;
        case 8: define_selector(record); break;
        case 9: set_attribute(record); break;
        case 10: set_marker(record, 0); break;
        case 11: set_marker(record, 1); break;
        case 12: set_marker(record, 2); break;
        case 13: {
            // STYLE n: the number's style, as the style words set it.
            const int32_t style = TKVALI();
            // Style 0 means that no style was given, and a number cannot bring it back: 0 and 4
            // are both refused and leave the earlier style in place.
            if (style < 1 || style > kHighestStyle) {
                forms_command_error(forms_command_message::kWrongKind, record.own_name, true);
                return;
            }
            record.selector_style = style;
            break;
        }
        default: start_selector(record); break;
    }
}

}  // namespace krv
