#pragma once
// The text form of isometric transfer records: one record of 14 words as a
// line of up to 132 characters in the layout of a drawing-program version.
// Implemented in pending.cpp until the text transfer file is built.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kTransferRecordWords = 14;
inline constexpr std::string_view kCurrentTransferVersion = "11.3";

// The record as a line of the version's layout; false when it cannot be
// formatted. Words 10 and 12 of a general record that are 0 become four
// blanks in the record given.
bool TRFLIN(std::span<int32_t, kTransferRecordWords> record, std::string_view version, std::string& line);

}  // namespace krv
