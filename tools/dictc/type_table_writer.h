#pragma once
// The C++ source of the database-type table (database/dictionary/
// database_types.h), written from the dbtype statements.
#include <string>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

// Needs the types 1 to 13 each once; answers the errors otherwise, naming the
// first source file.
std::vector<SourceError> check_type_table(const Dictionary& dictionary, const std::string& first_file);

std::string type_table_source(const Dictionary& dictionary);

}  // namespace dictc
