#pragma once
// The action routines of the commands that belong to the module itself: the
// connection check, the inter-database macro commands, the clash display,
// the modelling-library debugging, the router and isometric sub-modes, the
// reset of the routers, the stack check and MODCMD. Each receives the step
// of its graph and keeps what it collects between steps in state of its own.
// Implemented in connection_check.cpp, interdb_macro_commands.cpp,
// clash_display_command.cpp, debug_command.cpp, submode_entries.cpp and
// stack_check.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace krv {

void CKCONS(int32_t& step);
void IDBMAC(int32_t& step);
void KRVDEL(int32_t& step);
void KRVCL(int32_t& step);
void KRVDBG(int32_t& step);
void ROUTR(int32_t& step);
void ISSMO(int32_t& step);
void AUTOR(int32_t& step);
void INTRP(int32_t& step);
void MODCMD(int32_t& step);

// The options and element of the connection check (a shared record).
struct ConnectionCheckRecord {
    bool below = false;
    bool second = true;
    bool corrections = false;
};
ConnectionCheckRecord& connection_check_record();

// The pairs of databases recorded for inter-database macros (a shared
// record): up to ten (first, second, macro number).
inline constexpr int32_t kInterDatabasePairs = 10;
struct InterDatabaseMacroTable {
    std::array<std::array<int32_t, 3>, kInterDatabasePairs> entries{};
    int32_t count = 0;
    int32_t first_database = 0;
    int32_t second_database = 0;
    std::array<int32_t, 2> second_element{};
};
InterDatabaseMacroTable& interdb_macro_table();

// The debug command's mode and dump range (a shared record).
struct DebugCommandRecord {
    int32_t mode = 0;
    std::array<int32_t, 2> range{0, 1000};
};
DebugCommandRecord& debug_command_record();

// The router library's loader: given the file name, it answers the error
// text (blank: loaded). The module's loader loads nothing and reports
// success; tests put one of their own in its place.
using RouterLibraryLoader = std::function<std::string(const std::string& file)>;
void set_router_library_loader(RouterLibraryLoader loader);
// The file name the last load was asked for.
const std::string& router_library_last_file();

}  // namespace krv
