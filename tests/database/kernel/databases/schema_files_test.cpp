// The schema files that the build compiles, opened as the kernel's templates
// and used to make and open databases.
#include <gtest/gtest.h>

#include "database/dictionary/database_types.h"
#include "database/kernel/interface/value_files.h"
#include "kernel_files.h"

namespace krv::testing {
namespace {

using SchemaFiles = KernelFiles;

// Takes each type in the table through the whole path: open its compiled schema as a template,
// make a master from it, then open that master. Nothing is removed between types, so the databases
// stay open together and their numbers must differ.
TEST_F(SchemaFiles, EveryTypeOpensAndMakesADatabaseThatOpens) {
    for (const DatabaseType& type : database_type_table) {
        const std::string schema = std::string(KRV_SCHEMA_DIR) + "/" + std::string(type.file) + ".dat";
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(schema, "OLD,READ", "DB,BL 512", token)) << schema << " " << FLSTXT();
        ASSERT_TRUE(db_open_template_db(type.code, token)) << type.word << " " << db_last_error() << " "
                                                            << db_error_detail();
        int32_t version = 0;
        // The version is checked twice against the table: here as the file's header gives it, and
        // below as the kernel's loaded template holds it.
        ASSERT_TRUE(db_get_template_header_info(token, kDbSubversionItem, version));
        EXPECT_EQ(version, type.version) << type.word;
        EXPECT_EQ(db2_find_template(type.code)->version, type.version) << type.word;

        const std::string name = std::string(type.file) + ".db";
        int32_t file = create(name);
        ASSERT_TRUE(db_create_master_db(type.number, file, 1, type.code, 0, {}, 0)) << db_last_error();
        // The new file is closed and opened again under a new token, so the open starts from the
        // finished file.
        close(file);
        const std::array<int32_t, 1> tokens{open(name)};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db2_open_db(type.number, 0, tokens, extracts, 1, 0, 0)) << db_last_error();
        EXPECT_EQ(db2_find_current_block(type.number)->template_type, type.code);
    }
}

}  // namespace
}  // namespace krv::testing
