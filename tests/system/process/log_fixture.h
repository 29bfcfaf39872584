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

namespace krv::testing {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        for (const char* name : {"MUVOLOG", "MUVOLOGOPT", "SYUNIQ", "QQQMAC"}) ::unsetenv(name);
        log_record() = LogRecord{};
        banner_record() = BannerRecord{};
        project_id() = ProjectIdRecord{};
        os::clear_faults();
        fh_configure();
    }

    std::string log_file() const { return dir.file("muvo.log"); }
    void log_to_file() const { ::setenv("MUVOLOG", log_file().c_str(), 1); }

    TempDir dir;
};

}  // namespace krv::testing
