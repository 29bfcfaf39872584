#pragma once
// The element layer's two built-in self-test series, run on the self-test
// project: one through element handles (DB_Element), one through client
// handles (DB_ClientElePtr). Each prints what every operation returned to the
// debug stream, and a line of its own wherever a result is not the expected
// one; nothing is thrown or returned. Both first make the fixture elements
// that a run needs and finds missing.
#include <string_view>

class DB_Iterator;
class DB_ClientIterator;

namespace krv {

void runDBElementTests();
void runDBClientElementTests();
void prepareTestElements();

// Runs the iterator from first to its end, printing the full names under the
// title.
void printIteration(DB_Iterator& iterator, std::string_view title);
void printIteration(DB_ClientIterator& iterator, std::string_view title);

}  // namespace krv
