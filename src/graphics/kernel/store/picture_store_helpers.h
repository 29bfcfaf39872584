#pragma once
// The picture-store helpers of the kernel's second half that the store's
// handlers call: the check of a picture file's identification, the upgrade
// of elements read from an older layout, and the matching of a structural
// entity.
// GKPFHD is implemented in picture_file_checks.cpp; GKPFUP and GKPKWK in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// True when the identification text, without trailing blanks, has 15
// characters, begins with "G", has " PC " as characters 10 to 13 and a
// version (characters 14 and 15) not above "05".
bool GKPFHD(std::string_view text);
// The upgrade of an older layout: element 0 reads the version from the
// identification held in string 1 of the header element and answers whether
// upgrading is on; a segment (working type 60) or directory (62) is widened.
bool GKPFUP(int32_t header_element, int32_t element);
// "Match structural entity" on its twelve-word block; words 3 to 6 answer.
void GKPKWK(std::span<int32_t> block, std::span<float> reals);

}  // namespace krv
