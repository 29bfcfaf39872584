// Texts read with the dictionary's answers kept give what GATTXT gives: the
// text, its length, the status and its insert, the place and the kernel
// error afterwards, whether the element is current or not, whether its name
// is held or absent, and whatever GATTXT does not read in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/kept_text_reads.h"
#include "database/access/getattlib/typed_getters.h"
#include "getters_fixture.h"
#include "runtime/messages/message_routines.h"
#include "test_families.h"

namespace krv::testing {
namespace {

class KeptTextReads : public GettersDatabase {
protected:
    void SetUp() override {
        GettersDatabase::SetUp();
        register_test_families();
    }
    void TearDown() override {
        set_getter_kept_texts(true);
        GettersDatabase::TearDown();
    }

    struct Answer {
        std::string text;
        int32_t length = -1;
        int32_t status = -1;
        int32_t insert = 0;
        std::array<int32_t, 4> place{};
        int32_t error = -1;
        bool operator==(const Answer&) const = default;
    };

    // room: the caller's text room in words.
    template <typename Read>
    static Answer answer_of(Read read, std::size_t room) {
        Answer a;
        // No insert of an earlier read is taken for this one's.
        MRSHSH(1, 0);
        std::vector<int32_t> words(room);
        read(std::span<int32_t>(words), a.length, a.status);
        for (int32_t i = 0; i < std::min(a.length, static_cast<int32_t>(room)); ++i) {
            a.text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        }
        a.insert = a.status == 0 ? 0 : name_insert();
        a.place = kernel_place();
        a.error = db_last_error();
        return a;
    }
};

TEST_F(KeptTextReads, AnswerAsTheGetterAcrossElementsWithOneKeptEach) {
    const Ref dangling{e1[0], 99999};
    // Each attribute read of the elements in turn with what one caller
    // keeps of it: a name held, empty (E2 has none), not held at all (the
    // world's, which its read refuses), held again; a plain
    // text and its default; texts the getter computes, of another kind, of
    // no attribute, never answered.
    const std::vector<int32_t> attributes{name_code("NAME"),   name_code("DESC"), name_code("PSTEXT"),
                                          name_code("NUMB"),   name_code("NOSUCH"), name_code("PASS")};
    const std::vector<Ref> elements{e1, e2, world, e3, e1, dangling, e2, e3};
    // A room smaller than the getter's own, and one it reads into directly.
    for (const std::size_t room : {std::size_t{256}, static_cast<std::size_t>(kGetterTextRoom)}) {
        for (const bool current : {true, false}) {
            for (const int32_t attribute : attributes) {
                GetterKeptText kept;
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    SCOPED_TRACE(std::to_string(attribute) + " element " + std::to_string(i) +
                                 (current ? " current" : " from S1") + " room " + std::to_string(room));
                    const Ref element = elements[i];
                    const Ref from = current && element != dangling ? element : s1;
                    ASSERT_EQ(db_go_to_element(from), 1);
                    const Answer full = answer_of(
                        [&](std::span<int32_t> text, int32_t& length, int32_t& status) {
                            GATTXT(element, 0, attribute, 0, text, length, status);
                        },
                        room);
                    ASSERT_EQ(db_go_to_element(from), 1);
                    const Answer short_way = answer_of(
                        [&](std::span<int32_t> text, int32_t& length, int32_t& status) {
                            getter_read_kept_text(kept, element, 0, attribute, text, length, status);
                        },
                        room);
                    EXPECT_EQ(short_way, full);
                }
            }
        }
    }
    // What the dictionary said is kept after the first read of a current
    // element, and the answers above came from it.
    GetterKeptText kept;
    ASSERT_EQ(db_go_to_element(e1), 1);
    std::array<int32_t, 8> words{};
    int32_t length = 0;
    int32_t status = 0;
    getter_read_kept_text(kept, e1, 0, name_code("NAME"), words, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kept.resolved, name_code("NAME"));
    getter_read_kept_text(kept, e1, 0, name_code("DESC"), words, length, status);
    EXPECT_EQ(kept.resolved, name_code("DESC"));
    // A write moves the change count: what was kept is asked again.
    const uint64_t before = kept.changes;
    int32_t characters = 0;
    ASSERT_EQ(db_put_string(name_code("DESC"), "short", characters), 1);
    getter_read_kept_text(kept, e1, 0, name_code("DESC"), words, length, status);
    EXPECT_NE(kept.changes, before);
    EXPECT_EQ(length, 5);
}

TEST_F(KeptTextReads, SwitchedOffEveryReadIsTheGetters) {
    set_getter_kept_texts(false);
    GetterKeptText kept;
    ASSERT_EQ(db_go_to_element(e1), 1);
    std::array<int32_t, 8> words{};
    int32_t length = 0;
    int32_t status = -1;
    getter_read_kept_text(kept, e1, 0, name_code("NAME"), words, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 3);
    EXPECT_FALSE(kept.known);
}

}  // namespace
}  // namespace krv::testing
