#pragma once
// The drawing walk's short ways, each of which finds what the long way
// finds: a member's place in its branch's list looked up rather than
// searched for. Tests alone switch them off, to run one walk both ways and
// compare what it writes.
namespace krv {

void iso_set_walk_shortcuts(bool on);
bool iso_walk_shortcuts_on();

}  // namespace krv
