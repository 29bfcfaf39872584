// A members list of a hundred thousand made one member at a time, its owner
// let go of after each, then changed at its start, middle and end (new
// members, members moved within it, members taken in from another zone,
// members deleted), taken back to a mark and forward again, saved, and read
// by another process: at every step it must hold the members a plain list
// given the same work holds, in their order, and the kernel's answers about
// positions must be that list's, as they are for a list of a hundred given
// the same work. The same work on two thousand members, with the kernel's
// short ways and without them, saves the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/elements/list_index.h"
#include "database/kernel/saving/saving.h"
#include "plant_kernel.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

constexpr int32_t kOtherMembers = 8;

class LongLists : public PlantKernel {
protected:
    // The work's own account of the zone: the numbers of its members in
    // order, and every element by its number.
    struct Work {
        PlantRef zone{};
        PlantRef other{};
        std::vector<int32_t> numbers;
        std::vector<int32_t> other_numbers;
        std::vector<PlantRef> by_number;
        // What the kernel answered: positions and counts, one after another.
        PlantWords answers;
    };

    static bool go(const PlantRef& element) { return db4_set_ce_from_extref(element, kDb4GoTo); }

    // A new element in the direction below the current one, numbered, and
    // gone to, which lets go of the owner's list.
    static bool new_member(Work& work, int32_t direction) {
        int32_t count = 1;
        const std::array<int32_t, 1> number{static_cast<int32_t>(work.by_number.size())};
        PlantRef made{};
        if (!db4_create_element_in_list(name_code("EQUI"), direction, {}) ||
            !db4_set_ce_att(kNumber, kDbTypeInteger, number, count) || !db4_get_ce_extref(made)) {
            return false;
        }
        work.by_number.push_back(made);
        return go(made);
    }

    // The owner current with its position at member n (from 1).
    static bool at_member(const PlantRef& owner, int32_t n) {
        return go(owner) && db4_move_down(kDbDirectionFromStart, n, false) && db4_pop_ce_stack();
    }

    static int32_t middle(const std::vector<int32_t>& numbers) { return static_cast<int32_t>(numbers.size()) / 2 + 1; }

    // Member n taken out of the owner's list and put back at place (from 1)
    // of the list it goes to, counted once it is out.
    static bool move_member(Work& work, const PlantRef& from, std::vector<int32_t>& from_numbers, int32_t n,
                            const PlantRef& to, std::vector<int32_t>& to_numbers, int32_t place) {
        const int32_t number = from_numbers[static_cast<std::size_t>(n - 1)];
        const PlantRef moved = work.by_number[static_cast<std::size_t>(number)];
        if (!at_member(from, n) || !db4_detach_element(false)) return false;
        from_numbers.erase(from_numbers.begin() + (n - 1));
        const bool placed = place == 1 ? go(to) && db4_insert_element(kDbDirectionFromStart, moved, false)
                            : place > static_cast<int32_t>(to_numbers.size())
                                ? go(to) && db4_insert_element(kDbDirectionFromEnd, moved, false)
                                : at_member(to, place) && db4_insert_element(kDbDirectionBackward, moved, false);
        if (!placed) return false;
        to_numbers.insert(to_numbers.begin() + std::min<std::ptrdiff_t>(place - 1, std::ssize(to_numbers)), number);
        return go(moved);
    }

    static bool delete_member(Work& work, int32_t n) {
        const int32_t number = work.numbers[static_cast<std::size_t>(n - 1)];
        if (!go(work.by_number[static_cast<std::size_t>(number)]) || !db4_delete_ce()) return false;
        work.numbers.erase(work.numbers.begin() + (n - 1));
        return true;
    }

    struct Step {
        const char* what;
        std::function<bool(Work&)> run;
    };

    // The work, by place in the list: its start, its middle and its end.
    static std::vector<Step> steps() {
        const auto create = [](int32_t direction, bool at_middle) {
            return [direction, at_middle](Work& work) {
                const int32_t n = middle(work.numbers);
                if (!(at_middle ? at_member(work.zone, n) : go(work.zone)) || !new_member(work, direction)) {
                    return false;
                }
                const int32_t number = static_cast<int32_t>(work.by_number.size()) - 1;
                const std::ptrdiff_t at = direction == kDbDirectionFromStart ? 0
                                          : at_middle                        ? n
                                                                             : std::ssize(work.numbers);
                work.numbers.insert(work.numbers.begin() + at, number);
                return true;
            };
        };
        const auto reorder = [](int32_t from, int32_t to) {
            return [from, to](Work& work) {
                const auto place = [&](int32_t which) {
                    return which == 0 ? 1 : which == 1 ? middle(work.numbers) : static_cast<int32_t>(work.numbers.size());
                };
                const int32_t n = place(from);
                const int32_t at = to == 2 ? static_cast<int32_t>(work.numbers.size()) : place(to);
                return move_member(work, work.zone, work.numbers, n, work.zone, work.numbers, at);
            };
        };
        const auto include = [](int32_t to) {
            return [to](Work& work) {
                const int32_t at = to == 0 ? 1 : to == 1 ? middle(work.numbers) : static_cast<int32_t>(work.numbers.size()) + 1;
                return move_member(work, work.other, work.other_numbers, 1, work.zone, work.numbers, at);
            };
        };
        const auto remove = [](int32_t which) {
            return [which](Work& work) {
                const int32_t n = which == 0 ? 1 : which == 1 ? middle(work.numbers) : static_cast<int32_t>(work.numbers.size());
                return delete_member(work, n);
            };
        };
        return {
            {"a new member at the start", create(kDbDirectionFromStart, false)},
            {"a new member after the middle one", create(kDbDirectionForward, true)},
            {"a new member at the end", create(kDbDirectionFromEnd, false)},
            {"the last member moved to the start", reorder(2, 0)},
            {"the first member moved to the middle", reorder(0, 1)},
            {"the middle member moved to the end", reorder(1, 2)},
            {"a member of the other zone taken in at the start", include(0)},
            {"one taken in at the middle", include(1)},
            {"one taken in at the end", include(2)},
            {"the first member deleted", remove(0)},
            {"the middle member deleted", remove(1)},
            {"the last member deleted", remove(2)},
        };
    }

    // The owner's members as the kernel holds them.
    static bool members_of(const PlantRef& owner, PlantWords& members) {
        members.clear();
        if (!go(owner) || !db4_get_ce_members_list(false)) return false;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        return true;
    }

    // The members the account holds, in its order.
    static PlantWords expected(const Work& work, const std::vector<int32_t>& numbers) {
        PlantWords members;
        for (const int32_t number : numbers) {
            const PlantRef& member = work.by_number[static_cast<std::size_t>(number)];
            members.insert(members.end(), member.begin(), member.end());
        }
        return members;
    }

    // The kernel's answers about the list: its count, and where its first,
    // middle and last members stand, each found from the member itself going
    // to its owner, from the start and from the end.
    static bool answer(Work& work) {
        int32_t state = 0;
        int32_t count = 0;
        if (!go(work.zone) || !db4_set_cur_pos_to_end() || !db4_get_current_pos(state, count)) return false;
        work.answers.insert(work.answers.end(), {state, count - static_cast<int32_t>(work.numbers.size())});
        for (const int32_t n : {1, middle(work.numbers), static_cast<int32_t>(work.numbers.size())}) {
            const PlantRef& member = work.by_number[static_cast<std::size_t>(work.numbers[static_cast<std::size_t>(n - 1)])];
            for (const int32_t direction : {kDbDirectionFromStart, kDbDirectionFromEnd}) {
                int32_t number = 0;
                if (!go(member) || !go(work.zone) ||
                    !db4_find_att(kDbSettingReference, kDbTypeReference, direction, member, 0) ||
                    !db4_pop_ce_stack() || !db4_get_current_pos(state, number)) {
                    return false;
                }
                work.answers.insert(work.answers.end(), {state, number - n});
            }
        }
        return true;
    }

    // Each step's answers with the list the kernel holds checked against the
    // work's account; a failed check ends the child with a status naming it.
    static int check(Work& work, int status) {
        PlantWords held;
        FAIL_CHILD_IF(!members_of(work.zone, held) || held != expected(work, work.numbers), status);
        FAIL_CHILD_IF(!members_of(work.other, held) || held != expected(work, work.other_numbers), status + 1);
        FAIL_CHILD_IF(!answer(work), status + 2);
        return 0;
    }

    // In a child: the whole work on a zone of size members, saved into name;
    // the answers and the zone's numbers left in files of the name.
    int run_work(const std::string& name, int32_t size, bool shortcuts) {
        return run_in_child([&]() -> int {
            db_set_kernel_shortcuts(shortcuts);
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            Work work;
            PlantRef site{};
            FAIL_CHILD_IF(!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {}) ||
                              !create_plant_member(name_code("SITE")) || !db4_get_ce_extref(site),
                          3);
            for (PlantRef* zone : {&work.zone, &work.other}) {
                FAIL_CHILD_IF(!go(site) || !create_plant_member(name_code("ZONE")) || !db4_get_ce_extref(*zone), 4);
            }
            for (int32_t i = 0; i < kOtherMembers; ++i) {
                work.other_numbers.push_back(static_cast<int32_t>(work.by_number.size()));
                FAIL_CHILD_IF(!go(work.other) || !new_member(work, kDbDirectionFromEnd), 5);
            }
            for (int32_t i = 0; i < size; ++i) {
                work.numbers.push_back(static_cast<int32_t>(work.by_number.size()));
                FAIL_CHILD_IF(!go(work.zone) || !new_member(work, kDbDirectionFromEnd), 6);
            }
            if (const int failed = check(work, 10)) return failed;
            const std::vector<Step> all = steps();
            // The first half of the steps, a mark, the second half; back to
            // the mark, where the list is as the first half left it, and
            // forward again.
            const std::size_t half = all.size() / 2;
            Work at_mark;
            int status = 20;
            for (std::size_t s = 0; s < all.size(); ++s, status += 4) {
                if (s == half) {
                    FAIL_CHILD_IF(!db5_set_mark(), 8);
                    at_mark = work;
                }
                FAIL_CHILD_IF(!all[s].run(work), status);
                if (const int failed = check(work, status + 1)) return failed;
            }
            const Work done = work;
            FAIL_CHILD_IF(!db5_move_to_adjacent_mark(kDb5MarkBack), 9);
            work.numbers = at_mark.numbers;
            work.other_numbers = at_mark.other_numbers;
            if (const int failed = check(work, 100)) return failed;
            FAIL_CHILD_IF(!db5_move_to_adjacent_mark(kDb5MarkForward), 12);
            work.numbers = done.numbers;
            work.other_numbers = done.other_numbers;
            if (const int failed = check(work, 110)) return failed;
            // The short ways took the zone's list as they kept it for every
            // member made after the first few.
            FAIL_CHILD_IF(shortcuts && db4_kept_counts().taken < size - kDb4IndexedFromWords, 16);
            FAIL_CHILD_IF(!db4_destroy_stacks_for_db(kPlantDbno) || !db5_save_work(0, 0, {}, 0), 14);
            write_file_words(path(name + ".answers"), work.answers);
            PlantWords zone(work.zone.begin(), work.zone.end());
            const PlantWords members = expected(work, work.numbers);
            zone.insert(zone.end(), members.begin(), members.end());
            write_file_words(path(name + ".members"), zone);
            return db5_close_db(kPlantDbno) ? 0 : 15;
        });
    }

    // In another child: whether a reader of the saved file finds the zone's
    // members as the work left them.
    int read_back(const std::string& name) {
        const PlantWords written = file_words(path(name + ".members"));
        return run_in_child([&]() -> int {
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(0, name), 2);
            PlantWords read;
            FAIL_CHILD_IF(written.size() < 2 || !members_of(PlantRef{written[0], written[1]}, read), 3);
            FAIL_CHILD_IF(read != PlantWords(written.begin() + 2, written.end()), 4);
            return db5_close_db(kPlantDbno) ? 0 : 5;
        });
    }

    // A world with a site and the work's zone below it.
    static bool make_zone(Work& work) {
        return db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {}) &&
               create_plant_member(name_code("SITE")) && create_plant_member(name_code("ZONE")) &&
               db4_get_ce_extref(work.zone);
    }

    // The work saved into name, the zone's reference and members it held
    // left in a file of the name.
    bool save_with_members(const std::string& name, const Work& work, const PlantWords& held) {
        if (!db4_destroy_stacks_for_db(kPlantDbno) || !db5_save_work(0, 0, {}, 0)) return false;
        PlantWords zone(work.zone.begin(), work.zone.end());
        zone.insert(zone.end(), held.begin(), held.end());
        write_file_words(path(name + ".members"), zone);
        return true;
    }

    // In a child: a zone of size members made at its end, then size more
    // put in at its front and a few after its middle, each let go of at
    // once, checked against the account, saved into name with its members
    // left in a file of the name; spliced or not, as a store may link a
    // member put in at a chunk's start into the chain.
    int run_front_work(const std::string& name, int32_t size, bool splicing) {
        return run_in_child([&]() -> int {
            db4_set_chunk_splicing(splicing);
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            Work work;
            FAIL_CHILD_IF(!make_zone(work), 3);
            for (int32_t i = 0; i < size; ++i) {
                work.numbers.push_back(static_cast<int32_t>(work.by_number.size()));
                FAIL_CHILD_IF(!go(work.zone) || !new_member(work, kDbDirectionFromEnd), 4);
            }
            for (int32_t i = 0; i < size; ++i) {
                work.numbers.insert(work.numbers.begin(), static_cast<int32_t>(work.by_number.size()));
                FAIL_CHILD_IF(!go(work.zone) || !new_member(work, kDbDirectionFromStart), 5);
                if (i % 97 == 0) {
                    const int32_t n = middle(work.numbers);
                    work.numbers.insert(work.numbers.begin() + n, static_cast<int32_t>(work.by_number.size()));
                    FAIL_CHILD_IF(!at_member(work.zone, n) || !new_member(work, kDbDirectionForward), 6);
                }
            }
            PlantWords held;
            FAIL_CHILD_IF(!members_of(work.zone, held) || held != expected(work, work.numbers), 7);
            // Every member put in at the front once the list is long enough
            // to be indexed was linked in.
            FAIL_CHILD_IF(splicing ? db4_chunk_splices() < size - kDb4IndexedFromWords : db4_chunk_splices() != 0, 10);
            FAIL_CHILD_IF(!save_with_members(name, work, held), 8);
            return db5_close_db(kPlantDbno) ? 0 : 9;
        });
    }

    // In a child: a zone of size members each put in at its front, a chunk
    // each, then size / 2 of them deleted from its front, which leaves chunks
    // past the list's end, and size / 2 put in at its front again, checked
    // against the account and saved into name with its members left in a
    // file of the name; with spare, those after the deletions are linked in
    // too. The linked-in ones of that last step go to name.linked.
    int run_front_after_deletions(const std::string& name, int32_t size, bool spare) {
        return run_in_child([&]() -> int {
            db4_set_spare_chunks_spliced(spare);
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            Work work;
            FAIL_CHILD_IF(!make_zone(work), 3);
            const auto at_front = [&](int32_t count) {
                for (int32_t i = 0; i < count; ++i) {
                    work.numbers.insert(work.numbers.begin(), static_cast<int32_t>(work.by_number.size()));
                    if (!go(work.zone) || !new_member(work, kDbDirectionFromStart)) return false;
                }
                return true;
            };
            FAIL_CHILD_IF(!at_front(size), 4);
            for (int32_t i = 0; i < size / 2; ++i) FAIL_CHILD_IF(!delete_member(work, 1), 5);
            const int64_t splices = db4_chunk_splices();
            FAIL_CHILD_IF(!at_front(size / 2), 6);
            write_file_words(path(name + ".linked"), std::vector<int32_t>{static_cast<int32_t>(db4_chunk_splices() - splices)});
            PlantWords held;
            FAIL_CHILD_IF(!members_of(work.zone, held) || held != expected(work, work.numbers), 7);
            FAIL_CHILD_IF(!save_with_members(name, work, held), 8);
            return db5_close_db(kPlantDbno) ? 0 : 9;
        });
    }

    // Where a member of a table of places goes: its front, its end, after
    // its middle, or second, after the first.
    enum class Place { front, end, middle, second };

    // In a child: a zone of size members made at its end, then a member put
    // in at each place of the table in turn, each let go of at once, checked
    // against the account, saved into name with its members left in a file
    // of the name; with the room kept before a list's first word or without
    // it, and spliced or not.
    int run_places(const std::string& name, int32_t size, const std::vector<Place>& places, bool front_room,
                   bool splicing) {
        return run_in_child([&]() -> int {
            db4_set_front_room(front_room);
            db4_set_chunk_splicing(splicing);
            start_plant_kernel();
            FAIL_CHILD_IF(!open_plant(1, name), 2);
            Work work;
            FAIL_CHILD_IF(!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {}) ||
                              !create_plant_member(name_code("SITE")) ||
                              !create_plant_member(name_code("ZONE")) || !db4_get_ce_extref(work.zone),
                          3);
            for (int32_t i = 0; i < size; ++i) {
                work.numbers.push_back(static_cast<int32_t>(work.by_number.size()));
                FAIL_CHILD_IF(!go(work.zone) || !new_member(work, kDbDirectionFromEnd), 4);
            }
            for (const Place place : places) {
                const auto number = static_cast<int32_t>(work.by_number.size());
                bool made = false;
                if (place == Place::front || place == Place::end) {
                    const bool front = place == Place::front;
                    work.numbers.insert(front ? work.numbers.begin() : work.numbers.end(), number);
                    made = go(work.zone) && new_member(work, front ? kDbDirectionFromStart : kDbDirectionFromEnd);
                } else {
                    const int32_t n = place == Place::second ? 1 : middle(work.numbers);
                    work.numbers.insert(work.numbers.begin() + n, number);
                    made = at_member(work.zone, n) && new_member(work, kDbDirectionForward);
                }
                FAIL_CHILD_IF(!made, 5);
            }
            PlantWords held;
            FAIL_CHILD_IF(!members_of(work.zone, held) || held != expected(work, work.numbers), 7);
            FAIL_CHILD_IF(!save_with_members(name, work, held), 8);
            return db5_close_db(kPlantDbno) ? 0 : 9;
        });
    }

    std::string fresh_plant(const std::string& name) {
        if (!std::filesystem::exists(path("new.db"))) make_plant("new.db");
        std::filesystem::copy_file(path("new.db"), path(name));
        return name;
    }

};

TEST_F(LongLists, AHundredThousandMembersAnswerAsAHundredDo) {
    start_plant_kernel();
    std::vector<PlantWords> answers;
    for (const int32_t size : {100, 100'000}) {
        SCOPED_TRACE(size);
        const std::string name = fresh_plant("list" + std::to_string(size) + ".db");
        ASSERT_EQ(run_work(name, size, true), 0);
        EXPECT_EQ(read_back(name), 0);
        answers.push_back(file_words(path(name + ".answers")));
    }
    EXPECT_EQ(answers[0], answers[1]);
    // Four answers before the steps, and after each of twelve steps and the
    // moves back and forward.
    EXPECT_EQ(answers[0].size(), 15u * 14u);
}

TEST_F(LongLists, TheShortWaysSaveTheFileTheLongWaysSave) {
    start_plant_kernel();
    const std::string short_way = fresh_plant("short.db");
    const std::string long_way = fresh_plant("long.db");
    ASSERT_EQ(run_work(short_way, 2'000, true), 0);
    ASSERT_EQ(run_work(long_way, 2'000, false), 0);
    EXPECT_TRUE(undated(short_way) == undated(long_way));
    EXPECT_EQ(file_words(path(short_way + ".answers")), file_words(path(long_way + ".answers")));
}

// Members put in at the front of a long list are linked in as chunks of
// their own rather than written word by word: the save writes the same file
// either way, and another process reads the same members in the same order
// from it.
TEST_F(LongLists, MembersLinkedInAtTheFrontSaveTheFileWrittenWordByWord) {
    start_plant_kernel();
    const std::string spliced = fresh_plant("spliced.db");
    const std::string written = fresh_plant("written.db");
    ASSERT_EQ(run_front_work(spliced, 1'500, true), 0);
    ASSERT_EQ(run_front_work(written, 1'500, false), 0);
    EXPECT_EQ(file_words(path(spliced + ".members")), file_words(path(written + ".members")));
    EXPECT_EQ(read_back(spliced), 0);
    EXPECT_EQ(read_back(written), 0);
    EXPECT_TRUE(undated(spliced) == undated(written));
}

// A list shortened at its front keeps its chunks past its end for a longer
// list to come: members put in at its front are linked in all the same (all
// but the first, which comes with the deletions' own change), and another
// process reads from the saved file the members that writing them word by
// word leaves, the two files differing only in where words lie.
TEST_F(LongLists, MembersPutInAtTheFrontAfterDeletionsAreLinkedInAndReadBackAlike) {
    start_plant_kernel();
    const std::string spliced = fresh_plant("after-spliced.db");
    const std::string written = fresh_plant("after-written.db");
    ASSERT_EQ(run_front_after_deletions(spliced, 1'200, true), 0);
    ASSERT_EQ(run_front_after_deletions(written, 1'200, false), 0);
    EXPECT_EQ(file_words(path(spliced + ".linked")), std::vector<int32_t>{599});
    EXPECT_EQ(file_words(path(written + ".linked")), std::vector<int32_t>{0});
    EXPECT_EQ(file_words(path(spliced + ".members")), file_words(path(written + ".members")));
    EXPECT_EQ(read_back(spliced), 0);
    EXPECT_EQ(read_back(written), 0);
}

// Members put in at the front take the room kept before the list's first
// word rather than moving every word after them: mixed with members put in
// elsewhere, and run past that room time after time, the list holds the
// same members, another process reads them back, and the save writes the
// same file as the members moved word by word, spliced or written whole.
TEST_F(LongLists, MembersPutInAtTheFrontMoveNoWordsAndSaveTheSameFile) {
    using enum Place;
    std::vector<Place> repeated(700, front);
    std::vector<Place> mixed;
    for (int32_t i = 0; i < 120; ++i) {
        for (const Place place : {front, second, front, end, front, middle}) mixed.push_back(place);
    }
    const std::vector<std::pair<std::string, std::vector<Place>>> cases{
        {"front", {front}},
        {"middle", {middle, middle}},
        {"end", {end, end}},
        {"repeated", repeated},
        {"mixed", mixed},
    };
    start_plant_kernel();
    for (const auto& [label, places] : cases) {
        for (const bool splicing : {true, false}) {
            SCOPED_TRACE(label + (splicing ? " spliced" : " written"));
            const std::string suffix = label + (splicing ? "-spliced" : "-written");
            const std::string roomy = fresh_plant("room-" + suffix + ".db");
            const std::string moved = fresh_plant("moved-" + suffix + ".db");
            ASSERT_EQ(run_places(roomy, 300, places, true, splicing), 0);
            ASSERT_EQ(run_places(moved, 300, places, false, splicing), 0);
            EXPECT_EQ(file_words(path(roomy + ".members")), file_words(path(moved + ".members")));
            EXPECT_EQ(read_back(roomy), 0);
            EXPECT_TRUE(undated(roomy) == undated(moved));
        }
    }
}

}  // namespace
}  // namespace krv::testing
