#pragma once
// The module's own forms (the value-entry forms the 3D view opens) ship in
// the installation folder's "forms" library, beside the schema and message
// files. The macro library finds forms only along ZEKLIB, so the host puts
// that library at the end of the user's search path before the module
// starts: a user's own library keeps its place in front, and a user who set
// no ZEKLIB still gets the module's forms.
#include <optional>
#include <string>

namespace krvhost {

// The ZEKLIB the module should run with, from the user's ZEKLIB and
// MUVOEXE; none when the installation folder holds no forms library (the
// user's setting then stands as it is).
std::optional<std::string> library_path_with_module_forms(const std::optional<std::string>& user_library,
                                                          const std::optional<std::string>& installation);

// Sets ZEKLIB so, when there is a library to add.
void add_module_forms_to_library_path();

}  // namespace krvhost
