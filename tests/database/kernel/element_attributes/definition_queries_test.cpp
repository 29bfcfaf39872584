// What element definitions tell: member types, reference targets, type and
// attribute lists, information words, attribute details and the
// user-defined attributes of an element.
#include "attribute_fixture.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv::testing {
namespace {

// Asks element definitions about member types, reference targets, attribute lists and single
// information words. A type of 0 stands for the current element's type, so such a question fails
// with 538 until go() has chosen an element, apart from attributes that every element answers for,
// such as owner and lock. The helpers fold each answer and its failure into one value by giving an
// error code negated, and their start value of -99 would show a call that succeeds without
// answering. Attributes that are user-defined have no definition and are answered from the current
// element's da list.
class DefinitionQueries : public AttributeFiles {
protected:
    // The list, or the error code negated as its one word.
    static std::vector<int32_t> list_of(int32_t type, int32_t selector, int32_t size = 16) {
        std::vector<int32_t> list(16, 0);
        if (!db4_get_list_from_el_def(type, selector, list, size)) return {-take_error()};
        // The count, then the types.
        std::vector<int32_t> counted{size};
        // size goes in as the room offered and comes back as the count. It can come back negative,
        // and then no types follow it.
        counted.insert(counted.end(), list.begin(), list.begin() + std::max(size, 0));
        return counted;
    }
    static int32_t info(int32_t type, int32_t name, int32_t selector) {
        int32_t value = -99;
        return db4_get_att_info(type, name, selector, value) ? value : -take_error();
    }
    static int32_t element_info(int32_t template_type, int32_t type, int32_t selector) {
        int32_t value = -99;
        return db4_get_element_info(template_type, type, selector, value) ? value : -take_error();
    }
};

TEST_F(DefinitionQueries, MemberTypesFollowTheCurrentElementsDefinition) {
    EXPECT_FALSE(db4_check_el_type_against_ce(name_code("KALL")));
    EXPECT_EQ(take_error(), 538);
    go(kW1);
    EXPECT_TRUE(db4_check_el_type_against_ce(name_code("OWNP")));
    // The type is known but not among the members of WORL, which gives 4; an element that can have
    // no members at all gives 5, as T1 does below.
    EXPECT_FALSE(db4_check_el_type_against_ce(name_code("WORL")));
    EXPECT_EQ(db_error_detail(), "4CETACE:Element type is WORL, current element type is WORL");
    EXPECT_EQ(take_error(), 4);
    go(kK1);  // any type
    EXPECT_TRUE(db4_check_el_type_against_ce(name_code("WORL")));
    go(kT1);  // none
    EXPECT_FALSE(db4_check_el_type_against_ce(name_code("KALL")));
    EXPECT_EQ(take_error(), 5);
}

TEST_F(DefinitionQueries, ReferenceTargetsAreCheckedAndTheStackComesBack) {
    go(kW1);
    ASSERT_TRUE(db4_set_ce_from_extref(kK1, kDb4Push));
    // Three references in pairs of words; the zero pair in the middle is no reference and passes.
    const std::vector<int32_t> reft{kK1[0], kK1[1], 0, 0, kT1[0], kT1[1]};
    EXPECT_TRUE(db4_check_el_type_against_ref_att(reft, name_code("REFT"))) << db_last_error();
    // top is an index from 0, so two entries are left: W1 and the pushed K1. The check visits the
    // targets but must leave the stack as deep as it was, with the same element on top.
    EXPECT_EQ(db4_stacks().current->top + 1, 2);
    EXPECT_EQ(top().reference, kK1);

    const std::vector<int32_t> refused{kK1[0], kK1[1], kO1[0], kO1[1]};
    go(kK1);
    // The first pair is allowed and the second is not; the detail names the one that failed.
    EXPECT_FALSE(db4_check_el_type_against_ref_att(refused, name_code("REFT")));
    EXPECT_EQ(db_error_detail(), "4CETARA:Reference is =" + std::to_string(kO1[0]) + "/" + std::to_string(kO1[1]));
    EXPECT_EQ(take_error(), 22);
    EXPECT_EQ(top().reference, kK1);
    // A reference not in the index leads nowhere.
    const std::vector<int32_t> missing{kBucketWord, 77};
    EXPECT_FALSE(db4_check_el_type_against_ref_att(missing, name_code("REFT")));
    EXPECT_EQ(take_error(), 22);
    EXPECT_EQ(top().reference, kK1);
    // Any target, and user-defined names, pass.
    EXPECT_TRUE(db4_check_el_type_against_ref_att(refused, name_code("REFA")));
    EXPECT_TRUE(db4_check_el_type_against_ref_att(refused, kUda1));
    EXPECT_FALSE(db4_check_el_type_against_ref_att(refused, name_code("DESC")));
    EXPECT_EQ(take_error(), 18);
}

TEST_F(DefinitionQueries, ListsOfADefinitionGiveTheirTypesFromTheFirstWord) {
    const int32_t worl = name_code("WORL");
    EXPECT_EQ(list_of(worl, kDbListMembers), (std::vector<int32_t>{4, name_code("KALL"), name_code("TABS"),
                                                                   name_code("OWNP"), name_code("KALH")}));
    EXPECT_EQ(list_of(name_code("OWNP"), kDbOwnerAttribute),
              (std::vector<int32_t>{2, worl, name_code("KALL")}));
    // KALL takes members of any type, so there are no types to list and -1 stands alone.
    EXPECT_EQ(list_of(name_code("KALL"), kDbListMembers), std::vector<int32_t>{-1});
    EXPECT_EQ(list_of(name_code("KALL"), name_code("REFT")),
              (std::vector<int32_t>{2, name_code("KALL"), name_code("TABS")}));
    EXPECT_EQ(list_of(name_code("KALL"), name_code("INTA")), std::vector<int32_t>{-17});
    // The four member types do not fit in three words; the list is refused and not cut short.
    EXPECT_EQ(list_of(worl, kDbListMembers, 3), std::vector<int32_t>{-23});
    EXPECT_EQ(list_of(0, kDbListMembers), std::vector<int32_t>{-538});
    EXPECT_EQ(list_of(name_code("KINT"), kDbListMembers), std::vector<int32_t>{-3});  // a table's definition
    // Type 0 failed with 538 above for want of a current element; now it means the type of T1.
    go(kT1);
    EXPECT_EQ(list_of(0, kDbOwnerAttribute), (std::vector<int32_t>{1, worl}));
}

TEST_F(DefinitionQueries, AttributeListsGiveNamesAndTypesInOrder) {
    std::vector<int32_t> names(20, 0);
    std::vector<int32_t> types(20, 0);
    int32_t size = 20;
    ASSERT_TRUE(db4_get_att_list_for_element(name_code("TABS"), names, types, size)) << db_last_error();
    names.resize(static_cast<std::size_t>(size));
    types.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(names, (std::vector<int32_t>{name_code("KNAM"), name_code("KINT"), name_code("KREF"), name_code("KNAU"),
                                           name_code("KNAF"), name_code("KIND"), name_code("KRFD"),
                                           name_code("KINV")}));
    EXPECT_EQ(types, (std::vector<int32_t>{15, 14, 16, 15, 15, 14, 16, 14}));
    // The required size in the message is the first one that did not fit, 4, and not the 8 that
    // the whole list takes.
    size = 3;
    EXPECT_FALSE(db4_get_att_list_for_element(name_code("TABS"), names, types, size));
    EXPECT_EQ(db_error_detail(), "4GALFE:Given size is 3, required size is 4");
    EXPECT_EQ(take_error(), 23);
}

TEST_F(DefinitionQueries, ElementInformationAnswersDefinitionWords) {
    const int32_t kall = name_code("KALL");
    EXPECT_EQ(element_info(0, name_code("KALH"), kDbSettingHardType), kall);
    // Naming the template type gives the same answer as leaving it 0.
    EXPECT_EQ(element_info(kKtsa, name_code("KALH"), kDbSettingHardType), kall);
    EXPECT_EQ(element_info(0, kall, kDbInfoAttributeCount), 13);
    EXPECT_EQ(element_info(0, name_code("WORL"), kDbInfoMemberTypeCount), 4);
    EXPECT_EQ(element_info(0, kall, kDbSettingOwnedMembers), 1);
    EXPECT_EQ(element_info(0, name_code("WORL"), kDbSettingOwnedMembers), 1);
    // An attribute name is no selector for element information, hence 542.
    EXPECT_EQ(element_info(0, kall, name_code("INTA")), -542);
    EXPECT_EQ(element_info(0, 0, kDbInfoAttributeCount), -538);
    go(kT1);
    EXPECT_EQ(element_info(0, 0, kDbInfoAttributeCount), 8);
}

TEST_F(DefinitionQueries, AttributeInformation) {
    const int32_t kall = name_code("KALL");
    struct Case {
        int32_t type;
        int32_t name;
        int32_t selector;
        int32_t value;
    };
    // No element is current yet: owner, lock and soft type are answered all the same, while INTA
    // and a user-defined name with type 0 give 538. The size of INTS is the 4 values its
    // definition has room for, not the 3 an element may hold. KNAM is an attribute of TABS, so
    // asking KALL for it gives 18.
    for (const Case& c : {
             Case{0, kDbLockAttribute, kDbAttInfoType, kDbTypeLogical},
             Case{0, kDbLockAttribute, kDbAttInfoSize, 1},
             Case{0, kDbOwnerAttribute, kDbAttInfoSize, 2},
             Case{0, kDbOwnerAttribute, kDbAttInfoType, kDbTypeReference},
             Case{0, kDbSettingSoftType, kDbAttInfoType, kDbTypeInteger},
             Case{0, kDbSettingSoftType, kDbAttInfoExtraWord, 0},
             Case{0, kDbSettingSoftType, kDbAttInfoKeyedNameTable, -542},
             Case{kall, name_code("INTS"), kDbAttInfoSize, 4},
             Case{kall, name_code("INTS"), kDbAttInfoType, kDbTypeIntegerArray},
             Case{kall, name_code("INTA"), kDbAttInfoKeyedNameTable, -542},
             Case{kall, name_code("INTA"), name_code("INTA"), -542},
             Case{kall, name_code("KNAM"), kDbAttInfoSize, -18},
             Case{name_code("TABS"), name_code("KNAM"), kDbAttInfoKeyedNameTable, 1},
             Case{name_code("TABS"), name_code("KNAF"), kDbAttInfoKeyedNameTable, 0},
             Case{0, name_code("INTA"), kDbAttInfoType, -538},
             Case{0, kUda1, kDbAttInfoType, -538},
         }) {
        EXPECT_EQ(info(c.type, c.name, c.selector), c.value) << name_text(c.name) << " " << c.selector;
    }
    // The extra word is non-zero for an attribute changed without a claim.
    EXPECT_NE(info(kall, name_code("NOCL"), kDbAttInfoExtraWord), info(kall, name_code("INTA"), kDbAttInfoExtraWord));

    go(kK1);
    set_ok(kUda1, kDbTypeIntegerArray, {4, 5, 6}, 3);
    EXPECT_EQ(info(0, kUda1, kDbAttInfoType), kDbTypeIntegerArray);
    // Here the size is the number of values the element holds, as there is no definition to set
    // another.
    EXPECT_EQ(info(0, kUda1, kDbAttInfoSize), 3);
    EXPECT_EQ(info(0, kUda1, kDbAttInfoKeyedNameTable), 0);
    EXPECT_EQ(info(0, kUda2, kDbAttInfoType), -18);
    // With an element current, type 0 also serves attributes of its definition, which failed with
    // 538 above.
    EXPECT_EQ(info(0, name_code("INTA"), kDbAttInfoType), kDbTypeInteger);
}

TEST_F(DefinitionQueries, UserDefinedAttributesAreListedInListOrder) {
    go(kK1);
    set_ok(kUda2, kDbTypeReal, {1}, 1);
    // Placed between the two user-defined attributes, INTD must be passed over in the answer, both
    // in the names and in the count.
    set_ok("INTD", kDbTypeInteger, {3}, 1);
    set_ok(kUda1, kDbTypeText, text_words("abc"), 3);
    std::vector<int32_t> names(4, 0);
    std::vector<int32_t> types(4, 0);
    int32_t size = 4;
    ASSERT_TRUE(db4_get_uda_atts(names, types, size)) << db_last_error();
    EXPECT_EQ(size, 2);
    // kUda2 comes first because it was set first; the order is that of the list, not of the name
    // codes.
    EXPECT_EQ(names[0], kUda2);
    EXPECT_EQ(names[1], kUda1);
    EXPECT_EQ(types[0], kDbTypeReal);
    EXPECT_EQ(types[1], kDbTypeText);
    size = 1;
    EXPECT_FALSE(db4_get_uda_atts(names, types, size));
    EXPECT_EQ(db_error_detail(), "4GUDAA:Given size is 1, required size is 2");
    EXPECT_EQ(take_error(), 23);
}

}  // namespace
}  // namespace krv::testing
