#pragma once
// The connection work file, opened by the module start (CONINI): deferred
// changes of structural references are appended to it as records of 32-bit
// words through its write buffer. The file is written, never read here.
// Implemented in connection_file.cpp.
#include <cstdint>

namespace krv {

struct ConnectionFileRecord {
    int32_t token = 0;  // the file token; 0 while the file is not open
};
ConnectionFileRecord& connection_file();

}  // namespace krv
