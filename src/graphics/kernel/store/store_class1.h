#pragma once
// The functions of class 1 beyond the pictures themselves: the queries and
// the picture files.
// Implemented in store_queries.cpp, picture_file_writer.cpp, picture_file_reader.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Functions 18 to 27 and 29.
void store_query(int32_t function, std::span<int32_t> ints, std::span<float> reals);
// "Save pictures" (6).
void save_pictures(std::span<int32_t> ints);
// Functions 7 to 11.
void read_picture_file(int32_t function, std::span<int32_t> ints, std::span<float> reals);

}  // namespace krv
