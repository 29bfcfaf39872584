/*
 * Gives derived tests a small database tree of known content to read back. SetUp opens the
 * database and then build makes the elements from the top down, because a new element goes in
 * relative to the kernel's current one; the values go in last, since some refer to elements made
 * late. Tests compare the getters' answers with the references and constants held here, so
 * changing one of these also changes expected results. A derived SetUp has to run this one before
 * it moves to an element.
 */
#pragma once
// A database of the getters schema open for writing, with the schema's
// attribute data file loaded, built with the kernel's own calls:
//   W (WORL) > S1 (SITE, /S1) > E1 (/E1), E2 (unnamed), E3 (/E3), all EQUI.
// E1 holds a value of every stored kind (see build); E2 and E3 hold only
// their defaults. The kernel's current element is E3 after the build.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/databases/schema_database.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {

inline constexpr int32_t kGettersType = name_code("GTTS");
// Used for the opening and again when build destroys the stacks, so both calls name one database.
inline constexpr int32_t kGettersDbno = 12;

class GettersDatabase : public SchemaDatabase {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        // A failed ASSERT leaves only the function it stands in; without this wrapper SetUp would
        // go on to build in a database that did not open.
        ASSERT_NO_FATAL_FAILURE(open_database(KRV_GETTERS_ATTLIB,
                                              std::string(KRV_GETTERS_SCHEMA_DIR) + "/getters.dat", kGettersType,
                                              kGettersDbno, "getters.db"));
        ASSERT_NO_FATAL_FAILURE(build());
    }

    // Name insert n and reference insert 1 of the routine layer's message.
    static int32_t name_insert(int n = 1) {
        MR_Message copy;
        copy.CopyFromRoutineLayer(0, 0);
        return copy.Hash(n).Value();
    }

    Ref world{}, s1{}, e1{}, e2{}, e3{};

    static constexpr std::array<int32_t, 5> kNumbers{7, -8, 9, 10, 11};
    static constexpr std::array<float, 6> kReals{1.5F, 2.5F, 3.5F, 4.5F, 5.5F, 6.5F};
    // Fractions a float holds exactly: taking away the (1000, -20, 0) that the frame test gives E2
    // leaves exactly (0.5, -0.25, 3).
    static constexpr std::array<float, 3> kPosition{1000.5F, -20.25F, 3.0F};
    static constexpr std::array<float, 3> kSitePosition{100.0F, 200.0F, 300.0F};
    static constexpr std::array<float, 3> kDirection{0.0F, 0.6F, 0.8F};
    static constexpr std::array<float, 3> kAngles{0.0F, 0.0F, 90.0F};
    static constexpr std::string_view kFiftyCharacters = "A description of exactly fifty characters, padded.";

private:
    void build() {
        ASSERT_TRUE(make(name_code("WORL"), kDbDirectionNoList, world)) << db_last_error();
        ASSERT_TRUE(make(name_code("SITE"), kDbDirectionFromEnd, s1) && name("/S1")) << db_last_error();
        ASSERT_EQ(db_put_real_array(name_code("POS"), kSitePosition, 3), 1) << db_last_error();
        ASSERT_TRUE(make(name_code("EQUI"), kDbDirectionFromEnd, e1) && name("/E1")) << db_last_error();
        // db_return steps back from E1 first, so that E2 becomes the second member of S1's list.
        ASSERT_TRUE(db_return() == 1 && make(name_code("EQUI"), kDbDirectionFromEnd, e2)) << db_last_error();
        ASSERT_TRUE(db_return() == 1 && make(name_code("EQUI"), kDbDirectionFromEnd, e3) && name("/E3"))
            << db_last_error();
        ASSERT_EQ(db_go_to_element(e1), 1);
        int32_t characters = 0;
        const std::array<int32_t, 3> flags{1, 0, 1};
        // One word of each sign: read as text, the positive one gives its name, the negative one a
        // rule's text and zero an empty text.
        const std::array<int32_t, 3> kinds{name_code("SITE"), -name_code("EQUI"), 0};
        // References lie flat, two words each, while the put calls count references: six words
        // here go in as 3.
        const std::array<int32_t, 6> trio{e2[0], e2[1], e3[0], e3[1], s1[0], s1[1]};
        const std::array<int32_t, 10> five{e2[0], e2[1], e3[0], e3[1], s1[0], s1[1], world[0], world[1], e1[0], e1[1]};
        // The chain stops at the first put that fails, so the error printed below belongs to that
        // put.
        const bool put = db_put_integer(name_code("NUMB"), 42) == 1 &&
                         db_put_int_array(name_code("NUMS"), kNumbers, 5) == 1 &&
                         db_put_real(name_code("RATE"), 0.25F) == 1 &&
                         db_put_real_array(name_code("REALS"), kReals, 6) == 1 &&
                         db_put_logical(name_code("FLAG"), 1) == 1 &&
                         db_put_log_array(name_code("FLAGS"), flags, 3) == 1 &&
                         db_put_reference(name_code("LINK"), e2) == 1 &&
                         db_put_ref_array(name_code("TRIO"), trio, 3) == 1 &&
                         db_put_ref_array(name_code("FIVE"), five, 5) == 1 &&
                         db_put_string(name_code("DESC"), kFiftyCharacters, characters) == 1 &&
                         db_put_integer(name_code("PURP"), -name_code("PURP")) == 1 &&
                         db_put_int_array(name_code("KINDS"), kinds, 3) == 1 &&
                         db_put_real_array(name_code("POS"), kPosition, 3) == 1 &&
                         db_put_real_array(name_code("ORI"), kAngles, 3) == 1 &&
                         db_put_real_array(name_code("DIR"), kDirection, 3) == 1 &&
                         db_put_integer(name_code("BOTH"), 4) == 1 &&
                         db_put_integer(name_code("MISONE"), 31) == 1 &&
                         db_put_int_array(name_code("MISARR"), std::array<int32_t, 4>{1, 2, 3, 4}, 4) == 1;
        ASSERT_TRUE(put) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db4_destroy_stacks_for_db(kGettersDbno)) << db_last_error();
        ASSERT_EQ(db_go_to_element(e3), 1);
    }
};

}  // namespace krv::testing
