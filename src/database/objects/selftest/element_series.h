#pragma once
// What the two element self-test series (runDBElementTests through element
// handles, runDBClientElementTests through client handles, self_tests.h)
// share: the set-up that first makes the fixture elements a run needs and
// finds missing, and the print of one iteration.
// Implemented in element_series.cpp and element_reading_tests.cpp.
#include <string_view>

class DB_Iterator;
class DB_ClientIterator;

namespace krv {

void prepareTestElements();

// Runs the iterator from first to its end, printing the full names under the
// title.
void printIteration(DB_Iterator& iterator, std::string_view title);
void printIteration(DB_ClientIterator& iterator, std::string_view title);

}  // namespace krv
