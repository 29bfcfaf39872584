#pragma once
// Reading the source of the canvas driver's built-in device attribute tables
// into their records, and writing those as a C++ table for the driver.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace krv_tools {

struct DeviceTableError {
    int32_t line = 0;
    std::string text;
};

// The six record lists in the driver's order: line pictures, line patterns,
// pixel patterns (the single word 0), hatches, glyphs, boxing rules. Each
// record begins with its length; line-picture reals are held as their bits.
struct DeviceTablesSource {
    std::vector<std::vector<int32_t>> lists = std::vector<std::vector<int32_t>>(6);
    std::vector<DeviceTableError> errors;
};

DeviceTablesSource read_device_tables(std::istream& in);

// The C++ source that defines built_in_device_table (graphics/kernel/driver).
std::string device_tables_cpp(const DeviceTablesSource& source);

}  // namespace krv_tools
