#pragma once
// The C++ sources that carry compiled tables into the library: the tables
// themselves, and the stand-ins of the action routines not yet built.
#include <string>
#include <string_view>

#include "grammar_compiler.h"

namespace krv_tools::graphc {

struct TableSourceOptions {
    std::string function;     // the accessor, in namespace krv
    std::string source_name;  // the grammar's file name, for messages
    std::string stamp;        // 39 characters
    bool actions = true;      // bind the graphs' action routines
};

std::string table_source(const CompiledTables& tables, const TableSourceOptions& options);

// One definition per generated routine: each answers that it is not
// available and abandons the command.
std::string stand_in_source(const CompiledTables& tables, std::string_view source_name);

// "(" platform ")  (" date " : " time ")" cut or filled to 39 characters, for
// the time given in seconds since 1970 (UTC).
std::string build_stamp(long long seconds);

}  // namespace krv_tools::graphc
