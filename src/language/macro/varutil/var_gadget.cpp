// ---- VAR into a gadget: the answer of a query as the current gadget's value ------
#include <algorithm>
#include <string>

#include "language/macro/var_command.h"
#include "language/macro/varutil/var_state.h"

namespace krv {

// Passes the captured query answer, trimmed, to an installed gadget setter; the setter sits in one
// shared record, which VARSET step 11 also reads.
VarFormServices& var_form_services() {
    static VarFormServices services;
    return services;
}

void VQUGDT(std::string_view form, std::string_view gadget, int32_t& status) {
    bool cut = false;
    const std::vector<int32_t> codes = var_command::take_query_buffer(var_command::kShortValue, true, cut);
    std::string text;
    for (const int32_t code : codes) text.push_back(static_cast<char>(code & 0xFF));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t first = text.find_first_not_of(' ');
    // An all-blank answer becomes empty here, because substr from npos would throw; " 12.5 " gives
    // "12.5".
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const VarFormServices& services = var_form_services();
    // With no setter installed the status is 1, and VARSET step 14 refuses the command on any
    // nonzero status.
    status = services.set_gadget_value == nullptr ? 1 : services.set_gadget_value(form, gadget, text);
}

}  // namespace krv
