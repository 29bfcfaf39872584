// A save of a hundred thousand elements made in a few hundred frames, so that
// their pages leave the frames for the work file many times over, killed by
// SIGKILL after 200 seeded random writes or syncs of it (60 under
// AddressSanitizer): every file a kill leaves, reopened, holds exactly one
// saved state, the one before the save
// or the one a save that ran to its end reported. The hundred thousand are
// ten sites of ten zones of a thousand, and then one zone whose members list
// holds them all.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tree/element_tree.h"
#include "plant_kernel.h"
#include "platform/os/faults.h"
#include "platform/os/mapped_reads.h"
#include "support/child_process.h"
#include "system/files/token_table.h"

namespace krv::testing {
namespace {

constexpr int32_t kSaveSites = 10;
constexpr int32_t kSaveZones = 10;
constexpr int32_t kSaveEquipment = 1000;  // 100,000 elements below the zones
constexpr int32_t kSaveFrames = 300;
constexpr int kKills = 200;
constexpr int kAtOnce = 4;
constexpr int kKilledStatus = 1000 + SIGKILL;

class SaveKills : public PlantKernel {
protected:
    // In a child: from now on the token's file is a copy of it made now, under
    // the copy's name, so that what this process writes reaches the copy
    // alone. The copy's descriptor takes the place of the original's, and the
    // mapping that served reads of the original goes first: read through it,
    // pages this process writes to the copy would come back as the original
    // held them, as a save that writes and reads again pages of the work file
    // found.
    static bool use_copy(int32_t token, const std::string& copy) {
        const std::string original(token_name(token));
        std::error_code failed;
        std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing, failed);
        if (failed) return false;
        const int descriptor = ::open(copy.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) return false;
        os::forget_mapping(token_entry(token).handle);
        const bool moved = ::dup2(descriptor, token_entry(token).handle) >= 0;
        ::close(descriptor);
        set_token_name(token, copy);
        return moved;
    }

    // The save of the work into copies of the files named after tag (in a
    // child), killed after the nth call of the kind when nth is above 0. A
    // save that ends writes how many writes and syncs it made.
    int save_copy(const std::string& tag, os::FaultedCall kind, int nth) {
        FAIL_CHILD_IF(!use_copy(file, path(tag + ".db")) || !use_copy(junk, path(tag + ".tmp")), 2);
        os::clear_faults();
        if (nth > 0) os::inject_kill_after(kind, nth);
        FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 3);
        const std::array<int32_t, 2> calls{os::completed_calls(os::FaultedCall::write),
                                           os::completed_calls(os::FaultedCall::sync)};
        write_file_words(path(tag + ".calls"), calls);
        FAIL_CHILD_IF(!db5_close_db(kPlantDbno), 4);
        return 0;
    }

    // What another process reads in the file (in a child).
    bool read_state(const std::string& name, const PlantRef& world, PlantWords& seen) {
        start_plant_kernel(kSaveFrames);
        return open_plant(0, name) && numbered_plant_signature(world, seen) && db5_close_db(kPlantDbno);
    }

    // The same answered as 0 when it is the state before, 1 when the state
    // after.
    int state_of(const std::string& name, const PlantRef& world, const PlantWords& before, const PlantWords& after) {
        PlantWords seen;
        FAIL_CHILD_IF(!read_state(name, world, seen), 20);
        if (seen == before) return 0;
        FAIL_CHILD_IF(seen != after, 21);
        return 1;
    }

    // The kill trials of a save of the work that make_work makes below the
    // world.
    void kill_trials(const std::function<bool(const PlantRef&)>& make_work) {
        start_plant_kernel(kSaveFrames);
        make_plant();
        // The first state, saved and read back; the world's reference first.
        ASSERT_EQ(run_in_child([&] {
                      start_plant_kernel(kSaveFrames);
                      FAIL_CHILD_IF(!open_plant(1), 2);
                      PlantRef world{};
                      PlantWords seen;
                      FAIL_CHILD_IF(!make_plant_world(world) || !db5_save_work(0, 0, {}, 0), 3);
                      FAIL_CHILD_IF(!numbered_plant_signature(world, seen), 4);
                      seen.insert(seen.begin(), world.begin(), world.end());
                      write_file_words(path("before.words"), seen);
                      return db5_close_db(kPlantDbno) ? 0 : 5;
                  }),
                  0);
        const PlantWords before_file = file_words(path("before.words"));
        ASSERT_GE(before_file.size(), 2u);
        const PlantRef world{before_file[0], before_file[1]};
        const PlantWords before(before_file.begin() + 2, before_file.end());

        // The work is made once; each save of it runs in a child of its own,
        // into copies of the files: one to its end first, whose state and calls
        // the kills go by, then the ones that are killed, four at a time, each
        // file read back by another child and removed.
        const int made = run_in_child([&] {
            start_plant_kernel(kSaveFrames);
            FAIL_CHILD_IF(!open_plant(1), 2);
            FAIL_CHILD_IF(!make_work(world), 3);
            FAIL_CHILD_IF(run_in_child([&] { return save_copy("complete", os::FaultedCall::write, 0); }) != 0, 4);
            FAIL_CHILD_IF(run_in_child([&] {
                              PlantWords seen;
                              FAIL_CHILD_IF(!read_state("complete.db", world, seen), 2);
                              write_file_words(path("complete.words"), seen);
                              return 0;
                          }) != 0,
                          5);
            const PlantWords after = file_words(path("complete.words"));
            const PlantWords calls = file_words(path("complete.calls"));
        FAIL_CHILD_IF(after.size() < 4 * static_cast<std::size_t>(kSaveSites * kSaveZones * kSaveEquipment), 6);
            FAIL_CHILD_IF(calls.size() != 2 || calls[0] < 1 || calls[1] < 1, 7);
            std::mt19937 moments(20261219);
            std::uniform_int_distribution<int> call(1, calls[0] + calls[1]);
            std::array<int, 2> states{};  // the files holding the state before, after
            for (int started = 0; started < kKills; started += kAtOnce) {
                std::vector<std::unique_ptr<Child>> savers;
                const int last = std::min(kKills, started + kAtOnce);
                for (int k = started; k < last; ++k) {
                    const int n = call(moments);
                    const os::FaultedCall kind = n <= calls[0] ? os::FaultedCall::write : os::FaultedCall::sync;
                    const int nth = kind == os::FaultedCall::write ? n : n - calls[0];
                    savers.push_back(std::make_unique<Child>([this, k, kind, nth] {
                        return save_copy("kill" + std::to_string(k), kind, nth);
                    }));
                }
                for (const std::unique_ptr<Child>& saver : savers) {
                    const int status = saver->wait();
                    FAIL_CHILD_IF(status != kKilledStatus && status != 0, 8);
                }
                // The states read, one bit for each file that holds the state after.
                const int afters = run_in_child([&] {
                    int bits = 0;
                    for (int k = started; k < last; ++k) {
                        const int state = state_of("kill" + std::to_string(k) + ".db", world, before, after);
                        FAIL_CHILD_IF(state != 0 && state != 1, 100 + state);
                        bits |= state << (k - started);
                    }
                    return bits;
                });
                FAIL_CHILD_IF(afters < 0 || afters >= 1 << (last - started), 9);
                for (int k = started; k < last; ++k) {
                    ++states[static_cast<std::size_t>((afters >> (k - started)) & 1)];
                    for (const char* suffix : {".db", ".tmp", ".calls"}) {
                        std::filesystem::remove(path("kill" + std::to_string(k) + suffix));
                    }
                }
            }
            // With the kills spread over every write and sync, nearly all fall
            // before the commit, which is among the last.
            FAIL_CHILD_IF(states[0] == 0, 10);
            return 0;
        });
        EXPECT_EQ(made, 0);
    }
};

TEST_F(SaveKills, EveryFileAKillLeavesHoldsTheStateBeforeOrAfterItsSave) {
    kill_trials([](const PlantRef& world) { return make_numbered_plant(world, kSaveSites, kSaveZones, kSaveEquipment); });
}

// One members list of a hundred thousand, made one member at a time with its
// owner let go of after each, as the kernel keeps a long list in core.
TEST_F(SaveKills, AKillInTheSaveOfAListOfAHundredThousandLosesNothingSaved) {
    kill_trials([](const PlantRef& world) {
        PlantRef zone{};
        if (!db4_set_ce_from_extref(world, kDb4GoTo) || !create_plant_member(name_code("SITE")) ||
            !create_plant_member(name_code("ZONE")) || !db4_get_ce_extref(zone)) {
            return false;
        }
        for (int32_t e = 0; e < kSaveSites * kSaveZones * kSaveEquipment; ++e) {
            int32_t count = 1;
            const std::array<int32_t, 1> number{e};
            PlantRef made{};
            if (!db4_set_ce_from_extref(zone, kDb4GoTo) || !create_plant_member(name_code("EQUI")) ||
                !db4_set_ce_att(kNumber, kDbTypeInteger, number, count) || !db4_get_ce_extref(made) ||
                !db4_set_ce_from_extref(made, kDb4GoTo)) {
                return false;
            }
        }
        return db4_destroy_stacks_for_db(kPlantDbno);
    });
}

}  // namespace
}  // namespace krv::testing
