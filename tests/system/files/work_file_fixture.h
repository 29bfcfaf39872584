#pragma once
// A fresh file layer and temporary directory that is also the work directory
// (MUVOWK), the file-type table filled and a known process-unique text.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "system/files/file_types.h"
#include "system/files/unique_text.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "file_layer_fixture.h"

namespace krv::testing {

class WorkFileTest : public FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        ::setenv("MUVOWK", dir.path().c_str(), 1);
        ::setenv("SYUNIQ", "pq7", 1);
        FITINI();
        std::array<char, 50> text{};
        SYUNQT(text);
        unique = trim_right(view_of(text));
        ProcessUniqueText& record = process_unique_text();
        put_padded(record.text, unique);
        record.length = static_cast<int32_t>(unique.size());
    }
    void TearDown() override {
        FileLayerTest::TearDown();
        ::unsetenv("MUVOWK");
        ::unsetenv("SYUNIQ");
    }

    // The path of a work file in the directory: the name the file layer gives it.
    std::string work_path(std::string_view base) const { return path(std::string(base) + unique); }

    std::string unique;  // this process's unique text: "pq7", "-" and the node
};

}  // namespace krv::testing
