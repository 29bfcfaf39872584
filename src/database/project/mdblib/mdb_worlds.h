#pragma once
// Going to the world of a database of the MDB. Each leaves the world current,
// or the kernel's error set when it cannot be reached.
// Implemented in pending.cpp.
namespace krv {

// The world "/*" of the current database.
void GCWORL();
// The world "/*" of the MDB's databases.
void GEWORL();

}  // namespace krv
