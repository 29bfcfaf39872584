// Containers of equal members and the headings elements of multi-column
// lists, on the main forms area.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/forms_fixture.h"
#include "ui/forms/fmlib/list_headings.h"
#include "ui/forms/forms_containers.h"

namespace krv::testing {
namespace {

// Checks the container calls and the list-heading calls against elements made afresh in the main
// forms area. The first fixture puts a container under an owner element, fills it through the put
// calls and reads it back as a list of pairs, so one comparison shows the order, the integers and
// the first texts after a change. Calls answer by code or count, and the tests check refused calls
// for leaving the members as they were. The second fixture puts plain strings into a source
// element, has a headings element made from it and compares the strings stored there.
class Containers : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        HCRTEL(FZMAIN(), 1, 0, owner_);
        ASSERT_NE(owner_, 0);
        // Kind 11, with one integer and three texts per member. The sizes the tests expect follow
        // from this shape: four words of the container's own plus one per member, and three
        // strings per member.
        container_ = FZCRCN(owner_, 11, 1, 3);
        ASSERT_NE(container_, 0);
    }

    // Appends members whose integer is the number given and whose first
    // text is the text given.
    void add(std::initializer_list<std::pair<int32_t, std::string_view>> members) {
        for (const auto& [value, text] : members) {
            // Position 0 appends. The answer is the new member's number, which the two puts below
            // need.
            const int32_t k = FZCNAD(container_, 0);
            ASSERT_EQ(FZCPTI(container_, k, 1, value), 0);
            ASSERT_EQ(FZCPTS(container_, k, 1, text), 0);
        }
    }

    // Each member as its integer and first text.
    std::vector<std::pair<int32_t, std::string>> members() const {
        std::vector<std::pair<int32_t, std::string>> result;
        // Members are numbered from 1, so the count itself is still a valid index. Texts 2 and 3
        // are not read here; a test that cares about them has to fetch them itself.
        for (int32_t k = 1; k <= HGETI1(container_, container_word::COUNT); ++k) {
            int32_t value = -1;
            std::string text;
            EXPECT_EQ(FZCGTI(container_, k, 1, value), 0);
            EXPECT_EQ(FZCGTS(container_, k, 1, text), 0);
            result.emplace_back(value, text);
        }
        return result;
    }

    int32_t owner_ = 0;
    int32_t container_ = 0;
};

using Members = std::vector<std::pair<int32_t, std::string>>;

TEST_F(Containers, MembersAreAddedInsertedAndRemovedInPlace) {
    EXPECT_EQ(HQTYPE(container_), forms_kind::CONTAINER);
    int32_t child = 0;
    ASSERT_TRUE(HQTREE(owner_, forms_tree::kFirstChild, child));
    EXPECT_EQ(child, container_);
    EXPECT_EQ(HGETI1(container_, container_word::KIND), 11);
    // The container is still empty, so member 1 is missing and the code is 2. Code 1 is kept for
    // an integer or text number outside the shape.
    EXPECT_EQ(FZCPTS(container_, 1, 1, "x"), 2);

    add({{1, "one"}, {2, "two"}, {3, "three"}});
    ASSERT_EQ(FZCPTS(container_, 3, 3, "third of three"), 0);
    // Inserting at 2 moves members 2 and 3 up with their integers and texts.
    EXPECT_EQ(FZCNAD(container_, 2), 4);
    EXPECT_EQ(members(), (Members{{1, "one"}, {0, ""}, {2, "two"}, {3, "three"}}));
    std::string text;
    EXPECT_EQ(FZCGTS(container_, 4, 3, text), 0);
    EXPECT_EQ(text, "third of three");
    // Four members: 4 own words + 4 x 1 integer = 8 words, and 3 x 4 = 12 strings.
    EXPECT_EQ(HQLNIR(container_), 4 + 4);
    EXPECT_EQ(HQLNSA(container_), 3 * 4);
    // Beyond the last member nothing is added, not even at the end.
    EXPECT_EQ(FZCNAD(container_, 6), 0);
    EXPECT_EQ(FZCNAD(container_, 5), 0);
    EXPECT_EQ(HGETI1(container_, container_word::COUNT), 4);

    // The answer is the number of members left, and -1 when there is no such member. Position 0
    // stands for the last one, so the second removal that succeeds takes "three" and leaves 2.
    EXPECT_EQ(FZCNRM(container_, 2), 3);
    EXPECT_EQ(members(), (Members{{1, "one"}, {2, "two"}, {3, "three"}}));
    EXPECT_EQ(FZCNRM(container_, 4), -1);
    EXPECT_EQ(FZCNRM(container_, 0), 2);
    EXPECT_EQ(members(), (Members{{1, "one"}, {2, "two"}}));
    EXPECT_EQ(FZCNRM(container_, 1), 1);
    EXPECT_EQ(members(), (Members{{2, "two"}}));
    EXPECT_EQ(HQLNIR(container_), 5);
    EXPECT_EQ(HQLNSA(container_), 3);

    // Clearing drops the members but keeps the container and its four words, so it can be filled
    // again. The next append is member 1 and starts with integer 0 and an empty text.
    FZCNCL(container_);
    EXPECT_EQ(HQLNIR(container_), 4);
    EXPECT_EQ(HQLNSA(container_), 0);
    EXPECT_EQ(FZCNRM(container_, 0), -1);
    EXPECT_EQ(FZCNAD(container_, 0), 1);
    EXPECT_EQ(members(), (Members{{0, ""}}));
}

TEST_F(Containers, EveryIndexIsCheckedAgainstTheShapeAndTheCount) {
    add({{7, "a"}});
    int32_t value = 5;
    std::string text = "left";
    struct Case {
        int32_t k;
        int32_t n;
        int32_t code;
    };
    // The first three cases break the integer number (one integer per member, so 0, 2 and -1 fail)
    // and give 1; the others break the member number and give 2. Position 0 has no special meaning
    // for put and get, unlike in adding and removing.
    for (const Case c : {Case{1, 0, 1}, Case{1, 2, 1}, Case{1, -1, 1}, Case{0, 1, 2}, Case{2, 1, 2},
                         Case{-3, 1, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.k << "," << c.n);
        EXPECT_EQ(FZCPTI(container_, c.k, c.n, 9), c.code);
        EXPECT_EQ(FZCGTI(container_, c.k, c.n, value), c.code);
        // A refused read sets the value to 0 instead of leaving the 5 it began with; the text
        // below is emptied in the same way.
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(FZCPTS(container_, 1, 4, "t"), 1);
    EXPECT_EQ(FZCGTS(container_, 1, 4, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(FZCGTS(container_, 2, 1, text), 2);
    EXPECT_EQ(members(), (Members{{7, "a"}}));
    // Not a container at all: no member is there.
    EXPECT_EQ(FZCPTI(owner_, 1, 1, 9), 2);
    EXPECT_EQ(FZCNAD(owner_, 0), 0);
    EXPECT_EQ(FZCNRM(owner_, 0), -1);
    // A width cuts or pads the text.
    ASSERT_EQ(FZCPTS(container_, 1, 2, 3, "abcdef"), 0);
    ASSERT_EQ(FZCGTS(container_, 1, 2, text), 0);
    EXPECT_EQ(text, "abc");
    ASSERT_EQ(FZCPTS(container_, 1, 2, 4, "ab"), 0);
    ASSERT_EQ(FZCGTS(container_, 1, 2, text), 0);
    EXPECT_EQ(text, "ab  ");
}

TEST_F(Containers, SearchByTextFromAStartUpwards) {
    add({{1, ""}, {2, "AB   "}, {3, "ab"}, {4, "C"}});
    struct Case {
        std::string_view text;
        int32_t j;
        int32_t start;
        int32_t found;
    };
    // Trailing blanks do not count but case does: "AB" finds member 2, stored as "AB   ", while
    // "ab" finds 3. The start is included, so "C" from 4 finds 4. A start past the last member, 5
    // of 4, searches from the first again and finds 2. A text number outside 1 to 3 finds nothing.
    for (const Case c : {Case{"AB", 1, 0, 2}, Case{"AB  ", 1, 0, 2}, Case{"ab", 1, 0, 3}, Case{"AB", 1, 3, 0},
                         Case{"AB", 1, 5, 2}, Case{"", 1, 2, 0}, Case{"", 1, 0, 1}, Case{"C", 1, 4, 4},
                         Case{"C", 4, 0, 0}, Case{"C", 0, 0, 0}, Case{"", 2, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << "'" << c.text << "' " << c.j << " from " << c.start);
        EXPECT_EQ(FZCNFV(container_, c.text, c.j, c.start), c.found);
    }
}

class ListHeadings : public FormsStoreTest {
protected:
    static int32_t source(const std::vector<std::string>& headings) {
        int32_t element = 0;
        HCRTEL(FZMAIN(), 0, 0, element);
        for (const std::string& heading : headings) {
            // Index 0 adds the string after those already there, so the element ends up with one
            // string per heading in the order given.
            HPUTS1(element, 0, heading, static_cast<int32_t>(heading.size()));
        }
        return element;
    }
    static std::vector<std::string> strings(int32_t element) {
        std::vector<std::string> result;
        for (int32_t i = 1; i <= HQLNSA(element); ++i) result.push_back(forms_string(element, i));
        return result;
    }
};

TEST_F(ListHeadings, HeadingsAreJoinedByTabsAndKeptOneByOne) {
    using Strings = std::vector<std::string>;
    struct Case {
        Strings headings;
        Strings stored;
    };
    // The joined text holds 256 characters: 200 of the first heading and a tab make 201, which
    // leaves 55 for the second. Its own string is cut to the same 55.
    const std::string long_a(200, 'a');
    const std::string long_b(100, 'b');
    const std::vector<Case> cases = {
        {{"Name"}, {"Name", "Name", ""}},
        {{"A", "B", "C"}, {"A\tB\tC", "A", "B", "C", ""}},
        {{"A", "", "C"}, {"A\t\tC", "A", "", "C", ""}},
        {{"W", "X", "Y", "Z"}, {"W\tX\tY\tZ", "W", "X", "Y", "Z", ""}},
        // Too long for the joined text: it stops at 256 and the heading that
        // did not fit keeps only its start.
        {{long_a, long_b}, {long_a + "\t" + long_b.substr(0, 55), long_a, long_b.substr(0, 55), ""}},
    };
    for (const Case& c : cases) {
        const int32_t headings = FCRHDG(source(c.headings));
        ASSERT_NE(headings, 0);
        EXPECT_EQ(HQTYPE(headings), forms_kind::HEADINGS);
        int32_t parent = 0;
        EXPECT_FALSE(HQTREE(headings, forms_tree::kParent, parent) && parent != 0);
        // The stored strings are the joined text, the headings and an empty one at the end, so the
        // heading count is two less than the string count: 6 strings for W, X, Y and Z.
        EXPECT_EQ(FQHNHD(headings), static_cast<int32_t>(c.headings.size()));
        EXPECT_EQ(strings(headings), c.stored);
        std::string joined;
        FQHSTR(headings, joined);
        EXPECT_EQ(joined, c.stored.front());
    }
    // An element that is not a headings element gives an empty text, overwriting what was there,
    // and element 0 counts no headings.
    std::string joined = "left";
    FQHSTR(source({"A"}), joined);
    EXPECT_EQ(joined, "");
    EXPECT_EQ(FQHNHD(0), 0);
}

}  // namespace
}  // namespace krv::testing
