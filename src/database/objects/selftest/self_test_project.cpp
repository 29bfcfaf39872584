/*
 * Compares the open project's name with kSelfTestProject; with no project open the answer is
 * false.
 */
#include "database/objects/selftest/self_tests.h"
#include "database/project/session/db_project.h"

namespace krv {

bool in_self_test_project() {
    const DB_Project* project = DB_Project::instance();
    return project != nullptr && project->getName() == kSelfTestProject;
}

}  // namespace krv
