#pragma once
// The action of DBSELFTEST: one self-test series per step.
// Implemented in self_test_command.cpp.
#include <cstdint>

namespace krv {

// Step 2 the attribute dictionary's test, 3 the element types', 4 the MDB
// series, 5 the table tests, 6 the client element series, any other step
// the element series. Refused outside the self-test project.
void DBLYTS(int32_t& step);

}  // namespace krv
