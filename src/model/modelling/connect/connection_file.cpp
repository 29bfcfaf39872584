/*
 * Holds the one connection file record, created on first use and shared by its callers.
 */
#include "model/modelling/connect/connection_file.h"

namespace krv {

ConnectionFileRecord& connection_file() {
    static ConnectionFileRecord record;
    return record;
}

}  // namespace krv
