// The entries by which the routine layer defines object types and their
// methods in the current store.
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine_data.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

// Opens a definition in the current store; the members and methods that follow belong to it until
// ZEKEDO closes it.
void ZEKDFO(std::string_view type) { zek_current_store().beginDefinition(zek_trimmed(type), kZekProgramKind); }

void ZEKEDO() { zek_current_store().endDefinition(); }

void ZEKDMB(std::string_view member, std::string_view type) {
    zek_current_store().defineMember(zek_trimmed(member), zek_trimmed(type));
}

bool ZEKDMC(std::string_view member, std::string_view type) {
    return zek_current_store().defineMemberChecked(zek_trimmed(member), zek_trimmed(type));
}

void ZEKSDS(ZekRoutineCallback destructor) { zek_current_store().setDestructor(destructor); }

// Opens a method. Its argument types follow one by one through ZEKDAR, in order, and ZEKEMT ends
// it.
void ZEKDMT(std::string_view method, ZekRoutineCallback routine) {
    zek_current_store().defineFunction(zek_trimmed(method), routine);
}

void ZEKDAR(std::string_view type) { zek_current_store().addArgumentType(zek_trimmed(type)); }

void ZEKEMT() { zek_current_store().endFunction(); }

// A whole method in one call. The owner is filed as the first argument type, which is why a method
// finds its object as argument 0.
void zek_define_method(std::string_view method, std::string_view owner, std::string_view arguments,
                       ZekRoutineCallback routine) {
    ZEKDMT(method, routine);
    ZEKDAR(owner);
    std::string_view rest = arguments;
    // "REAL,ARRAY" files REAL, then ARRAY; an empty list leaves the owner alone. Only trailing
    // blanks are cut, so a blank after a comma would become part of the type name.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        ZEKDAR(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    ZEKEMT();
}

// Read from the engine's process-wide record, not from the current store.
bool ZEKDFP() { return zek_engine_data().defining; }

bool ZEKSDX(std::string_view type) {
    const std::string_view name = zek_trimmed(type);
    const bool exists = zek_current_store().typeExists(name);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKSDX " + std::string(name) + (exists ? " definition exists)" : " definition absent)"));
    }
    return exists;
}

// Unlike the entries above, this one does not trim the type name; it reaches the store as given.
void zek_add_attribute_methods(std::string_view type) { zek_current_store().addAttributeMethods(type); }

}  // namespace krv
