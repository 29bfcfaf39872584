#pragma once
// The routine layer's door to the MDB object: opening it, and its list of
// databases by MDB index (counted from 1), its default type and its session
// comment. An index outside 1 to the number of databases answers 0.
// Implemented in mdb_bridges.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Opens the session's MDB; when it fails, the MDB's message goes to the
// error output and flag is 2 when no database of the default type was open,
// else 1.
void MDOPEX(int32_t read_only, int32_t need_default_type, int32_t& flag);
// Adds the administration databases; a failure goes to the error output.
void MDADMN(int32_t read_only);

int32_t MDBITK(int32_t index);  // file token
int32_t MDBINO(int32_t index);  // database number
int32_t MDBIAC(int32_t index);  // access: 0 update, 1 multiwrite, 2 overwrite
// 1 "READ", 3 "WRITE", 0 any other mode.
int32_t MDBIMO(int32_t index);
int32_t MDBITY(int32_t index);  // database type
int32_t MDBDFT();
int32_t MDBNDB();

void MDBCML(int32_t& length);
// The comment's characters into text, cut at its room.
void MDBCMT(std::span<char> text);
void MDBSCM(std::string_view text, int32_t length);

}  // namespace krv
