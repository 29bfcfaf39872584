#pragma once
// A project ABC whose area ABC000 is the test's folder: the kernel started
// with the message file, the build's attribute data file and every schema
// open, so that the administration databases can be made, opened and saved
// there. Each test makes its own database objects and deletes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "support/temp_dir.h"

class DB_DB;

namespace krv::testing {

class ProjectArea : public ::testing::Test {
protected:
    // The user name the kernel records on every session.
    static constexpr std::string_view kUser = "WORKER";

    void SetUp() override;
    void TearDown() override;

    // In a child process: the kernel started afresh as another process's
    // would be, with a work file of its own (the parent's stays its own).
    void restart_in_child(int child_number);

    // The path of the database's file in the area.
    std::string file_of(const DB_DB& database) const;
    // The file's bytes; empty when it is missing.
    std::string bytes_of(const std::string& path) const;

    // Makes an element of type WORL named name ("/*" for the world) in the
    // database, which must be open for writing; the kernel's current element
    // is the new one.
    static DB_Element make_world(const DB_DB& database, std::string_view name);
    // Puts the text into DESC of the element; false when the kernel refuses.
    static bool describe(const DB_Element& element, std::string_view text);
    static std::string description_of(const DB_Element& element);

    // The kernel's current element's reference words.
    static std::vector<int32_t> kernel_current();

    TempDir dir;

private:
    void start(const std::string& work_file);
    void finish();

    int32_t junk_ = 0;
    std::string saved_muvoexe_;
    bool had_muvoexe_ = false;
};

}  // namespace krv::testing
