#pragma once
// The query of the text files a macro holds open.
// Implemented in queryact/text_file_queries.cpp.
#include <cstdint>

namespace krv {

// 1 every open file; 2 to 10 one part of the file whose area the integer
// token names: 2 its name and mode, 3 name, 4 mode, 5 full name, 6 name in
// the program's form, 7 size, 8 date and time of change, 9 owner, 10 the
// lock. Other steps do nothing.
void QTXFI(int32_t& step);

}  // namespace krv
