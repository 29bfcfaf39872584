// The forms layer's part of the VAR command: the current form's and gadget's
// names and a gadget's value, lent to the engine at start-up.
#include <algorithm>
#include <array>
#include <string>

#include "language/macro/var_command.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/gadgets/current_form.h"

namespace krv {
namespace {

constexpr std::size_t kNameLength = 64;

std::string name_of(void (*query)(std::span<char>, int32_t&)) {
    std::array<char, kNameLength> field{};
    int32_t length = 0;
    query(field, length);
    return std::string(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kNameLength)));
}

void current_names(std::string& form, std::string& gadget) {
    form = name_of(FRTFNM);
    gadget = name_of(FRTGNM);
}

int32_t set_gadget_value(std::string_view form, std::string_view gadget, std::string_view text) {
    return FSGVAL(form, gadget, text, static_cast<int32_t>(std::min<std::size_t>(text.size(), kLongestGadgetValue)));
}

}  // namespace

void install_var_form_services() { var_form_services() = {current_names, set_gadget_value}; }

}  // namespace krv
