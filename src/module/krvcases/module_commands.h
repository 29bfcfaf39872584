#pragma once
// The module's own command actions that set one attribute of the current
// element by keyword, fill and empty groups and store group rules; each
// takes the step numbers of its command graph.
// Implemented in module_commands.cpp.
#include <cstdint>

namespace krv {

// 1 to 4 choose a word-array attribute, 98 adds the word token (two at
// most), 99 puts the words.
void SWAAT(int32_t& step);
// 1, 2 and 5 choose a text attribute, 3 puts the name token as its text, 4
// an empty text.
void KRVTAT(int32_t& step);
// 1 to 4 choose a shear angle, 99 puts the angle last read: at most 89
// degrees either way, else (61, 84).
void SHEAR(int32_t& step);
// The obstruction level: 2 puts 2, 3 puts 1, 4 puts 0, other steps the
// integer last read.
void SOBST(int32_t& step);
// The attribute the joint command of the catalogue sets next, by step.
void PTTAT(int32_t& step);
void PTFAT(int32_t& step);
int32_t& pending_joint_attribute();
// 2 refuses with (41, 241); other steps check the permission to change the
// current element's joint attributes.
void SDJA(int32_t& step);
// 1 takes the current group; 2 add, 3 remove; 10 all members, 11 from the
// integer, 12 to the integer (either order); 9 removes them; 13 adds or
// removes the elements of the last selection.
void GROUP(int32_t& step);
// 1 takes the current group rule; 2 puts the last selection, 3 and 4 the
// last expression, 5 clears the second; 6 and 7 start a list closed by 201
// or 202, 8 appends; 9 adds the last selection to the list, 10 clears it.
void GRUL(int32_t& step);

}  // namespace krv
