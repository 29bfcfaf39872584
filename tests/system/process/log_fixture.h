#pragma once
// The log, exit and banner records back at their start, the log variables
// unset, a fresh file layer and temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"
#include "system/files/project_id.h"
#include "system/process/banner.h"
#include "system/process/log_file.h"
#include "tests/system/files/files_resets.h"
#include "tests/system/process/process_resets.h"

namespace krv::testing {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        for (const char* name : {"MUVOLOG", "MUVOLOGOPT", "SYUNIQ", "QQQMAC"}) ::unsetenv(name);
        reset_log_record();
        reset_banner_record();
        reset_project_id();
        os::clear_faults();
        fh_configure();
    }

    std::string log_file() const { return dir.file("muvo.log"); }
    void log_to_file() const { ::setenv("MUVOLOG", log_file().c_str(), 1); }

    TempDir dir;
};

}  // namespace krv::testing
