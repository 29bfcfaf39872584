#pragma once
// The headings of a file's parts, messages of the file module, shared by the
// queries of a named file and of an open text file.
#include <cstdint>

namespace krv {

inline constexpr int32_t kFileHeadingModule = 41;
inline constexpr int32_t kFileNameHeading = 329;
inline constexpr int32_t kFileFullNameHeading = 338;
inline constexpr int32_t kFileSizeHeading = 339;
inline constexpr int32_t kFileChangedHeading = 342;
inline constexpr int32_t kFileOwnerHeading = 343;

}  // namespace krv
