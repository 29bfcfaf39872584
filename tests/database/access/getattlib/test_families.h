#pragma once
// Two families of pseudo-attribute routines for the tests, registered for the
// build's database types 1 (KORV) and 2 (CATA), and what they last saw.
//   KORV integers: TWOFAM 201; FIRSTN found false with status 0; BOTH
//     11; NOTYPE 5; any other 201.
//   CATA integers: TWOFAM 77; FIRSTN 99.
//   KORV reals: PARAM 0.5, 1.5, ...; LONGPA 1, 2, ... 150 (in a room of 150
//     or more); texts: PSTEXT as long as the room it is
//     given allows plus one character (so 154); positions: PSPOS (1, 2, 3);
//     words: PSWORD -FLNM; identified elements: MEMLST the owner's members
//     from the list given; references: OWNLST the element's owner.
#include <cstddef>
#include <cstdint>

namespace krv::testing {

// The rooms the families were last given, per slot.
struct FamilyRooms {
    std::size_t integers = 0;
    std::size_t reals = 0;
    std::size_t text = 0;
    std::size_t references = 0;
};
FamilyRooms& family_rooms();

// Registers both families (all their slots): the status of the last STDPLU.
int32_t register_test_families();
// Registers, for KORV's integer slot, a routine that answers TWOFAM with 1234.
int32_t register_second_korv_integers();

}  // namespace krv::testing
