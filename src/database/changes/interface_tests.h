#pragma once
// The self test of the database object layer's interface: the attribute
// definitions' and the element types' own tests between an opening and a
// closing line on the standard output.
// Implemented in dbcopylib/interface_tests.cpp.

namespace krv {

void database_interface_tests();

}  // namespace krv
