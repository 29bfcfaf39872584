/*
 * Builds a small database of known elements and values before each test and offers the means to
 * reach them through the object layer. SetUp opens the database and then runs build, which creates
 * the elements from the top down and keeps their references in the members world to e3. The values
 * are written last, while E1 is the current element, because the kernel's put calls act on
 * whichever element is current. The constants serve both as the data written and as the results
 * that tests expect, so changing one changes both sides. Tests that need unreachable elements call
 * close_database themselves.
 */
#pragma once
// A database of the reads schema open for writing, with the schema's
// attribute data file loaded, built with the kernel's own calls:
//   W (WORL) > S1 (SITE, named /S1) > E1 (/E1), E2 (unnamed), E3 (/E3), all EQUI.
// E1 holds a value of every kind (see SetUp); E2 and E3 hold nothing.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/databases/schema_database.h"
#include "database/objects/db_element.h"

namespace krv::testing {

inline constexpr int32_t kReadsType = name_code("RDTS");
// The same number must reach the opening call and the calls that drop the stacks and close the
// database.
inline constexpr int32_t kReadsDbno = 12;

class ReadsDatabase : public SchemaDatabase {
protected:
    void SetUp() override {
        // Called by its qualified name, so a SetUp in SchemaDatabase would not run; the schema is
        // opened explicitly below instead.
        KernelFiles::SetUp();
        // A fatal failure inside a helper returns only from that helper. The macro ends SetUp as
        // well, so build does not run without a database.
        ASSERT_NO_FATAL_FAILURE(open_database(KRV_READS_ATTLIB, std::string(KRV_READS_SCHEMA_DIR) + "/reads.dat",
                                              kReadsType, kReadsDbno, "reads.db"));
        ASSERT_NO_FATAL_FAILURE(build());
    }

    // ASSERT cannot be used in a function that returns a value, so an unknown name is recorded as
    // a failure and ATT_UNKNOWN is returned in place of a null dereference.
    static const DB_Attribute& att(const std::string& name) {
        const DB_Attribute* found = nullptr;
        EXPECT_TRUE(DB_Attribute::findAttribute(name, found)) << name;
        return found != nullptr ? *found : *ATT_UNKNOWN;
    }
    static DB_Element element(const Ref& reference) { return DB_Element(DB_Ref(reference[0], reference[1])); }

    // Saves the work and closes the database: its elements can no longer be
    // reached.
    static void close_database() {
        // The order matters: stacks first, then the save, then the close. The first call that
        // fails stops the chain, so the streamed error belongs to it.
        ASSERT_TRUE(db4_destroy_stacks_for_db(kReadsDbno) && db5_save_work(0, 0, {}, 0) && db5_close_db(kReadsDbno))
            << db_last_error() << " " << db_error_detail();
    }

    Ref world{}, s1{}, e1{}, e2{}, e3{};

    // The values E1 holds.
    static constexpr float kLength = 0.1f;
    // Mixed signs and distinct values make a shifted or shortened read easy to tell apart.
    static constexpr std::array<int32_t, 3> kNumbers{7, -8, 9};
    static constexpr std::array<float, 3> kPosition{1000.5f, -20.25f, 3.0f};
    static constexpr std::array<float, 3> kAngles{10.0f, 20.0f, 30.0f};
    // A unit vector: 0.36 + 0.64 = 1.
    static constexpr std::array<float, 3> kDirection{0.0f, 0.6f, 0.8f};
    // The first nine values are three perpendicular unit triples, the last three an offset. NINE
    // receives just the first nine, which makes it too short for a transform.
    static std::vector<float> transform_values() {
        return {0, 1, 0, -1, 0, 0, 0, 0, 1, 100, 200, 300};
    }

private:
    void build() {
        // The world is the top element and joins no member list, hence the direction without a
        // list.
        ASSERT_TRUE(make(name_code("WORL"), kDbDirectionNoList, world)) << db_last_error();
        ASSERT_TRUE(make(name_code("SITE"), kDbDirectionFromEnd, s1) && name("/S1")) << db_last_error();
        ASSERT_TRUE(make(name_code("EQUI"), kDbDirectionFromEnd, e1) && name("/E1")) << db_last_error();
        // A new element becomes current when made, so returning to S1 first makes E2 a member of
        // S1 and not of E1. Adding from the end keeps the order E1, E2, E3.
        ASSERT_TRUE(db_return() == 1 && make(name_code("EQUI"), kDbDirectionFromEnd, e2)) << db_last_error();
        ASSERT_TRUE(db_return() == 1 && make(name_code("EQUI"), kDbDirectionFromEnd, e3) && name("/E3"))
            << db_last_error();
        // E3 is current after its creation; without this step the values would go to E3.
        ASSERT_EQ(db_go_to_element(e1), 1);
        int32_t characters = 0;
        const std::vector<float> twelve = transform_values();
        const std::vector<float> nine(twelve.begin(), twelve.begin() + 9);
        const std::array<int32_t, 3> flags{1, 0, 1};
        const std::array<int32_t, 3> kinds{name_code("SITE"), name_code("EQUI"), name_code("QQQQ")};
        // Four words but two references, and the put call below counts references.
        const std::array<int32_t, 4> links{e2[0], e2[1], e3[0], e3[1]};
        // The chain stops at the first put that fails, so the error text printed below describes
        // that put.
        const bool put = db_put_integer(name_code("NUMB"), 42) == 1 &&
                         db_put_int_array(name_code("NUMS"), kNumbers, 3) == 1 &&
                         db_put_real(name_code("LENG"), kLength) == 1 &&
                         db_put_real_array(name_code("TRAN"), twelve, 12) == 1 &&
                         db_put_real_array(name_code("NINE"), nine, 9) == 1 &&
                         db_put_logical(name_code("FLAG"), 1) == 1 &&
                         db_put_log_array(name_code("FLAGS"), flags, 3) == 1 &&
                         db_put_reference(name_code("LINK"), e2) == 1 &&
                         db_put_ref_array(name_code("LINKS"), links, 2) == 1 &&
                         db_put_string(name_code("DESC"), "feed pump", characters) == 1 &&
                         db_put_integer(name_code("PURP"), name_code("SITE")) == 1 &&
                         db_put_int_array(name_code("KINDS"), kinds, 3) == 1 &&
                         db_put_real_array(name_code("POS"), kPosition, 3) == 1 &&
                         db_put_real_array(name_code("ORI"), kAngles, 3) == 1 &&
                         db_put_real_array(name_code("DIR"), kDirection, 3) == 1;
        ASSERT_TRUE(put) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db4_destroy_stacks_for_db(kReadsDbno)) << db_last_error();
    }
};

}  // namespace krv::testing
