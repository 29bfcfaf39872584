// TEXT .name WIDTH n [NOECHO] [SCROLL n] [FORMAT !var] followed by IS type (a
// typed field) or CODE word [RANGE a TO b] (a coded field). Width, type code
// and type name carry over from the text field defined before.
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/gadgets/fmtext/text_field.h"

namespace krv {
namespace {

constexpr int32_t kDefaultScroll = 132;
constexpr float kWidestRange = 3.402823e38F;

// The parts both forms of field share, in the order the field takes them.
int32_t create_field(const FormsCommandRecord& record) {
    const int32_t field = create_gadget(forms_kind::TEXT, false);
    if (field == 0) return 0;
    apply_position(field);
    FSGTTL(field, record.tag);
    FSGTIP(field, record.tooltip);
    FSGCBK(field, record.callback);
    apply_anchor_and_docking(field);
    return field;
}

void define_typed_field(const FormsCommandRecord& record) {
    const int32_t field = create_field(record);
    if (field == 0) return;
    FSGFSC(field, record.text.scroll);
    FSGFEC(field, record.text.echo);
    FSGFWI(field, record.text.width);
    FSGFTS(field, record.text.type_name);
    FSGFFT(field, record.text.format);
    FSGCTL(field, record.controlled);
    finish_gadget(field);
}

// A coded field keeps the controlled flag it was made with.
void define_coded_field(const FormsCommandRecord& record) {
    const int32_t field = create_field(record);
    if (field == 0) return;
    FSGFTY(field, record.text.type_code);
    FSGFRG(field, record.text.low, record.text.high);
    FSGFSC(field, record.text.scroll);
    FSGFEC(field, record.text.echo);
    FSGFWI(field, record.text.width);
    finish_gadget(field);
}

}  // namespace

void FTEXT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FTEXT");
    FormsCommandRecord& record = forms_command_record();
    TextFieldParts& text = record.text;
    switch (step) {
        case 1:
            start_gadget_command(StartShape::none);
            text.scroll = kDefaultScroll;
            text.echo = 1;
            text.format.clear();
            text.low = -kWidestRange;
            text.high = kWidestRange;
            break;
        case 2: text.width = TKVALI(); break;
        case 3: text.echo = 0; break;
        case 4: text.scroll = TKVALI(); break;
        case 5: text.format = command_variable(); break;
        case 6: text.type_name = "STRING"; break;
        case 7: text.type_name = "REAL"; break;
        case 8: text.type_name = "BOOLEAN"; break;
        case 9: text.type_name = command_word(); break;
        case 10: define_typed_field(record); break;
        case 21: case 22: case 23: case 24: case 25: text.type_code = step - 20; break;
        case 26: text.type_code = 7; break;
        case 27: text.low = TKVALR(); break;
        case 28: text.high = TKVALR(); break;
        case 29: define_coded_field(record); break;
        default: break;
    }
}

}  // namespace krv
