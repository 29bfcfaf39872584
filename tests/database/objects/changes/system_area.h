#pragma once
// A system database made in the project area with its world, left open for
// writing; the test's sessions are saved on it. Closed without saving when
// the test ends, which must leave it at its current session.
#include <gtest/gtest.h>

#include <memory>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "project_area.h"

namespace krv::testing {

class SystemArea : public ProjectArea {
protected:
    void SetUp() override {
        ProjectArea::SetUp();
        system = std::make_unique<DB_DBSystem>();
        ASSERT_TRUE(system->create());
        world = make_world(*system, "/*");
    }

    void TearDown() override {
        if (system) {
            EXPECT_FALSE(system->isSwitched());
            system->quitWork();
            system->close();
            system.reset();
        }
        ProjectArea::TearDown();
    }

    std::unique_ptr<DB_DBSystem> system;
    DB_Element world;
};

}  // namespace krv::testing
