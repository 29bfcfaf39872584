#pragma once
// The forms object kinds of the macro language.
// FVSINI is implemented in fmobjects/forms_object_kinds.cpp, the rest in
// pending.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Registers the forms object kinds and their methods with the macro language.
void FVSINI();

// The variables that form definitions gave their forms' objects. Until the
// forms objects hold them, they are kept here, in the order defined.
struct FormVariable {
    int32_t form = 0;
    std::string name;
    std::string type;
    int32_t object = 0;  // the form's object when the variable was defined
};
struct FormVariablesRecord {
    std::vector<FormVariable> variables;
};
FormVariablesRecord& form_variables();

// Defines the variable on the form's object; false for no form, no name, or
// a name the form already has.
bool FDFFVA(int32_t form, std::string_view name, std::string_view type);

}  // namespace krv
