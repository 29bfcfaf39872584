/*
 * Checks how project variables are gathered from the environment by PRJENV, handed out one a call
 * by PRJNXT and started over by PRJRST. Each test runs in a child, so its changes to the
 * environment end with it.
 */
#include "runtime/console/project_variables.h"

#include "platform/os/environment.h"
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Shows the full blank-padded field and the length together: "XYZ000  /6", or eight blanks and
// "/0" when none is left.
std::string next() {
    char name[8];
    int32_t length = -1;
    krv::PRJNXT(name, length);
    return std::string(name, 8) + "/" + std::to_string(length);
}

// Project variables already in the environment would mix with the test's own.
void clear_project_variables() {
    for (const std::string& entry : os::environment_entries()) {
        // The size check keeps position 3 inside the entry. The whole entry is compared, so
        // "AB=000" matches too and AB is removed.
        if (entry.size() >= 6 && entry.compare(3, 3, "000") == 0) {
            os::unset_environment(entry.substr(0, entry.find('=')));
        }
    }
}

TEST(ProjectVariables, LastFoundFirstAndRestart) {
    int status = krv::testing::run_in_child([] {
        clear_project_variables();
        os::set_environment("ABC000", "/projects/abc");
        os::set_environment("NOT001", "x");
        os::set_environment("AB", "000");  // "AB=000" is no name of the form ABC000
        os::set_environment("XYZ000", "/projects/xyz");
        krv::PRJENV();
        std::string seen;
        for (int i = 0; i < 4; ++i) seen += next();
        if (seen != "XYZ000  /6ABC000  /6        /0        /0") return 1;
        krv::PRJRST();
        if (next() != "XYZ000  /6") return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(ProjectVariables, NoneFoundAndRoomFor202) {
    int status = krv::testing::run_in_child([] {
        clear_project_variables();
        krv::PRJENV();
        if (next() != "        /0") return 1;
        for (int i = 0; i < 250; ++i) {
            char name[8];
            // Gives 250 different names, more than the room: 0 makes AAQ000, 27 makes BBQ000. Six
            // characters and the zero fit the 8 bytes.
            std::snprintf(name, sizeof name, "%c%c%c000", 'A' + i / 26 % 26, 'A' + i % 26, 'Q');
            os::set_environment(name, "/p");
        }
        krv::PRJENV();
        int count = 0;
        while (next().ends_with("/6")) ++count;
        return count == krv::kProjectVariableRoom ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
