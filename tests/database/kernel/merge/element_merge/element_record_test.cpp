// The record of one element through the merge context: taken whole from the
// working version when nobody else changed the element or its type changed,
// with its da list and lock flag, keeping the target's members list; a record
// of another length goes to a chunk of its own.
#include <ostream>

#include "database/kernel/control/control_record.h"
#include "element_merge_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kIntd = name_code("INTD");

class ElementRecord : public ElementMergeFiles {
protected:
    // What a reader sees of the element: type, record length, INTA, INTD
    // (0 words when it has none), lock flag and members.
    struct Seen {
        int32_t type = 0;
        int32_t length = 0;
        int32_t inta = 0;
        std::vector<int32_t> intd;
        int32_t locked = 0;
        std::vector<Ref> members;
        int32_t error = 0;
        bool operator==(const Seen&) const = default;
        friend void PrintTo(const Seen& s, std::ostream* out) {
            *out << "type " << s.type << " length " << s.length << " INTA " << s.inta << " INTD";
            for (const int32_t v : s.intd) *out << ' ' << v;
            *out << " lock " << s.locked << " members " << s.members.size() << " error " << s.error;
        }
    };

    static Seen seen(const Ref& element) {
        Seen s;
        const auto failed = [&s] {
            s.error = db_last_error() != 0 ? db_last_error() : -1;
            return s;
        };
        if (!db4_set_ce_from_extref(element, kDb4GoTo)) return failed();
        const Db4StackEntry& entry = *db4_current_entry();
        s.type = entry.record()[db4_record::kType];
        s.length = entry.length;
        std::array<int32_t, 2> value{};
        int32_t count = 0;
        if (!db4_get_ce_att(kIntA, kDbTypeInteger, 1, value, count)) return failed();
        s.inta = value[0];
        if (db4_get_ce_att(kIntd, kDbTypeIntegerArray, 2, value, count)) {
            s.intd.assign(value.begin(), value.begin() + count);
        } else if (const int32_t error = take_error(); error != kDb4EntryAbsent && error != kDb4AttributeNotValid) {
            s.error = error;
            return s;
        }
        if (!db4_get_ce_settings(kDbLockAttribute, value, count)) return failed();
        s.locked = value[0];
        s.members = members_of(element);
        return s;
    }

    static bool set_int(const Ref& element, int32_t name, int32_t type, std::vector<int32_t> values) {
        int32_t count = static_cast<int32_t>(values.size());
        return db4_set_ce_from_extref(element, kDb4GoTo) && db4_set_ce_att(name, type, values, count) &&
               db4_destroy_stacks_for_db(kDbno);
    }

    // Gives the reference to a new element of the type with INTA set, in
    // place of the element that had it.
    static bool recreate(const Ref& element, int32_t type, int32_t inta) {
        return db4_set_ce_from_extref(element, kDb4GoTo) && db4_delete_ce() &&
               db4_set_ce_from_extref(kW1, kDb4GoTo) &&
               db4_create_element_in_list(type, kDbDirectionFromEnd, element) &&
               set_int(element, kIntA, kDbTypeInteger, {inta});
    }

    static int32_t record_length(int32_t type) {
        std::span<const int32_t> skeleton;
        std::span<const int32_t> da_skeleton;
        EXPECT_TRUE(db2_get_element_details(kKtsa, type, 1, skeleton, da_skeleton));
        return static_cast<int32_t>(skeleton.size()) + db4_record::kHeaderWords;
    }

    void TearDown() override {
        db5_control().always_merge = false;
        ElementMergeFiles::TearDown();
    }
};

TEST_F(ElementRecord, AnElementNobodyElseChangedTakesTheWorkingRecordWhole) {
    const Ref& element = pool[0];
    ASSERT_TRUE(set_int(element, kIntA, kDbTypeInteger, {42}));
    ASSERT_TRUE(set_int(element, kIntd, kDbTypeIntegerArray, {5, 6}));
    ASSERT_TRUE(db4_set_ce_from_extref(element, kDb4GoTo) && db4_set_ce_lock(1));
    ASSERT_TRUE(set_members(element, {pool[2], pool[1]}));
    save_working();
    ASSERT_TRUE(set_int(element, kIntA, kDbTypeInteger, {7}));
    ASSERT_TRUE(db4_set_ce_from_extref(element, kDb4GoTo) && db4_remove_ce_dyn_att(kIntd, 0));
    ASSERT_TRUE(db4_set_ce_from_extref(element, kDb4GoTo) && db4_set_ce_lock(0));
    ASSERT_TRUE(set_members(element, {pool[1], pool[2]}));
    save_base();
    const Seen before = seen(element);
    ASSERT_EQ(before.inta, 7);

    ASSERT_TRUE(merge(element, 1)) << db_last_error() << " " << db_error_detail();
    Seen expected = before;
    expected.inta = 42;
    expected.intd = {5, 6};
    expected.locked = 1;
    expected.members = {pool[2], pool[1]};
    EXPECT_EQ(seen(element), expected);
    expect_saved([&] { return seen(element); }, expected);
}

TEST_F(ElementRecord, ADynamicAttributeTheUserRemovedIsGoneFromTheTarget) {
    const Ref& element = pool[0];
    save_working();
    ASSERT_TRUE(set_int(element, kIntd, kDbTypeIntegerArray, {5, 6}));
    save_base();
    ASSERT_EQ(seen(element).intd, (std::vector<int32_t>{5, 6}));
    ASSERT_TRUE(merge(element, 1)) << db_last_error();
    EXPECT_TRUE(seen(element).intd.empty());
    expect_saved([&] { return seen(element).intd; }, std::vector<int32_t>{});
}

// A changed element type takes the working record whole even when both sides
// changed the element; a record of another length than the target's lands in
// a chunk of its own length, and everything after the target's old record
// stays as it was.
TEST_F(ElementRecord, AChangedTypeTakesTheWorkingRecordWholeWhateverItsLength) {
    struct Case {
        const char* name;
        int32_t base_type;
        int32_t working_type;
        bool target_changed;
        bool always_merge;
    };
    const Case cases[] = {
        {"short to long", kKalh, kKall, false, false},
        {"long to short", kKall, kKalh, false, false},
        {"short to long, both changed", kKalh, kKall, true, false},
        {"long to short, both changed", kKall, kKalh, true, false},
        {"short to long, merging every entry", kKalh, kKall, true, true},
    };
    ASSERT_NE(record_length(kKall), record_length(kKalh));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref& element = pool[0];
        ASSERT_TRUE(recreate(element, c.working_type, 42)) << db_last_error();
        save_working();
        ASSERT_TRUE(recreate(element, c.base_type, 7)) << db_last_error();
        save_base();
        if (c.target_changed) {
            ASSERT_TRUE(set_int(element, kIntA, kDbTypeInteger, {9}));
        }
        const Seen neighbour = seen(pool[1]);
        db5_control().always_merge = c.always_merge;
        ASSERT_TRUE(merge(element, 1)) << db_last_error() << " " << db_error_detail();
        db5_control().always_merge = false;
        const Seen expected{c.working_type, record_length(c.working_type), 42, {}, 0, {}, 0};
        EXPECT_EQ(seen(element), expected);
        EXPECT_EQ(seen(pool[1]), neighbour);
        expect_saved([&] { return std::pair{seen(element), seen(pool[1])}; }, std::pair{expected, neighbour});
    }
}

}  // namespace
}  // namespace krv::testing
