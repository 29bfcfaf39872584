// The series not built yet: they print nothing.
#include "database/objects/selftest/self_tests.h"

namespace krv {

void runDBElementTests() {}
void runDBClientElementTests() {}
void runDBMDBTests() {}
void runDBTableTests() {}

}  // namespace krv
