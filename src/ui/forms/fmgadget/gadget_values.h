#pragma once
// Gadget values as text, through the form-qualified names of the macro
// language and on the element itself.
// Implemented in gadget_values.cpp and var_gadget_services.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// Statuses of FQGVAL and FSGVAL besides FQUFGI's 1 (no form) and 2 (no gadget).
inline constexpr int32_t kValueTooLong = 3;
inline constexpr int32_t kTakesNoValue = 5;
inline constexpr int32_t kLongestGadgetValue = 255;

// The value of the gadget (form name blank: the current form).
void FQGVAL(std::string_view form_name, std::string_view gadget_name, std::string& text, int32_t& status);
// Sets the value from the first length characters of the text (0 to 255)
// of a button, text field, toggle or paragraph, and queues its refresh.
int32_t FSGVAL(std::string_view form_name, std::string_view gadget_name, std::string_view text, int32_t length);
// The value by the gadget's kind; a radio-group toggle takes only its
// on-value, which selects it in its group.
void FZSGVL(int32_t gadget, std::string_view text);
// The value as the integer's decimal text.
void FZMVSV(int32_t gadget, int32_t value);

// Lends the VAR command the current form's and gadget's names and the
// setting of a gadget's value (once at start-up).
void install_var_form_services();

}  // namespace krv
