#pragma once
// The file-name form of a project's databases.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// "/%", the project code, the area as three digits, "%/", the code in lower
// case, then "sys", "com", "mis" or "plz" for databases 8191 to 8188, else the
// database number in three digits (four from 1000). The name goes one
// character per word into name (room for 17); count is 16 or 17.
void DBFNAM(std::span<int32_t> name, int32_t& count, int32_t area, int32_t database,
            std::string_view project);

}  // namespace krv
