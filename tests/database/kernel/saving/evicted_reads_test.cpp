// Reads after eviction: a plant more than four times as large as the frames,
// walked whole while it is work on the temporary file and again once saved,
// reads what a reference run reads that moves every page on its own (with
// the page reads and writes traced, which keeps them one call a page). The
// reference run writes what it read to a file; the run under test must read
// the same, word for word. A plant with names is walked the same way and
// compared with what an earlier build of the kernel read of it, kept beside
// this test: every element's name and the element its name-table row gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/saving/saving.h"
#include "plant_kernel.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

constexpr int32_t kWalkFrames = 60;
constexpr int32_t kWalkSites = 2;
constexpr int32_t kWalkZones = 5;
constexpr int32_t kWalkEquipment = 200;
// Switch 13 of the kernel's trace mask: page reads and writes.
constexpr int32_t kTracePageTransfers = 0x10000;

class EvictedReads : public PlantKernel {
protected:
    // The plant made, walked, saved and walked again in a child; what each
    // walk read goes to <tag>.work and <tag>.saved.
    int walk(const std::string& tag, bool reference) {
        return run_in_child([&] {
            start_plant_kernel(kWalkFrames);
            if (reference) db5_set_tracing(kTracePageTransfers);
            FAIL_CHILD_IF(!open_plant(1, tag + ".db"), 2);
            PlantRef world{};
            PlantWords seen;
            FAIL_CHILD_IF(!make_plant_world(world), 3);
            FAIL_CHILD_IF(!make_numbered_plant(world, kWalkSites, kWalkZones, kWalkEquipment), 4);
            FAIL_CHILD_IF(!numbered_plant_signature(world, seen), 5);
            write_file_words(path(tag + ".work"), seen);
            FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0) || !db5_close_db(kPlantDbno), 6);
            close(file);
            FAIL_CHILD_IF(!open_plant(0, tag + ".db") || !numbered_plant_signature(world, seen), 7);
            write_file_words(path(tag + ".saved"), seen);
            return db5_close_db(kPlantDbno) ? 0 : 8;
        });
    }

    // Sites of zones of named equipment below the world.
    static bool make_named_plant(const PlantRef& world) {
        if (!db4_set_ce_from_extref(world, kDb4GoTo)) return false;
        for (int32_t s = 0; s < kWalkSites; ++s) {
            const std::string site = "S" + std::to_string(s);
            if (!create_plant_member(name_code("SITE")) || !put_name(site)) return false;
            for (int32_t z = 0; z < kWalkZones; ++z) {
                const std::string zone = site + "Z" + std::to_string(z);
                if (!create_plant_member(name_code("ZONE")) || !put_name(zone)) return false;
                for (int32_t e = 0; e < kWalkEquipment; ++e) {
                    if (!create_plant_member(name_code("EQUI")) || !put_name(zone + "E" + std::to_string(e)) ||
                        !db4_pop_ce_stack()) {
                        return false;
                    }
                }
                if (!db4_pop_ce_stack()) return false;
            }
            if (!db4_pop_ce_stack()) return false;
        }
        return db4_destroy_stacks_for_db(kPlantDbno);
    }

    // Every element below the current one, in members-list order: its
    // reference, the words of its name and the reference its row holds.
    static bool named_signature_below(PlantWords& seen) {
        if (!db4_get_ce_members_list(false)) return false;
        PlantWords members;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        for (std::size_t m = 0; m + 1 < members.size(); m += 2) {
            std::array<int32_t, 32> name{};
            std::array<int32_t, 2> row{};
            int32_t name_words = 0;
            int32_t row_size = 2;
            if (!db4_set_ce_from_extref(PlantRef{members[m], members[m + 1]}, kDb4Push) ||
                !db4_get_ce_table_att(kPlantName, 0, kDbTypeNameTable, 32, name, name_words, row, row_size)) {
                return false;
            }
            seen.insert(seen.end(), {members[m], members[m + 1], name_words});
            seen.insert(seen.end(), name.begin(), name.begin() + std::min(name_words, 32));
            seen.insert(seen.end(), row.begin(), row.end());
            if (!named_signature_below(seen) || !db4_pop_ce_stack()) return false;
        }
        return true;
    }

    static bool named_signature(const PlantRef& world, PlantWords& seen) {
        seen.clear();
        const bool read = db4_set_ce_from_extref(world, kDb4GoTo) && named_signature_below(seen);
        return db4_destroy_stacks_for_db(kPlantDbno) && read;
    }
};

TEST_F(EvictedReads, AWalkOfAPlantFourTimesTheFramesReadsWhatAReferenceRunRead) {
    start_plant_kernel(kWalkFrames);
    make_plant("reference.db");
    make_plant("runs.db");
    ASSERT_EQ(walk("reference", true), 0);
    ASSERT_EQ(walk("runs", false), 0);
    EXPECT_GT(file_words(path("runs.db")).size(), 4u * kWalkFrames * kPageWords);
    const PlantWords work = file_words(path("reference.work"));
    ASSERT_GT(work.size(), 4u * kWalkSites * kWalkZones * kWalkEquipment);
    EXPECT_EQ(file_words(path("runs.work")), work);
    EXPECT_EQ(file_words(path("reference.saved")), work);
    EXPECT_EQ(file_words(path("runs.saved")), work);
}

// KRV_NAMED_WALK_OUT names a file to write the walk to instead, which is how
// the kept reference was made.
TEST_F(EvictedReads, NamesOfAPlantFourTimesTheFramesReadWhatTheKeptReferenceHolds) {
    start_plant_kernel(kWalkFrames);
    make_plant("named.db");
    ASSERT_EQ(run_in_child([&] {
                  start_plant_kernel(kWalkFrames);
                  FAIL_CHILD_IF(!open_plant(1, "named.db"), 2);
                  PlantRef world{};
                  PlantWords seen;
                  FAIL_CHILD_IF(!make_plant_world(world) || !make_named_plant(world), 3);
                  FAIL_CHILD_IF(!named_signature(world, seen), 4);
                  write_file_words(path("named.work"), seen);
                  FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0) || !db5_close_db(kPlantDbno), 5);
                  close(file);
                  FAIL_CHILD_IF(!open_plant(0, "named.db") || !named_signature(world, seen), 6);
                  write_file_words(path("named.saved"), seen);
                  return db5_close_db(kPlantDbno) ? 0 : 7;
              }),
              0);
    EXPECT_GT(file_words(path("named.db")).size(), 4u * kWalkFrames * kPageWords);
    const PlantWords work = file_words(path("named.work"));
    if (const char* out = std::getenv("KRV_NAMED_WALK_OUT")) {
        write_file_words(out, work);
        GTEST_SKIP() << "reference written to " << out;
    }
    const PlantWords reference = file_words(std::string(KRV_SAVING_DATA_DIR) + "/named_walk.words");
    ASSERT_GT(reference.size(), 6u * kWalkSites * kWalkZones * kWalkEquipment);
    EXPECT_EQ(work, reference);
    EXPECT_EQ(file_words(path("named.saved")), reference);
}

}  // namespace
}  // namespace krv::testing
