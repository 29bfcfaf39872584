#pragma once
// The thirteen database types. Every database of a project has one; the
// kernel knows it by the name code of its type word, which is the template
// type of the type's schema file and of every database made from it. The
// table is generated from data/dictionary by dictc during the build, from the
// same source as the schema files, so the two cannot disagree.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

struct DatabaseType {
    int32_t number = 0;       // 1 to 13: the type's place in every list of database types
    int32_t code = 0;         // name code of the type word
    int32_t version = 0;      // the version that the type's schema file declares
    std::string_view word;    // the type word ("KORV")
    std::string_view title;   // the type's name in messages ("KORVAL")
    std::string_view file;    // base name of the schema file ("krvvir": krvvir.dat)
};

inline constexpr int kDatabaseTypeCount = 13;

// Type n is entry n - 1.
extern const std::array<DatabaseType, kDatabaseTypeCount> database_type_table;

// The type of that number (1 to 13) or of that type word's name code;
// nullptr when there is none.
const DatabaseType* database_type(int32_t number);
const DatabaseType* database_type_of_code(int32_t code);

}  // namespace krv
