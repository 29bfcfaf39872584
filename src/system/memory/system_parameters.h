#pragma once
// The system parameters, each asked for by the name code of its keyword.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// The keywords of the system parameters.
namespace system_parameter {
inline constexpr int32_t kPageSize = name_code("PAGSIZ");       // 512: pages of the paged lookup tables
inline constexpr int32_t kLargestInteger = name_code("MAXI");   // 2147483647
inline constexpr int32_t kSmallestBuffer = name_code("MINBUF"); // 32000 words
inline constexpr int32_t kLargestBuffer = name_code("MAXBUF");  // 51200000 words
inline constexpr int32_t kLargestExponent = name_code("MAXE");  // 38: of a decimal real
// The seven switches, 1 each.
inline constexpr int32_t kSwitches[] = {name_code("SWITA"), name_code("SWITB"), name_code("SWITC"),
                                        name_code("SWITD"), name_code("SWITE"), name_code("SWITF"),
                                        name_code("SWITG")};
}  // namespace system_parameter

// The value of the system parameter with that name code. Any other code writes
// "Error in routine IPARAM, trying to access %" and the code's keyword on the
// terminal and gives 0.
void IPARAM(int32_t code, int32_t& value);

}  // namespace krv
