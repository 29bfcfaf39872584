#pragma once
// How the walks over an element's members step: along the tree's links with
// each member looked up once (on), or by asking the memory manager for the
// next sibling and then looking the member up, a step at a time as before
// (off), so that tests can run both on the same forms.
namespace krv {

void forms_set_member_walk_in_place(bool on);

}  // namespace krv
