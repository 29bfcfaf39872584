#pragma once
// A project ABC built by the real mkproject in the test's folder from the
// bundled sample, with content files of the test's own in place of some of
// the sample's, and opened as the project opens it: the kernel started, the
// system and comms databases open for reading, the macro database's object
// made and left closed. The terminal's lines are collected.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "runtime/output/streams_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {

class AdminProject : public OutputTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and opens the project; content maps a content file's name to
    // the text that replaces the sample's.
    void open_project(const std::map<std::string, std::string>& content);

    // The element of the stored name in the database; null when none.
    static DB_Element named(int32_t database, const std::string& name);
    static std::array<int32_t, 2> words_of(const DB_Element& element);
    // The open mode through the bridge, and the kernel's current database.
    static std::string mode_of(int32_t number);
    static int32_t current_database();

    RegisteredCollector screen;
    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> comms_;
    std::unique_ptr<DB_DB> misc_;

private:
    void close_project();

    ProjectKernel kernel_;
};

}  // namespace krv::testing
