#pragma once
// The text transfer file: binary transfer records as lines of up to 132
// characters in the layout of a drawing-program version, the version read
// from the data's banner, the export of a binary transfer file as text, the
// import of a text transfer file of any known version into the current one,
// and the cut-list names a text transfer file carries.
// Implemented in line_layouts.cpp, transfer_versions.cpp and
// transfer_conversion.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kTransferRecordWords = 14;
inline constexpr std::size_t kTransferLineChars = 132;
inline constexpr std::string_view kCurrentTransferVersion = "11.3";
inline constexpr int32_t kCurrentTransferCode = 113;
inline constexpr int32_t kTransferHeaderRecords = 10;
inline constexpr int32_t kTransferEndType = 999;
inline constexpr int32_t kTransferBannerType = -5;
inline constexpr int32_t kTransferContinuationType = -1;

using TransferRecord = std::array<int32_t, kTransferRecordWords>;

// Codes of the conversions, reported by the production step as 480 + code.
namespace transfer_code {
enum : int32_t { ok = 0, binary_read = 1, line_write = 2, format = 3, binary_write = 4, line_read = 5, text_end = 6 };
}

// The import code of a version: 102 for "10.2", "12.1" and any unknown one.
int32_t transfer_version_code(std::string_view version);
// Whether the version lays its lines out the old way ("10.2", "10.3").
bool old_transfer_layout(std::string_view version);
// The version a banner text names.
std::string version_of_banner(std::string_view banner);

// The record as a line of the version's layout; false for a version that
// is not known. Words 10 and 12 of a general record that are 0 become four
// blanks in the record given.
bool TRFLIN(std::span<int32_t, kTransferRecordWords> record, std::string_view version, std::string& line);
// A header record as its line: 14 fields of 8 columns.
std::string header_line(std::span<const int32_t, kTransferRecordWords> record);
// The record type of a data line: columns 1 to 4 when column 5 is blank,
// else 1 to 5. False when it is not a number.
bool line_type(std::string_view line, int32_t& type);
// Reads one data line of the type into a record (old layout for "10.2" and
// "10.3"); false when a field is not a number.
bool LINREC(std::string_view line, int32_t type, std::string_view version, TransferRecord& record);
// Reads a header line's 14 fields; false when one is not a number.
bool read_header_line(std::string_view line, TransferRecord& record);

// The version of a binary or a text transfer file, the file switched back to
// reading from its start after.
void TRFVER(int32_t token, std::string& version, int32_t& code);
void TXTVER(int32_t token, std::string& version, int32_t& code);

// Export: the binary file read from its start as text lines.
void TRFTXT(int32_t binary_token, int32_t text_token, int32_t& code);
// Import into the current version; line is the number of the last line read.
void TXTTRF(int32_t binary_token, int32_t text_token, bool echo, int32_t& code, int32_t& line);
// The header words adjusted from source code s to target code t (word k at
// index k - 1).
void TRFHDV(std::span<int32_t, 140> header, int32_t source, int32_t target);
// The message file, cut-list and cut-list format names; found is true when
// the cut-list block was there.
void TXTCUT(int32_t text_token, std::array<std::string, 3>& names, bool& found);

}  // namespace krv
