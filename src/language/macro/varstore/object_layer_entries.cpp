/*
 * Free functions that pass definitions of types and their methods to whichever store is current at
 * each call. A method is begun with zek_define_method, given its argument types in order, then
 * filed by zek_end_method; the callbacks are of the object layer, taking variables instead of
 * tokens.
 */
#include "language/macro/varstore/object_layer_entries.h"

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

int32_t zek_define_object(std::string_view type_name, int32_t kind) {
    return zek_current_store().beginDefinition(type_name, kind);
}

void zek_end_object() { zek_current_store().endDefinition(); }

void zek_define_method(std::string_view method_name, ZEKMethodCallback callback) {
    zek_current_store().defineObjectFunction(method_name, callback);
}

void zek_define_argument(std::string_view type_name) { zek_current_store().addArgumentType(type_name); }

void zek_end_method() { zek_current_store().endFunction(); }

void zek_set_destructor(ZEKMethodCallback callback) { zek_current_store().setObjectDestructor(callback); }

}  // namespace krv
