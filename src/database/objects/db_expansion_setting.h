#pragma once
// How DB_Utils::expandList gathers the values: into one array sorted once
// (on), or into an ordered set a value at a time as before (off), so that
// tests can run both on the same lists.
void db_set_sorted_expansion(bool on);
