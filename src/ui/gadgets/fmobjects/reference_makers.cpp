// New reference objects for elements, and the object a dictionary entry
// stands for.
#include <array>
#include <vector>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/gadgets/fmobjects/object_references.h"

namespace krv {
namespace {

// Every object made here is a local variable of the given type whose members are filled in
// afterwards. FZCUNO turns a dictionary entry into what a macro receives: a member becomes an
// FMPROP object carrying element and name, which resolve_property reads back, and elements go
// through FZCFMO.
int32_t new_local_object(std::string_view type) { return ZEKCV(" ", 1, type, narrow<int32_t>(type.size()), false); }

}  // namespace

int32_t FZCFMO(int32_t element, std::string_view type) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZCFMO");
    const int32_t token = new_local_object(type);
    // For element 0 the object stays without members. Its unset REFER lets FASFMO assign to it.
    if (element == 0) return token;
    ZEKSOR(token, "ELT", static_cast<double>(element));
    ZEKSOR(token, "FTKN", static_cast<double>(FQFTKN(form_of_element(element))));
    ZEKSOB(token, "REFER", false);
    return token;
}

int32_t FZCUNO(int32_t element, int32_t entry, int32_t kind, std::string_view name) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZCUNO");
    if (kind == dictionary_entry::MEMBER) {
        const int32_t token = new_local_object("FMPROP");
        ZEKSOR(token, "ELT", static_cast<double>(element));
        std::vector<int32_t> words;
        // The cast keeps bytes above 127 from becoming negative numbers.
        for (const char c : name) words.push_back(static_cast<unsigned char>(c));
        ZEKSOS(token, "NAME", words, narrow<int32_t>(words.size()));
        return token;
    }
    std::array<int32_t, 5> data{};
    // An entry whose kind differs from the one the caller expected yields 0 and no object.
    if (FZGDYB(forms_word(element, form_word::DICTIONARY), entry, data) != kind) return 0;
    switch (kind) {
        case dictionary_entry::GADGET: return FZCFMO(data[0], "GADGET");
        // A variable entry already holds a token, which is returned as it is.
        case dictionary_entry::VARIABLE: return data[0];
        case dictionary_entry::INMODE: return FZCFMO(data[0], "INMODE");
        case dictionary_entry::MENU: return FZCFMO(data[0], "MENU");
        default: return 0;
    }
}

}  // namespace krv
