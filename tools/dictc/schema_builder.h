#pragma once
// The contents of each database type's schema: an element definition, an
// element skeleton and a da skeleton for every noun of the type, and a table
// definition for every table attribute those nouns carry, under codes that
// are unique within the schema.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

struct LookupEntry {
    int32_t code = 0;
    std::string name;
    bool table = false;  // a table definition rather than an element type
    std::vector<int32_t> definition;
    std::vector<int32_t> element_skeleton;
    std::vector<int32_t> da_skeleton;
};

struct Schema {
    DbType type;
    std::vector<LookupEntry> entries;  // ascending by code
    std::vector<std::string> attributes;  // those its nouns carry, for the listing
};

struct SchemaSet {
    std::vector<Schema> schemas;  // in type-number order
    std::vector<SourceError> errors;
};

// The dictionary must have passed check_dictionary.
SchemaSet build_schemas(const Dictionary& dictionary);

}  // namespace dictc
