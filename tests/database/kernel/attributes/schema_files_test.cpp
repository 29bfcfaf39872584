// Every element definition and skeleton of the schema files that dictc
// writes, from data/dictionary and from the kernel's fixtures, read through
// the kernel's template blocks equals what the file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "database/kernel/attributes/element_details.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "system/files/file_tokens.h"
#include "template_reader.h"

namespace {

using krv::db_error_detail;
using krv::db_last_error;
using Words = std::vector<int32_t>;

// Reads each schema file twice, through the kernel's template blocks and through TemplateReader,
// and compares the results row by row. The kernel is initialised once, then each file is opened as
// a token and tied to the schema number read from the file itself, which keys the later element
// queries. The tokens stay open until the kernel has finished with its blocks.
std::vector<std::string> schema_files() {
    std::vector<std::string> files;
    for (const char* folder : {KRV_SCHEMA_DIR, KRV_FIXTURE_SCHEMA_DIR}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".dat") files.push_back(entry.path().string());
        }
    }
    return files;
}

TEST(SchemaFiles, EveryDefinitionAndSkeletonReadsBackAsWritten) {
    const std::vector<std::string> files = schema_files();
    // Guards against a wrong or empty folder, with which the loop below would compare nothing and
    // still pass.
    EXPECT_GE(files.size(), 16U);  // 13 database types and 3 fixtures
    krv::db_clear_error();
    ASSERT_TRUE(krv::db2_init(0));
    std::vector<int32_t> tokens;
    int32_t definitions = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const krv::testing::TemplateReader reader(file);
        const int32_t schema = reader.word(1, 2);
        int32_t token = 0;
        ASSERT_TRUE(krv::FHFIND(file, "OLD, READ", "READONLY, DB, BL 512", token)) << krv::FLSTXT();
        tokens.push_back(token);
        ASSERT_TRUE(krv::db2_open_template_db(schema, token))
            << db_last_error() << " " << db_error_detail();
        for (const krv::testing::LookupRow& row : reader.lookup()) {
            SCOPED_TRACE(row.code);
            std::span<const int32_t> first;
            std::span<const int32_t> second;
            // With 0 the definition comes back in first and second stays empty; with 1, below,
            // first holds the element skeleton and second the DA skeleton.
            ASSERT_TRUE(krv::db2_get_element_details(schema, row.code, 0, first, second))
                << db_last_error() << " " << db_error_detail();
            EXPECT_EQ(Words(first.begin(), first.end()), reader.definition(row.code));
            EXPECT_TRUE(second.empty());
            ASSERT_TRUE(krv::db2_get_element_details(schema, row.code, 1, first, second))
                << db_last_error() << " " << db_error_detail();
            EXPECT_EQ(Words(first.begin(), first.end()), reader.element_skeleton(row.code));
            EXPECT_EQ(Words(second.begin(), second.end()), reader.da_skeleton(row.code));
            ++definitions;
        }
    }
    // Files with empty lookups would skip the inner loop unnoticed, so the rows compared are
    // counted too.
    EXPECT_GT(definitions, 100);
    // The kernel goes first, since its template blocks were opened on these tokens.
    krv::db2_finish();
    for (int32_t& token : tokens) krv::FHLOSE(token, "KEEP");
}

}  // namespace
