// A real attribute of 250 values: the raw write hands every value to the
// kernel, while the guarded put refuses more than it takes.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_element.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kWideType = name_code("KTSW");
// Creating the master and opening it for writing must use the same number.
constexpr int32_t kWideDbno = 12;

// Starts the kernel on a schema and attribute library of its own and makes a database holding just
// a world element, which carries the wide attribute.
class WideAttribute : public ::testing::Test {
protected:
    void SetUp() override {
        start_kernel(dir, "WIDENER", junk);
        // A fatal assertion inside start_kernel returns from that function alone, so the failure
        // has to be asked for here before going on.
        if (HasFatalFailure()) return;
        int32_t status = -1;
        ATTOPE("/" KRV_WIDE_ATTLIB, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(FHFIND(KRV_WIDE_SCHEMA, "OLD,READ", "READONLY,DB,BL 512", schema)) << FLSTXT();
        ASSERT_TRUE(db_open_template_db(kWideType, schema)) << db_last_error();
        int32_t created = 0;
        ASSERT_TRUE(FHFIND(dir.file("wide.db"), "NEW,SHARED,MODIFY", "DB,BL 512", created)) << FLSTXT();
        ASSERT_TRUE(db_create_master_db(kWideDbno, created, 1, kWideType, 0, {}, 0)) << db_last_error();
        // The token used for creating is given up and the file opened again as an existing one;
        // that second token is what the kernel writes through.
        FHLOSE(created, "KEEP");
        ASSERT_TRUE(FHFIND(dir.file("wide.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master)) << FLSTXT();
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{master};
        ASSERT_TRUE(db_open_write_db(kWideDbno, 0, extracts, tokens, 1)) << db_last_error();
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
        // The new world is the current element, so this takes its reference for the later reads
        // and writes.
        ASSERT_TRUE(db_get_reference(kDbSettingReference, world));
    }
    void TearDown() override {
        db_clear_error();
        // The kernel is finished before the files under it are closed. A token still 0 was not
        // opened, as after a failed set-up, and is passed over.
        DFINIS();
        for (int32_t* token : {&master, &schema}) {
            if (*token != 0) FHLOSE(*token, "KEEP");
        }
        FHLOSE(junk, "DELETE");
        ATADEL();
        ATNDEL();
    }

    std::vector<float> stored() const {
        std::vector<float> values(300);
        // The count goes in as the room available and comes back as the number of values read; 300
        // leaves room beyond the 250 expected.
        int32_t count = static_cast<int32_t>(values.size());
        EXPECT_TRUE(db_go_to_element(world) && db_get_real_array(name_code("WIDE"), values, count));
        values.resize(static_cast<std::size_t>(count));
        return values;
    }

    TempDir dir;
    int32_t junk = 0;
    int32_t schema = 0;
    int32_t master = 0;
    std::array<int32_t, 2> world{};
};

TEST_F(WideAttribute, RawWritesHandOverEveryValue) {
    const DB_Attribute* wide = nullptr;
    ASSERT_TRUE(DB_Attribute::findAttribute(std::string("WIDE"), wide));
    DB_Element element{DB_Ref(world[0], world[1])};
    std::vector<double> values(250);
    // The values 1 to 250 differ from one another, so a lost or misplaced one shows, and they are
    // exact as floats.
    std::iota(values.begin(), values.end(), 1.0);

    const std::vector<float> before = stored();
    // 250 reals exceed the guarded limit of 200, hence message 380. The raw route below takes the
    // same vector whole.
    EXPECT_FALSE(element->putAtt(*wide, values));
    EXPECT_EQ(DB_ElementActual::returnError().MessageNumber(), 380);
    EXPECT_EQ(stored(), before) << "nothing written";

    ASSERT_TRUE(element->mrbPutAtt(*wide, values)) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(stored(), std::vector<float>(values.begin(), values.end()));
}

}  // namespace
}  // namespace krv::testing
