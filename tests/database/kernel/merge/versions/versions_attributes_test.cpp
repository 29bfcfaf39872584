// One element in three versions: its attributes merged into the target, its
// versions compared, what it left in a target that lost it removed, and the
// members added under it while the other side deleted it.
#include <gtest/gtest.h>

#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/merge/element_versions.h"
#include "versions_fixture.h"

namespace krv::testing {
namespace {

// Gives one element a base, a working version (the user's) and a target (the other side's), made
// in that order by the three lambdas passed to three_versions, then calls a single merge routine
// and reads each version back. Expected values have the form that value_in and row_in return: an
// attribute is a count followed by its words, a row is its bare data, and a failed read is one
// negated error code. So text_value("d2") is 2 and then the packed characters. Changes show in the
// values, and a rewritten record shows in its address, which is why some tests note the address
// before they merge.
Words text_value(const std::string& text) {
    Words value{static_cast<int32_t>(text.size())};
    const Words words = packed(text);
    value.insert(value.end(), words.begin(), words.end());
    return value;
}

// The leading 3 counts the coordinates, so a position is compared as four words.
Words position_value(float x, float y, float z) {
    const std::array<int32_t, 3> words = position(x, y, z);
    return {3, words[0], words[1], words[2]};
}

// The element's reference sits between the entry words and the entry number: kint_key(e1, {1, 2},
// 0) is 1, 2, e1[0], e1[1], 0. Two elements with the same entry words therefore have different
// rows.
Words kint_key(const Ref& element, std::array<int32_t, 2> entry_words, int32_t entry) {
    return {entry_words[0], entry_words[1], element[0], element[1], entry};
}

// E1 differs on both sides, so every outcome of the three-way comparison shows on it, while E2
// gets the same new value from both.
TEST_F(MergeVersions, TheUsersChangedAttributesGoIntoTheTargetAndTheOthersStay) {
    three_versions([this] { return base_tree(); },
                   [this] {
                       return at(e1) && put_position(position(4, 5, 6)) && put_integer(kNumb, 5) &&
                              db4_remove_ce_dyn_att(kUserNumber, 0) && put_text(kUserText, "added") && at(e2) &&
                              put_integer(kNumb, 5);
                   },
                   [this] {
                       return at(e1) && put_position(position(7, 8, 9)) && put_text(kDesc, "d2") && at(e2) &&
                              put_integer(kNumb, 5);
                   });
    // Both addresses must be taken before the merge, since they alone tell a rewritten record from
    // one left in place with equal values.
    const Ref e1_before = address_in(target, e1);
    const Ref e2_before = address_in(target, e2);
    ASSERT_TRUE(db4_merge_changed_atts(e1, kMergeDbno, base, working, target)) << db_last_error() << " "
                                                                               << db_error_detail();
    ASSERT_TRUE(db4_merge_changed_atts(e2, kMergeDbno, base, working, target)) << db_last_error();

    struct Case {
        const char* what;
        int32_t name;
        int32_t type;
        Words expected;
    };
    // NUMB is 5 in the working version while the target still has the base's value, so the user's
    // goes in. DESC is the reverse: the working version still equals the base, so the target's
    // "d2" must survive. The attribute the user removed has to end as an invalid attribute, not as
    // an empty value.
    const Case cases[] = {
        {"changed by both: the user's", kPos, kDbTypeRealArray, position_value(4, 5, 6)},
        {"changed by the other only: the other's", kDesc, kDbTypeText, text_value("d2")},
        {"changed by the user only", kNumb, kDbTypeInteger, {1, 5}},
        {"user-defined, removed by the user", kUserNumber, kDbTypeInteger, {-kDb4AttributeNotValid}},
        {"user-defined, added by the user", kUserText, kDbTypeText, text_value("added")},
        {"not changed by anyone", kMark, kDbTypeInteger, {1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(value_in(target, e1, c.name, c.type), c.expected) << c.what;
    EXPECT_NE(address_in(target, e1), e1_before) << "a changed record is a new one";

    // The user's value equals the target's: the target's record stays as it is.
    EXPECT_EQ(address_in(target, e2), e2_before);
    EXPECT_EQ(value_in(target, e2, kNumb, kDbTypeInteger), (Words{1, 5}));

    // Only the target changes.
    EXPECT_EQ(value_in(working, e1, kDesc, kDbTypeText), text_value("d0"));
    EXPECT_EQ(value_in(base, e1, kPos, kDbTypeRealArray), position_value(1, 2, 3));
    // The user removed this attribute, and the base must still have its 7.
    EXPECT_EQ(value_in(base, e1, kUserNumber, kDbTypeInteger), (Words{1, 7}));
}

TEST_F(MergeVersions, AnElementTheBaseLacksTakesEveryAttributeTheUserGaveIt) {
    Ref made{};
    // The second lambda fills made and the third creates its element under that same reference, so
    // the working version has to be built before the target.
    three_versions([this] { return base_tree(); },
                   [&] { return at(za) && create_member(kEqui, "NEW", made) && put_integer(kNumb, 42); },
                   [&] {
                       // The other side has an element of the same reference, as a
                       // merge that copied it before would leave it.
                       return at(za) && db4_create_element_in_list(kEqui, kDbDirectionFromEnd, made) &&
                              put_integer(kNumb, 3) && put_text(kDesc, "other");
                   });
    ASSERT_TRUE(db4_merge_changed_atts(made, kMergeDbno, base, working, target)) << db_last_error() << " "
                                                                                 << db_error_detail();
    EXPECT_EQ(value_in(target, made, kNumb, kDbTypeInteger), (Words{1, 42}));
    // The user never set a description, yet that counts as the user's value: "other" gives way to
    // an empty text of length 0.
    EXPECT_EQ(value_in(target, made, kDesc, kDbTypeText), (Words{0}));
}

// A user who changed only the row of a table entry (the attribute's value is
// the same) has the attribute written into the target when the target's row
// differs: in its words, or by being missing there.
class TableRowMerge : public MergeVersions {
protected:
    // The base row holds 10 and the user's 11, while the attribute on E1 is the same in both;
    // other_work decides what the target's row looks like.
    void expect_rewritten(const Work& other_work) {
        three_versions([this] { return base_tree(); }, [this] { return at(e1) && put_kint(1, {1, 2}, 11); },
                       other_work);
        // Makes sure the user's row really differs from the base's, as otherwise the merge would
        // have no change to carry.
        ASSERT_EQ(row_in(working, kKint, kint_key(e1, {1, 2}, 0)), (Words{11}));
        const Ref before = address_in(target, e1);
        ASSERT_TRUE(db4_merge_changed_atts(e1, kMergeDbno, base, working, target)) << db_last_error() << " "
                                                                                   << db_error_detail();
        EXPECT_NE(address_in(target, e1), before);
    }
};

TEST_F(TableRowMerge, ARowOfOtherWordsRewritesTheAttribute) {
    expect_rewritten([this] { return at(e1) && put_kint(1, {1, 2}, 12); });
}

// The row is taken out of the table directly, so E1 in the target keeps its attribute and lacks
// just the row behind it.
TEST_F(TableRowMerge, ARowMissingFromTheTargetRewritesTheAttribute) {
    expect_rewritten([this] {
        return db3_change_table_entry(kKint, kMergeDbno, kint_key(e1, {1, 2}, 0), {}, kDb3Remove, 0);
    });
}

// Here the user's row is still the base's 10 and the target's is 12. A row that differs between
// user and target is no reason to write unless the user changed it, so 12 stays and NUMB alone is
// merged.
TEST_F(TableRowMerge, AnUnchangedRowLeavesTheAttributeAlone) {
    three_versions([this] { return base_tree(); }, [this] { return at(e1) && put_integer(kNumb, 8); },
                   [this] { return at(e1) && put_kint(1, {1, 2}, 12); });
    ASSERT_TRUE(db4_merge_changed_atts(e1, kMergeDbno, base, working, target)) << db_last_error();
    EXPECT_EQ(row_in(target, kKint, kint_key(e1, {1, 2}, 0)), (Words{12}));
    EXPECT_EQ(value_in(target, e1, kNumb, kDbTypeInteger), (Words{1, 8}));
}

TEST_F(MergeVersions, VersionsOfAnElementCompareAsTheFlagsSay) {
    Ref ez{};
    // E3 gets its row in the base already, so that going from 20 to 21 changes a row and adds no
    // attribute.
    three_versions(
        [this] { return base_tree() && at(e3) && put_kint(2, {5, 6}, 20); },
        [&] {
            Ref nozzle{};
            return at(e1) && put_integer(kMark, 1) && at(e2) && create_member(kNozl, "", nozzle) && at(zb) &&
                   create_member(kEqui, "EZ", ez) && at(e3) && put_kint(2, {5, 6}, 21);
        },
        [] { return true; });
    struct Case {
        const char* what;
        Ref element;
        // When set, changes to attributes that need no claim are left out of the comparison.
        bool skip;
        // Selects which members are compared: non-primary ones when true, primary ones when false.
        // EZ under ZB therefore gives 1 with false and 0 with true.
        bool non_primary;
        int32_t changed;
    };
    // The world gives 0 although elements below it changed: an owner differs by its own attributes
    // and member list, not by what its members contain.
    const Case cases[] = {
        {"only an attribute changed without a claim", e1, false, false, 1},
        {"the same, skipped", e1, true, false, 0},
        {"a non-primary member added", e2, false, true, 1},
        {"a primary member added", zb, false, false, 1},
        {"a primary member added, non-primary members compared", zb, false, true, 0},
        {"an integer table's row changed", e3, true, true, 1},
        {"nothing changed", n1, false, false, 0},
        {"nothing changed, the owner of changed elements", world, false, false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 makes a call that succeeds without setting the answer fail the check.
        int32_t changed = -1;
        ASSERT_TRUE(db4_compare_el_versions(kMergeDbno, c.element, base, working, c.skip, c.non_primary, changed))
            << c.what << ": " << db_last_error() << " " << db_error_detail();
        EXPECT_EQ(changed, c.changed) << c.what;
    }
    for (const Ref& element : {e1, e2, zb}) {
        int32_t changed = -1;
        ASSERT_TRUE(db4_compare_el_versions(kMergeDbno, element, working, working, false, false, changed));
        EXPECT_EQ(changed, 0) << "an element compared with itself";
    }
    // An element one version lacks cannot be compared.
    int32_t changed = -1;
    // EZ was created in the working version, so the base has nothing to compare it with, and the
    // call fails instead of reporting a change.
    EXPECT_FALSE(db4_compare_el_versions(kMergeDbno, ez, base, working, false, false, changed));
    EXPECT_EQ(take_error(), kDb4BadReference);
}

TEST_F(MergeVersions, AReferenceTableRowAndAUserDefinedAttributeCountAsChanges) {
    // E2's link row goes from 4 to 5, while E3 gains an attribute that its base version does not
    // have at all.
    three_versions([this] { return base_tree() && at(e2) && put_link(za, 4); },
                   [this] { return at(e2) && put_link(za, 5) && at(e3) && put_integer(kUserNumber, 1); },
                   [] { return true; });
    for (const Ref& element : {e2, e3}) {
        int32_t changed = -1;
        ASSERT_TRUE(db4_compare_el_versions(kMergeDbno, element, base, working, false, false, changed));
        EXPECT_EQ(changed, 1);
        // With the versions swapped, E3's attribute is in the first one and missing from the
        // second, so looking through the second version's attributes alone would miss it.
        ASSERT_TRUE(db4_compare_el_versions(kMergeDbno, element, working, base, false, false, changed));
        EXPECT_EQ(changed, 1) << "present in the first version only";
    }
}

TEST_F(MergeVersions, AGoneElementLeavesNoRowsAndNoPlaceInItsOwnersList) {
    // The target lost E1 but kept its rows and its place under ZA, and gave
    // its name to E2.
    three_versions([this] { return base_tree(); }, [this] { return at(e1) && put_integer(kNumb, 2); },
                   [this] {
                       // The name row of E1 is removed first so that E2 can take the name.
                       // Removing the index row last, once the stacks are gone, makes E1
                       // unreachable by reference while its other rows and its place under ZA
                       // remain.
                       return db3_change_table_entry(kName, kMergeDbno, packed("E1"), {}, kDb3Remove, 0) && at(e2) &&
                              put_name("E1") && db4_destroy_stacks_for_db(kMergeDbno) &&
                              db3_change_table_entry(kDbIndexTable, kMergeDbno, e1, {}, kDb3Remove, 0);
                   });
    // The base is passed along because E1 can no longer be read in the target; what it left there
    // has to be worked out from its base version.
    ASSERT_TRUE(db4_ensure_el_entries_gone(e1, kMergeDbno, base, target)) << db_last_error() << " "
                                                                          << db_error_detail();
    const Words link_key{za[0], za[1], e1[0], e1[1]};
    EXPECT_EQ(row_in(target, kKint, kint_key(e1, {1, 2}, 0)), (Words{-kDb3NotFound}));
    EXPECT_EQ(row_in(target, kLink, link_key), (Words{-kDb3NotFound}));
    // The row for this name now points to E2, so removal must look at who holds a row and not just
    // at its key.
    EXPECT_EQ(row_in(target, kName, packed("E1")), (Words{e2[0], e2[1]})) << "held by another element";
    EXPECT_EQ(members_in(target, za), (Words{e2[0], e2[1], e3[0], e3[1]}));
    // With the stacks destroyed, the next read of ZA's members comes from the stored record, which
    // shows that the shortened list was written.
    ASSERT_TRUE(db4_destroy_stacks_for_db(kMergeDbno));
    EXPECT_EQ(members_in(target, za), (Words{e2[0], e2[1], e3[0], e3[1]})) << "stored with the owner";
    EXPECT_EQ(row_in(base, kKint, kint_key(e1, {1, 2}, 0)), (Words{10}));
    EXPECT_EQ(members_in(base, za), (Words{e1[0], e1[1], e2[0], e2[1], e3[0], e3[1]}));

    // An element the base lacks left nothing to remove.
    const Ref unknown{e1[0], e1[1] + 1000};
    EXPECT_TRUE(db4_ensure_el_entries_gone(unknown, kMergeDbno, base, target)) << db_last_error();
}

TEST_F(MergeVersions, MembersAddedUnderADeletedElementAreEachRecorded) {
    // create_member leaves the new nozzle current, hence the return to E2 before each one.
    three_versions([this] { return base_tree(); },
                   [this] {
                       Ref made{};
                       return at(e2) && create_member(kNozl, "", made) && at(e2) && create_member(kNozl, "", made) &&
                              at(e2) && create_member(kNozl, "", made) && at(e3) && put_integer(kNumb, 4);
                   },
                   [this] { return delete_element(e2) && delete_element(e3); });
    // The call succeeds even though it finds conflicts; they are reported through the error list
    // alone, so a caller has to look there as well.
    ASSERT_TRUE(db4_el_created_under_deleted_el(e2, kMergeDbno, base, working)) << db_last_error();
    // Each entry names the deleted owner and not the new member, so three nozzles give three equal
    // entries.
    const std::array<int32_t, 4> entry{e2[0], e2[1], 562, 0};
    EXPECT_EQ(error_list(), (std::vector<std::array<int32_t, 4>>{entry, entry, entry}));

    // E3's record changed, but no member was added under it; N1's record is
    // the same in both versions.
    db5_empty_error_list();
    // The list was emptied first, as the three entries for E2 would otherwise still be in it at
    // the final check.
    ASSERT_TRUE(db4_el_created_under_deleted_el(e3, kMergeDbno, base, working)) << db_last_error();
    ASSERT_TRUE(db4_el_created_under_deleted_el(n1, kMergeDbno, base, working)) << db_last_error();
    EXPECT_TRUE(error_list().empty());
}

}  // namespace
}  // namespace krv::testing
