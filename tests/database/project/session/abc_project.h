#pragma once
// The sample project ABC built by mkproject from data/sample/ABC (or a
// variant's folder) into a fresh
// temporary folder (the user SYSTEM with kPassword, the MDB /DESIGN of the
// model database abc001), and beside it the project XYZ from this folder's
// project_data/XYZ, with the same password. The kernel is started as the
// module starts it and a session of module 78 is begun, but no project is
// open: the test opens it. Tear-down finishes whatever the project object
// holds and gives the environment back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/project/support/project_start.h"
#include "support/temp_dir.h"

namespace krv::testing {

class AbcProject : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "Sample-Pa55word!";
    static constexpr int32_t kModule = 78;

    void SetUp() override;
    void TearDown() override;

    // Builds a project of that code from a data folder into the temporary
    // folder under the name, its area variables left pointing at it.
    void build(const std::string& data_folder, const std::string& name, const std::string& code);

    std::string project(const std::string& name) const { return dir.file(name); }

    TempDir dir;
    // Where ABC is built from: a fixture of a variant sets its own folder
    // before SetUp.
    std::string abc_data_ = KRV_SAMPLE_DATA_DIR;

private:
    void keep_variable(const char* name);

    ProjectKernel kernel_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace krv::testing
