// An element's members by name and as a list, and its owner.
#include <algorithm>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"

namespace krv {
namespace {

constexpr std::size_t kMemberNameLimit = 64;

}  // namespace

int32_t FGTATT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTATT");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    const std::string name = argument_text(tokens[1], kMemberNameLimit);
    bool found = false;
    int32_t entry = 0;
    int32_t kind = 0;
    FSHNAM(element, name, found, entry, kind);
    return found ? FZCUNO(element, entry, kind, name) : 0;
}

int32_t FMOALA(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMOALA");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    const int32_t names = ZEKCV(" ", 1, "ARRAY", 5, false);
    const int32_t dictionary = forms_word(element, form_word::DICTIONARY);
    if (element == 0 || dictionary == 0 || HQTYPE(dictionary) != forms_kind::DICTIONARY) return names;
    const int32_t entries = dictionary_size(dictionary);
    for (int32_t p = 1; p <= entries; ++p) {
        std::string name = forms_string(dictionary, p);
        name.resize(std::min(name.size(), kMemberNameLimit));
        int32_t refused = 0;
        ZEKINE(names, p, new_local_string(name), refused);
    }
    return names;
}

int32_t FGTOWN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTOWN");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(element, form, owner);
    if (is_form_element(element)) return FZCFMO(forms_word(element, form_word::PARENT), "FORM");
    return FZCFMO(owner, is_form_element(owner) ? "FORM" : "GADGET");
}

}  // namespace krv
