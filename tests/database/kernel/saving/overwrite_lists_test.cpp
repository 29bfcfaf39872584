// A members list of an overwrite database that grows by one member a save,
// as a day's records do under their user and location: each save writes as
// many times at the three hundredth member as at the tenth, but for the
// index table's depth, where writing every chunk of the list again made it
// grow with the list; the same saves
// with every chunk written again give the same file; and a save of one more
// member killed at each of its writes and syncs leaves the list before it or
// after it to a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "database/kernel/elements/list_index.h"
#include "database/kernel/saving/saving.h"
#include "plant_kernel.h"
#include "platform/os/faults.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

constexpr int32_t kListSaves = 300;
constexpr int kListSaveKilledStatus = 1000 + SIGKILL;

class OverwriteLists : public PlantKernel {
protected:
    void SetUp() override {
        PlantKernel::SetUp();
        plant_access = kDbAccessOverwrite;
        start_plant_kernel();
        make_plant("new.db");
    }

    // The world, with one site and a zone below it, saved.
    static bool make_zone(PlantRef& world, PlantRef& zone) {
        if (!make_plant_world(world) || !db4_set_ce_from_extref(world, kDb4GoTo) || !db4_move_down(kDbDirectionFromStart, 1, false) ||
            !create_plant_member(name_code("ZONE")) || !db4_get_ce_extref(zone) || !db4_destroy_stacks_for_db(kPlantDbno)) {
            return false;
        }
        return db5_save_work(0, 0, {}, 0);
    }

    // Equipment number n put at the end of the zone, saved.
    static bool add_and_save(const PlantRef& zone, int32_t n) {
        int32_t count = 1;
        const std::array<int32_t, 1> number{n};
        return db4_set_ce_from_extref(zone, kDb4GoTo) && create_plant_member(name_code("EQUI")) &&
               db4_set_ce_att(kNumber, kDbTypeInteger, number, count) && db4_destroy_stacks_for_db(kPlantDbno) &&
               db5_save_work(0, 0, {}, 0);
    }

    // In a child: the saves made in a copy of the new file, one member each,
    // with unchanged chunks kept or written again; the writes of each save
    // go to the file named writes.
    int grow(const std::string& name, bool kept) {
        std::filesystem::copy_file(path("new.db"), path(name));
        return run_in_child([&] {
            db4_set_unchanged_chunks_kept(kept);
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            PlantRef world{};
            PlantRef zone{};
            FAIL_CHILD_IF(!make_zone(world, zone), 3);
            write_file_words(path("refs"), std::vector<int32_t>{world[0], world[1], zone[0], zone[1]});
            std::vector<int32_t> writes;
            for (int32_t n = 0; n < kListSaves; ++n) {
                os::clear_faults();
                FAIL_CHILD_IF(!add_and_save(zone, n), 4);
                writes.push_back(os::completed_calls(os::FaultedCall::write));
            }
            write_file_words(path("writes"), writes);
            FAIL_CHILD_IF(!db5_close_db(kPlantDbno), 5);
            return 0;
        });
    }

    // What a reader of the file sees of the plant, in a child of its own.
    PlantWords plant_of(const std::string& name) {
        const int status = run_in_child([&] {
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(0, name), 2);
            PlantWords seen;
            const std::vector<int32_t> refs = file_words(path("refs"));
            FAIL_CHILD_IF(refs.size() != 4 || !numbered_plant_signature(PlantRef{refs[0], refs[1]}, seen), 3);
            write_file_words(path("seen"), seen);
            return db5_close_db(kPlantDbno) ? 0 : 4;
        });
        return status == 0 ? file_words(path("seen")) : PlantWords{-1, status};
    }
};

TEST_F(OverwriteLists, ASaveOfOneMoreMemberWritesAlikeAtTenAndAtThreeHundredMembers) {
    ASSERT_EQ(grow("kept.db", true), 0);
    const std::vector<int32_t> kept = file_words(path("writes"));
    ASSERT_EQ(grow("rewritten.db", false), 0);
    const std::vector<int32_t> rewritten = file_words(path("writes"));
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kListSaves));
    ASSERT_EQ(rewritten.size(), static_cast<std::size_t>(kListSaves));
    // The writes of a save, over the saves around the tenth member and the
    // three hundredth: a new chunk's save now and then writes one more, and
    // the index table of three hundred elements is a level deeper, which
    // the journal writes twice. Every chunk written again took some eighty.
    const auto most = [](const std::vector<int32_t>& writes, int32_t from) {
        return *std::max_element(writes.begin() + from, writes.begin() + from + 16);
    };
    EXPECT_LE(most(kept, kListSaves - 16), most(kept, 10) + 4) << "writes grew with the list: " << ::testing::PrintToString(kept);
    EXPECT_GT(most(rewritten, kListSaves - 16), 4 * most(rewritten, 10))
        << "the old way no longer shows the growth: " << ::testing::PrintToString(rewritten);
    EXPECT_TRUE(undated("kept.db") == undated("rewritten.db"));
    const PlantWords plant = plant_of("kept.db");
    EXPECT_EQ(plant, plant_of("rewritten.db"));
    // World, site, zone and the equipment with their numbers.
    EXPECT_EQ(plant.size(), static_cast<std::size_t>(3 * 4 + kListSaves * 5));
}

TEST_F(OverwriteLists, AReaderFindsTheListBeforeOrAfterASaveKilledAtAnyWriteOrSync) {
    ASSERT_EQ(grow("grown.db", true), 0);
    const std::vector<int32_t> refs = file_words(path("refs"));
    ASSERT_EQ(refs.size(), 4u);
    const PlantRef zone{refs[2], refs[3]};
    // The list before the save, then after one more member, saved through.
    const auto save_one_more = [&](const std::string& name, os::FaultedCall kind, int nth) {
        std::filesystem::copy_file(path("grown.db"), path(name), std::filesystem::copy_options::overwrite_existing);
        return run_in_child([&] {
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            os::clear_faults();
            if (nth > 0) os::inject_kill_after(kind, nth);
            FAIL_CHILD_IF(!add_and_save(zone, kListSaves), 3);
            const std::vector<int32_t> calls{os::completed_calls(os::FaultedCall::write),
                                             os::completed_calls(os::FaultedCall::sync)};
            write_file_words(path("calls"), calls);
            return db5_close_db(kPlantDbno) ? 0 : 4;
        });
    };
    const PlantWords before = plant_of("grown.db");
    ASSERT_EQ(save_one_more("complete.db", os::FaultedCall::write, 0), 0);
    const std::vector<int32_t> calls = file_words(path("calls"));
    ASSERT_EQ(calls.size(), 2u);
    const PlantWords after = plant_of("complete.db");
    ASSERT_EQ(after.size(), before.size() + 5);
    std::array<int, 2> states{};
    for (const os::FaultedCall kind : {os::FaultedCall::write, os::FaultedCall::sync}) {
        const int32_t count = calls[kind == os::FaultedCall::write ? 0 : 1];
        for (int nth = 1; nth <= count; ++nth) {
            SCOPED_TRACE((kind == os::FaultedCall::write ? "write " : "sync ") + std::to_string(nth));
            const int status = save_one_more("killed.db", kind, nth);
            ASSERT_TRUE(status == kListSaveKilledStatus || status == 0) << status;
            const PlantWords seen = plant_of("killed.db");
            ASSERT_TRUE(seen == before || seen == after);
            ++states[seen == before ? 0 : 1];
            std::filesystem::remove(path("killed.db"));
        }
    }
    EXPECT_GT(states[0], 0);
    EXPECT_GT(states[1], 0);
}

}  // namespace
}  // namespace krv::testing
