// The element series not built yet: they print nothing.
#include "database/objects/selftest/self_tests.h"

namespace krv {

void runDBElementTests() {}
void runDBClientElementTests() {}

}  // namespace krv
