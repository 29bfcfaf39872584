// The series not built yet: they print nothing.
#include "database/objects/selftest/self_tests.h"

namespace krv {

void runDBMDBTests() {}
void runDBTableTests() {}

}  // namespace krv
