#pragma once
// The file layer's last status as the routine layer's file error number.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

// What FLERRN keeps for the file error message: the caller's three values and
// the file name, one character per word.
struct FileErrorRecord {
    std::array<int32_t, 3> values{};
    std::array<int32_t, 256> name{};
    int32_t name_length = 0;
};
FileErrorRecord& file_error_record();

// The file error number of a file-layer status code: 0 for AOK, a positive
// number for the common failures, minus the status's ordinal for the others,
// -100 for codes outside the map.
int32_t file_error_number(std::string_view code);

// Maps the file layer's last status, keeping the name (one blank when there is
// none) and the three values for the message.
int32_t FLERRN(std::string_view file_name, int32_t value1, int32_t value2, int32_t value3);

}  // namespace krv
