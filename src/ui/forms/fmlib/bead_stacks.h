#pragma once
// Bead stacks: an element whose word 1 counts the beads and whose words from
// 2 on hold them, the top bead first. A bead is a run of words whose first
// word is the bead's own length (itself included). Strings 1 to 3 are
// "STACK", the stack's name ("unnamed" when empty) and the stack's format.
// Implemented in bead_stacks.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Makes the element an empty stack named by the first length characters.
void FZSINI(int32_t stack, int32_t length, std::string_view name);
// Pushes the bead. A bead whose length word is below 1 or runs past the
// caller's array is not pushed.
void FZSPUS(int32_t stack, std::span<const int32_t> bead);
// Removes the top bead; on an empty stack two lines are written instead.
void FZSPOP(int32_t stack);
// Copies the top bead into bead, at most capacity words (and no more than it
// holds); on an empty stack bead[0] := 1, an empty bead.
void FZSTOP(int32_t stack, int32_t capacity, std::span<int32_t> bead);
// Replaces the top bead by a bead of any length; pushes it on an empty stack.
void FZSREP(int32_t stack, std::span<const int32_t> bead);

// The number of beads on the stack.
int32_t forms_stack_depth(int32_t stack);

}  // namespace krv
