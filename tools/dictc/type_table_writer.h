#pragma once
// The C++ source of the database-type table (database/dictionary/
// database_types.h), written from the dbtype statements, and of the key
// tables (database/dictionary/noun_key_tables.h), from the keys statements,
// and of the reference-pair table (database/dictionary/connection_pairs.h),
// from the pair statements in the order read.
#include <string>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

// Needs the types 1 to 13 each once, and the tables of each selector numbered
// from 1 without a gap, none empty; answers the errors otherwise.
std::vector<SourceError> check_type_table(const Dictionary& dictionary, const std::string& first_file);

std::string type_table_source(const Dictionary& dictionary);

}  // namespace dictc
