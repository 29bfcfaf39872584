#pragma once
// What the project object's source files share.
// Implemented in db_project.cpp.
#include <memory>
#include <string_view>

#include "database/project/files/db_db.h"

namespace krv {

// The file layer's project code from the first three characters of the code
// (blank after a shorter one); an empty code clears it.
void set_project_code(std::string_view code);

// A new administration database object of that kind.
template <class Kind>
std::unique_ptr<DB_DB> make_admin() {
    return std::make_unique<Kind>();
}

}  // namespace krv
