#pragma once
// The bytes of a template file of no element types (type, version 3), most
// significant byte first, for targets and benchmarks that need a database but
// no definitions.
#include <array>
#include <cstdint>
#include <string>

#include "database/kernel/pages/page_layout.h"

namespace krv::fuzzing {

inline std::string empty_schema_bytes(int32_t type) {
    std::array<int32_t, 1024> schema{};
    schema[0] = kDbTemplateHeaderKind;
    schema[2] = type;
    schema[3] = schema[4] = 3;
    schema[7] = 2;
    std::string bytes;
    for (const int32_t word : schema) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(word) >> shift) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace krv::fuzzing
