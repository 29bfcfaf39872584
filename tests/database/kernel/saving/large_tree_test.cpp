// A tree of ten thousand elements saved and closed, then read by another
// process: every value and every members list as it was made, with frames
// trampled on reuse or not.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <string>

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tree/element_tree.h"
#include "plant_kernel.h"
#include "support/child_process.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

constexpr int32_t kName = name_code("NAME");
constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kPos = name_code("POS");
constexpr int32_t kTable = name_code("KINT");
constexpr int32_t kSites = 10;
constexpr int32_t kZones = 10;
constexpr int32_t kEquipment = 98;  // and one TABQ a zone: 10,011 elements

using Ref = std::array<int32_t, 2>;
using Words = std::vector<int32_t>;

// The builders and signature() form a pair. Each create_member makes the new element current, so a
// matching db4_pop_ce_stack must follow before a sibling is made, or the sibling would land one
// level too deep. Whatever the builders store should also be read by signature(), or losing it
// would go unnoticed.
class LargeTree : public PlantKernel {
protected:
    // The length handed over is the count of characters, not of packed words.
    static bool put_text(int32_t name, const std::string& text) {
        int32_t count = static_cast<int32_t>(text.size());
        return db4_set_ce_att(name, kDbTypeText, packed(text), count);
    }
    static bool put_number(int32_t value) {
        int32_t count = 1;
        return db4_set_ce_att(kNumber, kDbTypeInteger, std::array<int32_t, 1>{value}, count);
    }
    static bool create_member(int32_t type) { return db4_create_element_in_list(type, kDbDirectionFromEnd, {}); }

    static bool make_equipment(int32_t s, int32_t z, int32_t e) {
        const std::string name = "S" + std::to_string(s) + "Z" + std::to_string(z) + "E" + std::to_string(e);
        // Reals travel as their bit patterns in integer words, so they are compared bit for bit.
        // For s 2, z 3, e 4 the position is 2000.0, 31.5, -1.0; for e 0 the third is negative
        // zero, whose word is not 0.
        const std::array<int32_t, 3> position{std::bit_cast<int32_t>(1000.0f * static_cast<float>(s)),
                                              std::bit_cast<int32_t>(10.5f * static_cast<float>(z)),
                                              std::bit_cast<int32_t>(-0.25f * static_cast<float>(e))};
        int32_t three = 3;
        return create_member(name_code("EQUI")) && put_name(name) && db4_set_ce_att(kPos, kDbTypeRealArray, position, three) &&
               put_text(kDesc, "equipment " + std::to_string(e % 7)) && put_number(s * 10000 + z * 100 + e) &&
               db4_pop_ce_stack();
    }

    static bool make_table_holder(int32_t s, int32_t z) {
        if (!create_member(name_code("TABQ")) || !put_name("S" + std::to_string(s) + "Z" + std::to_string(z) + "T")) return false;
        for (int32_t n = 1; n <= 3; ++n) {
            int32_t two = 2;
            // For s 2, z 3 the rows are keys (2, 3), (2, 6), (2, 9) with data 6, 7, 8. In zone 0
            // all three keys are (s, 0), so only the number n and the data tell the rows apart.
            if (!db4_set_ce_table_att(kTable, n, kDbTypeIntegerTable, std::array<int32_t, 2>{s, z * n}, two,
                                      std::array<int32_t, 1>{s + z + n})) {
                return false;
            }
        }
        return put_number(-z) && db4_pop_ce_stack();
    }

    static bool make_tree(Ref& world) {
        if (!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {}) || !put_text(kDesc, "the plant")) {
            return false;
        }
        // Taken while the world is still current, before the first site is made below it.
        db4_get_ce_extref(world);
        for (int32_t s = 0; s < kSites; ++s) {
            if (!create_member(name_code("SITE")) || !put_name("S" + std::to_string(s)) || !put_text(kDesc, "site")) {
                return false;
            }
            for (int32_t z = 0; z < kZones; ++z) {
                if (!create_member(name_code("ZONE")) || !put_name("S" + std::to_string(s) + "Z" + std::to_string(z))) return false;
                for (int32_t e = 0; e < kEquipment; ++e) {
                    if (!make_equipment(s, z, e)) return false;
                }
                if (!make_table_holder(s, z) || !db4_pop_ce_stack()) return false;
            }
            if (!db4_pop_ce_stack()) return false;
        }
        return db4_destroy_stacks_for_db(kPlantDbno);
    }

    // Every value and members list of the current element and those below
    // it, in members-list order. False with the kernel error.
    static bool signature(Words& seen) {
        const Db4StackEntry& entry = *db4_current_entry();
        const int32_t type = entry.record()[db4_record::kType];
        seen.insert(seen.end(), {entry.reference[0], entry.reference[1], type});
        // Zeroed anew for each element, so words a read leaves unwritten are the same in every
        // process.
        std::array<int32_t, 32> buffer{};
        int32_t count = 0;
        const auto value = [&](int32_t name, int32_t kind, int32_t size) {
            if (!db4_get_ce_att(name, kind, size, buffer, count)) return false;
            seen.push_back(count);
            // The count is recorded in full, but the copy stops at the buffer's 32 words.
            seen.insert(seen.end(), buffer.begin(), buffer.begin() + std::min(count, 32));
            return true;
        };
        const auto table = [&](int32_t name, int32_t number, int32_t kind) {
            std::array<int32_t, 32> keys{};
            std::array<int32_t, 4> data{};
            int32_t key_count = 0;
            int32_t data_size = 4;
            if (!db4_get_ce_table_att(name, number, kind, 32, keys, key_count, data, data_size)) return false;
            seen.push_back(key_count);
            // A fixed eight key words are kept whatever the count, with zeros from the initialiser
            // where nothing was written. The longest name made here, such as S9Z9E97, has seven
            // characters.
            seen.insert(seen.end(), keys.begin(), keys.begin() + 8);
            seen.insert(seen.end(), data.begin(), data.begin() + data_size);
            return true;
        };
        bool read = true;
        // The world is given no name, so its row is not asked for.
        if (type != name_code("WORL")) read = table(kName, 0, kDbTypeNameTable);
        if (type == name_code("TABQ")) {
            for (int32_t n = 1; n <= 3 && read; ++n) read = table(kTable, n, kDbTypeIntegerTable);
            read = read && value(kNumber, kDbTypeInteger, 1);
        } else {
            // Zones are given no description, so for them this records the kernel's answer for an
            // unset attribute, which must also be the same after the save.
            read = read && value(kDesc, kDbTypeText, 32);
        }
        if (type == name_code("EQUI")) read = read && value(kPos, kDbTypeRealArray, 3) && value(kNumber, kDbTypeInteger, 1);
        if (!read || !db4_get_ce_members_list(false)) return false;
        // A copy, since the recursion pushes and pops entries while the loop runs. Without a list
        // it stays empty and the element is a leaf.
        Words members;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        // This is words, two a member: a zone's 99 members give 198.
        seen.push_back(static_cast<int32_t>(members.size()));
        for (std::size_t m = 0; m + 1 < members.size(); m += 2) {
            if (!db4_set_ce_from_extref(Ref{members[m], members[m + 1]}, kDb4Push) || !signature(seen) ||
                !db4_pop_ce_stack()) {
                return false;
            }
        }
        return true;
    }

    static bool signature_from(const Ref& world, Words& seen) {
        seen.clear();
        const bool read = db4_set_ce_from_extref(world, kDb4GoTo) && signature(seen);
        // The stacks are destroyed first in the expression, so they go even when the walk failed.
        return db4_destroy_stacks_for_db(kPlantDbno) && read;
    }

    // Builds, saves and closes the tree in a child, with frames trampled when
    // asked, and reads it back in another; both children's kernels start anew.
    void save_and_read_back(bool trample) {
        start_plant_kernel();
        make_plant();
        // Must run before start_plant_kernel, and only inside a child, so that the setting does
        // not reach the parent or the other test. The check on frame_trampling below proves that
        // the kernel took it up.
        const auto with_trampling = [trample] {
            if (trample) ::setenv("DB_TRAMPLE", "ON", 1);
        };
        const int written = run_in_child([&] {
            with_trampling();
            start_plant_kernel();
            FAIL_CHILD_IF(db5_control().frame_trampling != trample, 2);
            FAIL_CHILD_IF(!open_plant(1), 3);
            Ref world{};
            FAIL_CHILD_IF(!make_tree(world), 4);
            Words seen;
            // Walked before the save, so the expected words come from the work as it stood in the
            // writing process.
            FAIL_CHILD_IF(!signature_from(world, seen), 5);
            FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 6);
            FAIL_CHILD_IF(!db5_close_db(kPlantDbno), 7);
            // The world's reference goes in front only now, because signature_from clears the
            // vector; the reader needs it to know where to start.
            seen.insert(seen.begin(), world.begin(), world.end());
            write_file_words(path("expected.words"), seen);
            return 0;
        });
        ASSERT_EQ(written, 0) << db_last_error();

        const Words header = page_of(path("plant.db"), 0);
        const Words session = page_of(path("plant.db"), header[db_header::kNewestSessionPage]);
        EXPECT_EQ(header[db_header::kNewestSessionPage + 1], 1);
        EXPECT_EQ(session[db_session_page::kSession], 2);
        // Pages count from 0, so a last page of 9 means a file of ten pages.
        EXPECT_EQ(session[db_session_page::kLastPage] + 1,
                  static_cast<int32_t>(file_words(path("plant.db")).size() / kPageWords));

        const int read = run_in_child([&] {
            with_trampling();
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(0), 2);
            const Words expected = file_words(path("expected.words"));
            // Each element leaves at least four words: its reference, its type and its members'
            // word count. A missing or cut file stops here, before its first two words are used.
            FAIL_CHILD_IF(expected.size() < 10010 * 4, 3);
            Words seen;
            FAIL_CHILD_IF(!signature_from(Ref{expected[0], expected[1]}, seen), 4);
            // Giving both ends makes a difference in length a failure too; the 2 skips the world's
            // reference.
            FAIL_CHILD_IF(!std::equal(seen.begin(), seen.end(), expected.begin() + 2, expected.end()), 5);
            return 0;
        });
        EXPECT_EQ(read, 0);
    }
};

TEST_F(LargeTree, TenThousandElementsSavedAreReadBackByAnotherProcess) { save_and_read_back(false); }

TEST_F(LargeTree, TramplingFramesOnReuseReadsTheSame) { save_and_read_back(true); }

}  // namespace
}  // namespace krv::testing
