// Element lists filtered by predicates and expanded through reference lists
// and the logical tree of the design database.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_expansion_setting.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_utils.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"
#include "tests/database/objects/objects_resets.h"

namespace krv::testing {
namespace {

class ElementListExpansion : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        reset_utility_errors();
    }
    std::vector<std::string> names(const std::vector<DB_Element>& elements) const {
        std::vector<std::string> out;
        for (const DB_Element& e : elements) out.push_back(named(e));
        return out;
    }
    std::vector<DB_Element> elements(std::initializer_list<const char*> list) const {
        std::vector<DB_Element> out;
        for (const char* name : list) out.push_back(element(name));
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(ElementListExpansion, FiltersKeepOrRemoveWhatPasses) {
    const DB_PredicateTrue all;
    std::vector<DB_Element> list = elements({"/E1", "/P1", "/E2"});
    std::vector<DB_Element> copied{element("/S1")};
    DB_Utils::filter(list, all, copied);
    EXPECT_EQ(names(copied), (Names{"/S1", "/E1", "/P1", "/E2"}));
    DB_Utils::filter(list, DB_PredicateType(NOUN_EQUI));
    EXPECT_EQ(names(list), (Names{"/P1"}));
    DB_Utils::filter(list, all);
    EXPECT_TRUE(list.empty());

    // Equipment is replaced by its owner; the pipe stays.
    list = elements({"/E1", "/P1"});
    DB_Utils::replace(list, DB_PredicateType(NOUN_EQUI), *ATT_OWNER);
    EXPECT_EQ(names(list), (Names{"/Z1", "/P1"}));
}

TEST_F(ElementListExpansion, ExpandListGivesTheSortedUnionAndReportsTheFirstFailure) {
    std::vector<DB_Element> out = elements({"/E1"});
    EXPECT_TRUE(DB_Utils::expandList({}, *ATT_MEMB, out));
    EXPECT_TRUE(out.empty());

    // A pipe listed twice and one of its branches: each member once, in
    // element order, whatever the order of the list.
    ASSERT_TRUE(DB_Utils::expandList(elements({"/B1", "/P1", "/P1"}), *ATT_MEMB, out));
    std::vector<DB_Element> expected = elements({"/B1", "/B2"});
    for (const ElementWords& member : members_of(words("/B1"))) expected.emplace_back(DB_Ref(member[0], member[1]));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out, expected);

    // An element that cannot be read: false, its error in the utilities'
    // errors, and the others still expanded.
    const DB_Element gone(DB_Ref(words("/P1")[0], 999999));
    EXPECT_FALSE(DB_Utils::expandList({gone, element("/P1")}, *ATT_MEMB, out));
    EXPECT_EQ(names(out), (Names{"/B1", "/B2"}));
    std::vector<MR_Message> errors;
    DB_Utils::getErrors().RetrieveEmbeddedMessages(errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].ModuleNumber(), 0);
}

// The values sorted once answer as the ordered set did: the same elements,
// result and errors, from lists in any order or in order already, with
// elements listed twice, unreadable or holding no such list.
TEST_F(ElementListExpansion, ExpandListSortedOnceAnswersAsTheOrderedSet) {
    const DB_Element gone(DB_Ref(words("/P1")[0], 999999));
    struct Case {
        std::vector<DB_Element> list;
        const DB_Attribute* attribute;
    };
    const std::vector<Case> cases{
        {{}, ATT_MEMB},
        {elements({"/B1", "/P1", "/P1", "/Z1", "/B2"}), ATT_MEMB},
        {elements({"/P1"}), ATT_MEMB},
        {elements({"/B1", "/B2"}), ATT_MEMB},
        {{element("/P1"), gone, element("/B2"), gone}, ATT_MEMB},
        {elements({"/B1C1", "/B1C3", "/B2C1", "/B2", "/B1"}), ATT_OWNER},
    };
    struct Answer {
        bool all_read;
        std::vector<DB_Element> out;
        std::size_t errors;
    };
    const auto expand = [&](const Case& c, bool sorted) {
        db_set_sorted_expansion(sorted);
        Answer answer{false, elements({"/E1"}), 0};
        answer.all_read = DB_Utils::expandList(c.list, *c.attribute, answer.out);
        std::vector<MR_Message> errors;
        DB_Utils::getErrors().RetrieveEmbeddedMessages(errors);
        answer.errors = errors.size();
        db_set_sorted_expansion(true);
        return answer;
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Answer now = expand(cases[n], true);
        const Answer before = expand(cases[n], false);
        EXPECT_EQ(now.all_read, before.all_read) << n;
        EXPECT_EQ(names(now.out), names(before.out)) << n;
        EXPECT_EQ(now.errors, before.errors) << n;
    }
}

TEST_F(ElementListExpansion, TreeWalksCollectBelowTheElements) {
    std::vector<DB_Element> out{element("/S1")};
    DB_Utils::allElementsBelow(element("/P1"), DB_PredicateType(NOUN_BRAN), out);
    EXPECT_EQ(names(out), (Names{"/B1", "/B2"}));
    DB_Utils::expandListScan(elements({"/B2", "/P1"}), DB_PredicateType(NOUN_FLAN), out);
    std::vector<DB_Element> flanges = elements({"/B1C3", "/B2C1"});
    std::sort(flanges.begin(), flanges.end());
    EXPECT_EQ(out, flanges);

    // Owners of the listed elements, the unset reference of the world left out.
    DB_Utils::expandListScalar(elements({"/E2", "/E1", "/P1"}), *ATT_OWNER, out);
    EXPECT_EQ(names(out), (Names{"/Z1"}));

    DB_Utils::allAttributesBelow(element("/P1"), *ATT_MEMB, out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(names(out).front(), "/B1");
    EXPECT_EQ(std::count(out.begin(), out.end(), element("/B1C1")), 1);
}

TEST_F(ElementListExpansion, PrimaryMemberLooksBelowTheElementOnly) {
    // The branch's components are not primary; the zone holds pipes and
    // equipment, which are.
    EXPECT_TRUE(DB_Utils::primaryMember(element("/Z1")));
    EXPECT_FALSE(DB_Utils::primaryMember(element("/E1X")));
    EXPECT_FALSE(DB_Utils::primaryMember(element("/B2C2")));
}

}  // namespace
}  // namespace krv::testing
