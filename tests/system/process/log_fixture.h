#pragma once
// The log, exit and banner records back at their start, the log variables
// unset, a fresh file layer and temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/faults.h"
#include "support/temp_dir.h"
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

    // The lines of a file written through file tokens (carriage return and new line).
    static std::vector<std::string> lines_of(const std::string& file) {
        std::vector<std::string> lines;
        const std::string content = read_whole_file(file);
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            std::string line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            start = end + 1;
        }
        return lines;
    }

    std::string log_file() const { return dir.file("muvo.log"); }
    void log_to_file() const { ::setenv("MUVOLOG", log_file().c_str(), 1); }

    TempDir dir;
};

}  // namespace krv::testing
