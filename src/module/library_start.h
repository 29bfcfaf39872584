#pragma once
// The base services and library initialisers that the module's registration
// brings up, and the database library's start.
// Implemented in krvmain/base_services.cpp and krvmain/database_start.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The base services, in their order: the exit handler, the file types, the
// memory areas with the module's fatal handler, the scratch area, the output
// streams and channels, the terminal width, the query area, the banner under
// the name (its first length characters) and the current module.
void BASINI(std::string_view name, int32_t length, int32_t module);
// The library initialisers: fonts and character set cleared, then the areas
// and object types of the macro language, the communications file, the
// selection, the expression compile actions and the administration commands.
void LIBINI();
// What the plant values of the macro language need of the module: the units,
// the nominal bores, the identified element and the current element's move;
// LIBINI installs them before the value types are defined.
void install_plant_value_services();
// What the element wrappers show above the model: a new current element in
// the views and forms, and the error alert of a refused change.
void install_wrapper_plugs();
// The database library's start: the work directory (MUVOWK, required), the
// junk file and the kernel's configuration, the second work file and the paged
// lookup table, the pseudo-attribute families of the system, multi-location
// and transaction databases, and the database-side libraries.
void DBLINI();

}  // namespace krv
