#pragma once
// The drawing extraction's short ways, each of which does what the long way
// does: a member's place in its branch's list looked up rather than
// searched for, the transfer file written in large pieces rather than
// block by block. Tests alone switch them off, to run one piece of work
// both ways and compare what it writes.
namespace krv {

void iso_set_shortcuts(bool on);
bool iso_shortcuts_on();

}  // namespace krv
