// A form named in a command may not be defined yet: its definition file is
// run to define it. The name becomes a file name, so it is checked first: a
// name such as "../x" or "a/b" would run a file outside the macro library.
// The file is outside input too: a line that abandons the definition half
// way leaves it open, and it must not stand in the way of the next one.
#include "language/macro/calls/code_starts.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {

int32_t FLDFRM(std::string_view name) {
    if (forms_name_error(name) != 0) return 0;
    const int32_t loaded = zek_load_form_file(name);
    abandon_form_definition();
    if (loaded != 0) return 0;
    return FZFRNM(name);
}

}  // namespace krv
