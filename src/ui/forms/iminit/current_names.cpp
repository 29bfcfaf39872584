// The names of the form and the gadget the forms definition and editing
// commands are working on, for the macro engine's variables.
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/gadgets/current_form.h"

namespace krv {
namespace {

constexpr std::size_t kNameLength = 64;

void name_of(int32_t element, std::span<char> name, int32_t& length) {
    std::string text = element != 0 && HQEXST(element) ? forms_string(element, gadget_string::NAME) : std::string();
    if (text.size() > kNameLength) text.resize(kNameLength);
    put_padded(name, text);
    length = narrow<int32_t>(text.size());
}

}  // namespace

void FRTFNM(std::span<char> name, int32_t& length) { name_of(forms_command_record().current_form, name, length); }

void FRTGNM(std::span<char> name, int32_t& length) { name_of(forms_command_record().current_gadget, name, length); }

}  // namespace krv
