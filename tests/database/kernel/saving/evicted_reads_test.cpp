// Reads after eviction: a plant more than four times as large as the frames,
// walked whole while it is work on the temporary file and again once saved,
// reads what a reference run reads that moves every page on its own (with
// the page reads and writes traced, which keeps them one call a page). The
// reference run writes what it read to a file; the run under test must read
// the same, word for word.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace krv::testing
