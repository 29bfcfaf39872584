#pragma once
// The actions of the command graphs that name elements, each called with the
// step of its graph. The phrase actions compile into the identification list
// and keep their failures for the command's own action; MOVE, NOUN step 2,
// STSTR and a step a graph does not have print at once and abandon.
// Implemented in identifier_phrases.cpp and identification_commands.cpp.
#include <cstdint>

namespace krv {

// The identifier's start (1) and end (2), its type (3), attribute (4) and the
// graph's own steps: MOVID 5 "of"; GID 5 "of", 6 the null reference; STID 5
// a count, 6 "of". MOVID refuses the null reference and makes a kind 1
// identifier; GID and STID allow it and make kind 2.
void MOVID(int32_t& step);
void GID(int32_t& step);
void STID(int32_t& step);
// 1 a reference, 2 a name.
void ID(int32_t& step);
// 1 to 4 LAST, FIRST, PREV, NEXT; 5 a count; 6 MEMBER.
void NEXT(int32_t& step);
// 1 TAIL, 2 HEAD, 3 a type, 4 the connection reference, 5 END, 6 leave,
// 7 arrive.
void NEXID(int32_t& step);
// 1 the current element, 2 the previous one, 3 and 4 the last p-point result.
void OTHID(int32_t& step);
// 1 the implied tube.
void TUBID(int32_t& step);
// The nearest-element form: 2 to 4 its types, 5 to 7 and 9 its expressions
// and direction, 10 its start, 11 to 16 the compass directions, 8 its end.
void NEARID(int32_t& step);
// 1 and 2 the line variant off and on, 3 the line name.
void LNID(int32_t& step);
// 1 the current word, 2 the element type last read, as the stored type.
void NOUN(int32_t& step);
// The text "*" stands for in names: 1 the name token, 2 the current
// element's name, 3 "*" itself.
void STSTR(int32_t& step);
// The name echo on (1) or off (any other step).
void CNTRL(int32_t& step);
// Navigation backward (2) or forward (any other step).
void BACKWD(int32_t& step);
// 1 makes the identified element current, 2 returns to the previous one.
void MOVE(int32_t& step);

}  // namespace krv
