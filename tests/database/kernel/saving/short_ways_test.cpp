// The kernel's short ways through creation give the file the long ways give:
// one plant, with names, numbers and rows of integer tables inserted out of
// key order, made and saved in frames it overflows, once each way from the
// same new file; the saved files must agree byte for byte but for the date
// of the session saved.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/saving/saving.h"
#include "plant_kernel.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

constexpr int32_t kFewFrames = 60;
constexpr int32_t kRowsTable = name_code("KINT");

class ShortWays : public PlantKernel {
protected:
    // Whether the items are made and named through the calls that check each
    // creation and change first, rather than the layer below them.
    static bool& through_calls() {
        static bool calls = false;
        return calls;
    }
    static bool put_number(int32_t value) {
        if (through_calls()) return db_put_integer(kNumber, value) != 0;
        int32_t count = 1;
        return db4_set_ce_att(kNumber, kDbTypeInteger, std::array<int32_t, 1>{value}, count);
    }
    static bool make_item(const std::string& name, int32_t value) {
        if (!through_calls()) return create_plant_member(name_code("EQUI")) && put_name(name) && put_number(value);
        int32_t characters = static_cast<int32_t>(name.size());
        return db_create_element(kDbDirectionFromEnd, name_code("EQUI")) != 0 &&
               db_put_name_table(kPlantName, name, characters) != 0 && put_number(value);
    }

    // A site of four zones of 150 named, numbered items below the current
    // world, which is current again after; each zone has a table holder whose
    // rows go in out of their keys' order.
    static bool make_site(int32_t s) {
        if (!create_plant_member(name_code("SITE")) || !put_name("S" + std::to_string(s))) return false;
        for (int32_t z = 0; z < 4; ++z) {
            const std::string zone = "S" + std::to_string(s) + "Z" + std::to_string(z);
            if (!create_plant_member(name_code("ZONE")) || !put_name(zone)) return false;
            for (int32_t e = 0; e < 150; ++e) {
                if (!make_item(zone + "E" + std::to_string(e), s * 10000 + z * 100 + e) || !db4_pop_ce_stack()) {
                    return false;
                }
            }
            if (!create_plant_member(name_code("TABQ")) || !put_name(zone + "T")) return false;
            for (const int32_t n : {3, 1, 2}) {
                int32_t two = 2;
                if (!db4_set_ce_table_att(kRowsTable, n, kDbTypeIntegerTable, std::array<int32_t, 2>{s, z * n}, two,
                                          std::array<int32_t, 1>{s + z + n})) {
                    return false;
                }
            }
            if (!db4_pop_ce_stack() || !db4_pop_ce_stack()) return false;
        }
        return db4_pop_ce_stack();
    }

    // Three sites; with undo, a mark is set before the second, which is
    // taken back to the mark before the third is made.
    static bool make_plant_contents(bool undo) {
        if (!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {})) return false;
        const std::array<int32_t, 2> world = db4_current_entry()->reference;
        for (int32_t s = 0; s < 3; ++s) {
            if (undo && s == 1 && !db5_set_mark()) return false;
            if (undo && s == 2 && !db5_move_to_adjacent_mark(kDb5MarkBack)) return false;
            if (!db4_set_ce_from_extref(world, kDb4GoTo) || !make_site(s)) return false;
        }
        return db4_destroy_stacks_for_db(kPlantDbno);
    }

    int make_and_save(const std::string& name, bool shortcuts, bool undo = false, bool calls = false) {
        return run_in_child([&] {
            db_set_kernel_shortcuts(shortcuts);
            through_calls() = calls;
            start_plant_kernel(kFewFrames);
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            FAIL_CHILD_IF(!make_plant_contents(undo), 3);
            FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
            FAIL_CHILD_IF(!db5_close_db(kPlantDbno), 5);
            return 0;
        });
    }

};

TEST_F(ShortWays, SaveTheSameFileAsTheLongWays) {
    start_plant_kernel();
    make_plant("new.db");
    std::filesystem::copy_file(path("new.db"), path("short.db"));
    std::filesystem::copy_file(path("new.db"), path("long.db"));
    ASSERT_EQ(make_and_save("short.db", true), 0) << db_last_error();
    ASSERT_EQ(make_and_save("long.db", false), 0) << db_last_error();
    const PlantWords short_way = undated("short.db");
    // Far beyond the frames: pages were evicted and written in runs.
    EXPECT_GT(short_way.size(), static_cast<std::size_t>(4 * kFewFrames * kPageWords));
    EXPECT_TRUE(short_way == undated("long.db"));
}

// Going back to a mark takes back pages that the short ways had reached:
// the work after it must go where the long ways take it.
TEST_F(ShortWays, SaveTheSameFileAfterAnUndo) {
    start_plant_kernel();
    make_plant("new.db");
    std::filesystem::copy_file(path("new.db"), path("short.db"));
    std::filesystem::copy_file(path("new.db"), path("long.db"));
    ASSERT_EQ(make_and_save("short.db", true, true), 0) << db_last_error();
    ASSERT_EQ(make_and_save("long.db", false, true), 0) << db_last_error();
    EXPECT_TRUE(undated("short.db") == undated("long.db"));
}

// Through the calls, every creation and every change asks first whether the
// database, the owner's list and the element may change.
TEST_F(ShortWays, SaveTheSameFileThroughTheCheckingCalls) {
    start_plant_kernel();
    make_plant("new.db");
    std::filesystem::copy_file(path("new.db"), path("short.db"));
    std::filesystem::copy_file(path("new.db"), path("long.db"));
    ASSERT_EQ(make_and_save("short.db", true, true, true), 0) << db_last_error();
    ASSERT_EQ(make_and_save("long.db", false, true, true), 0) << db_last_error();
    EXPECT_TRUE(undated("short.db") == undated("long.db"));
}

}  // namespace
}  // namespace krv::testing
