#pragma once
// Whether a file name reaches one of the open project's database files, so
// that an output file (a log, a report) is never opened over one.
#include <string_view>

namespace krv {

// True when the name, expanded as an open expands it (its variables and its
// search path), reaches an existing file that is the same file, by identity
// and not by name, as a file named by the project's letters in one of the
// project's area folders (the values of the variables named by the project's
// letters and three digits). False while no project is set.
bool names_a_project_database_file(std::string_view name);

}  // namespace krv
