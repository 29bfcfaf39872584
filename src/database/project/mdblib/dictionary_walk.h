#pragma once
// What the dictionary's user-defined attributes need of the MDB to read its
// dictionary databases, installed before they are read.
// Implemented in dictionary_walk.cpp.

namespace krv {

void install_dictionary_walk();

}  // namespace krv
