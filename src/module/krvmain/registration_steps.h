#pragma once
// The steps a module's registration shares with its start as a program of its
// own: the services brought up before the module's own start, the
// interaction manager's start, and the version plugs stored at the end.
// Implemented in module_registration.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"

namespace krv {

// The directory text the interaction manager is started with.
inline constexpr std::string_view kExecutableDirectory = "%MUVOEXE%";

// The product line's name as the interaction manager is given it.
std::string product_line_name();
// Starts the interaction manager in the given form; start_screen (a logical)
// shows the start-up window.
void start_interaction_manager(int32_t graphics, int32_t manager_logical, int32_t start_screen, int32_t& status);
// Base services, database library, the interaction manager in terminal form,
// colour table, input processor, syntax entry and dispatcher, forms objects,
// library initialisers and graphics kernel, in that order.
void register_module_services(std::string_view name, int32_t length, int32_t module, int32_t manager_logical,
                              CiSyntaxEntry syntax, CiActionEntry action);
// Makes "RQUEST" the current channel and stores the plugs of the forms, plot
// and toolkit versions.
void store_version_plugs();

}  // namespace krv
