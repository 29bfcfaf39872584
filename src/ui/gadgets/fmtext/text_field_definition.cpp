// A text field's element, its properties and their setters.
#include <array>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Creates the text field's element, gives each word and string a default and enters the members of
// kFieldMembers in the gadget's dictionary. FDFTXT must come first: the setters act on an element
// of kind TEXT and silently pass over anything else. Most setters just store a value for the
// checks and conversions to read later; FSGFED also passes its value on to an existing widget. The
// index of a member is a word number or a string number, depending on its storage.
struct FieldMember {
    std::string_view name;
    int32_t read_only;  // the member setter refuses a read-only member
    int32_t storage;    // 0 integer, 2 logical, 3 string
    int32_t index;
};

// How the field shows and checks its text is fixed by its definition; only
// the validating callback may change later.
constexpr std::array<FieldMember, 5> kFieldMembers{{
    {"ECHO", 1, 2, text_word::ECHO},
    {"SCROLL", 1, 0, text_word::SCROLL},
    {"DATATYPE", 1, 3, text_string::DATATYPE},
    {"FORMAT", 1, 3, text_string::FORMAT},
    {"VALIDATECALL", 0, 3, text_string::VALIDATECALL},
}};

bool is_field(int32_t field) { return HQEXST(field) && HQTYPE(field) == forms_kind::TEXT; }

void put_text(int32_t field, int32_t index, std::string_view text) {
    if (is_field(field)) HPUTS1(field, index, text, narrow<int32_t>(text.size()));
}

void put_word(int32_t field, int32_t word, int32_t value) {
    if (is_field(field)) HPUTI1(field, word, value);
}

}  // namespace

void FDFTXT(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FDFTXT");
    gadget = 0;
    if (!HQEXST(form)) return;
    // The element is sized for the highest word, 23, and the highest string, 9, so a new word or
    // string needs kWords or kStrings raised too. When creation fails, gadget stays 0 for the
    // caller to test.
    HCRTEL(forms_record().main_area, text_word::kWords, text_string::kStrings, gadget);
    if (gadget == 0) return;
    // The kind has to be set before a setter is used, because is_field tests it.
    HTYPEL(gadget, forms_kind::TEXT);
    HINSEL(gadget, form, forms_tree::kLastChild);
    FZGDIN(gadget, kFieldColour);
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    const std::array<int32_t, 4> words{0, 0, 0, 1};  // width, type, modified, echo
    // One call fills words 16 to 19, so the order of the array must follow WIDTH, TYPE, MODIFIED
    // and ECHO in text_word.
    HPUTIA(gadget, text_word::WIDTH, words, narrow<int32_t>(words.size()));
    HPUTR1(gadget, text_word::LOWER, 0.0F);
    HPUTR1(gadget, text_word::UPPER, 0.0F);
    HPUTI1(gadget, text_word::SCROLL, 0);
    HPUTI1(gadget, text_word::EDITABLE, 1);
    // Together with type 0 above, this makes a new field a typed one holding a STRING, without
    // FORMAT or validation until the definition says otherwise.
    HPUTS1(gadget, text_string::DATATYPE, "STRING", 6);
    HPUTS1(gadget, text_string::FORMAT, " ", 1);
    HPUTS1(gadget, text_string::VALIDATECALL, " ", 1);
    const int32_t dictionary = FZAGDY(gadget);
    for (const FieldMember& member : kFieldMembers) {
        FZADPB(dictionary, narrow<int32_t>(member.name.size()), member.name, member.read_only, 0, member.storage,
               member.index, 0);
    }
}

void FSGFTS(int32_t field, std::string_view type) { put_text(field, text_string::DATATYPE, type); }
void FSGFFT(int32_t field, std::string_view format) {
    // A blank FORMAT is none; the definition's default is one blank.
    put_text(field, text_string::FORMAT, format.empty() ? std::string_view(" ") : format);
}
// The code picks the path in FZFITX: 0 converts the text through DATATYPE, other codes send it to
// FZVTXT.
void FSGFTY(int32_t field, int32_t code) { put_word(field, text_word::TYPE, code); }
int32_t FQGFTY(int32_t field) { return is_field(field) ? HGETI1(field, text_word::TYPE) : 0; }
void FSGFRG(int32_t field, float lower, float upper) {
    if (!is_field(field)) return;
    // The pair is stored as given. With lower above upper, FZVTXT finds every number out of range.
    HPUTR1(field, text_word::LOWER, lower);
    HPUTR1(field, text_word::UPPER, upper);
}
void FSGFSC(int32_t field, int32_t scroll) { put_word(field, text_word::SCROLL, scroll); }
void FSGFEC(int32_t field, int32_t echo) { put_word(field, text_word::ECHO, echo); }
void FSGFWI(int32_t field, int32_t width) { put_word(field, text_word::WIDTH, width); }

void FSGFED(int32_t field, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FSGFED");
    if (!is_field(field)) return;
    // Only bit 0 counts: flag 3 stores 1 and flag 2 stores 0.
    const int32_t editable = (flag & 1) != 0 ? 1 : 0;
    HPUTI1(field, text_word::EDITABLE, editable);
    // Without a widget the stored word alone carries the setting.
    if (const int32_t widget = HGETI1(field, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, kFieldEditableAttribute, editable);
    }
}

}  // namespace krv
