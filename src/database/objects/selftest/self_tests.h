#pragma once
// The object layer's built-in self tests. Each series prints what every
// operation returned to the stream "DEBUGSTREAM", for a person (or a test)
// to compare with the lines expected on the self-test project; a line of its
// own marks each result that differs from the expected one. The series
// change the database only where they say so, and run only on the
// self-test project.
// runDBElementTests and runDBClientElementTests are implemented in the
// element series' files, runDBMDBTests in mdb_tests.cpp, runDBTableTests in
// table_tests.cpp, the project test in self_test_project.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The code of the project whose data the series expect.
inline constexpr std::string_view kSelfTestProject = "CTB";
// The number of its model database, CTBATEST/KORV.
inline constexpr int32_t kSelfTestDatabase = 7560;
// Whether the open project is the self-test project.
bool in_self_test_project();

// The element series through element handles, and through client handles.
void runDBElementTests();
void runDBClientElementTests();
// The MDB and database series; it saves work.
void runDBMDBTests();
// The walks of the name, reference and integer tables of database 7560 and
// of the reference translation table, which it leaves empty.
void runDBTableTests();

}  // namespace krv
