/*
 * Prints the last element error into a local buffer and returns a string copied from it.
 */
#include "model/elements/wrappers/wrapper_errors.h"

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {

std::string wrapper_error_text() {
    QU_Buffer buffer(false);
    DB_ElementActual::returnError().Output(buffer);
    return buffer.c_str();
}

}  // namespace krv
