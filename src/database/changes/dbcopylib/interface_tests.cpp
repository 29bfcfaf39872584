/*
 * Runs the attribute definition tests and then the element type tests, between two console lines
 * that mark start and finish.
 */
#include "database/changes/interface_tests.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "runtime/console/console.h"

namespace krv {

void database_interface_tests() {
    console_output_line("Beginning DBLayer C++ interface tests");
    ATATST();
    dbNounTests();
    console_output_line("Finished DBLayer C++ interface tests");
}

}  // namespace krv
