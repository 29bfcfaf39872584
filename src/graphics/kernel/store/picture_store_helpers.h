#pragma once
// The picture-store helpers of the kernel's second half that the store's
// handlers call: the check of a picture file's identification, the upgrade
// of elements read from an older layout, and the matching of a structural
// entity.
// Implemented in picture_file_checks.cpp, picture_file_upgrade.cpp, picture_picking.cpp.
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
// "Match structural entity": the search of one picture for the next
// element, group or primitive that its twelve-word block asks for
// (picture; start element; level budget; the current element, group and
// record to go on after; group filter; primitive-type filter; pick flag;
// name length, its first word in the segment's user data and the element
// holding the name), the pick input x, y and aperture in reals 1 to 3.
// Words 3 to 6 answer (the level reached, and the element, group and
// record found, zeros when none); reals 4 to 9 the transform in force at
// the hit, 10 to 12 the hit point and its fraction, as far as reals holds.
bool GKPKWK(std::span<int32_t> block, std::span<float> reals);

}  // namespace krv
