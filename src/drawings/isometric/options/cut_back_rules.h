#pragma once
// The cut-back rules: the rule list and the rule elements it names, deleted
// when the definitions are reset.
// Implemented in pending.cpp until the cut-back rules are built.

namespace krv {

void delete_cut_back_rules();

}  // namespace krv
