#pragma once
// The tube and spool readers the branch weights of the change layer use,
// installed by the module at start-up. Implemented in weight_readers.cpp.

namespace krv {

void install_weight_readers();

}  // namespace krv
