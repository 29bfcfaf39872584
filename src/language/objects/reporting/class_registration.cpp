// The registrar of the class-based object types and the member definition
// their registrations share.
#include "language/macro/macro_objects.h"
#include "language/objects/reporting/class_types.h"

namespace krv {

void zek_define_member(std::string_view member, std::string_view type) { ZEKDMB(member, type); }

void zek_register_class_types() {
    zek_register_newtestpiece();
    zek_register_testpiece();
    zek_register_expression();
    zek_register_collection();
    zek_register_column();
    zek_register_table();
    zek_register_dateformat();
    zek_register_columnformat();
    zek_register_report();
    zek_register_undoable();
}

}  // namespace krv
