// Equality, cloning and the empty forms of the predicates: what needs no
// database.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_elements.h"
#include "database/objects/db_predicate_exp.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_predicate_values.h"

namespace {

using Owned = std::unique_ptr<DB_Predicate>;

// Checks how predicates compare, copy and behave when empty, without opening a database. Each row
// holds two factories and the expected answer, so the comparison is made between two separately
// built objects. A second test clones predicates and compares the clones with their originals, and
// a third calls combinations on a null element. Equality follows the class first and then whatever
// data that class chooses to compare, which differs from class to class.
struct EqualityCase {
    const char* what;
    // Factories are stored because the table is filled from an initializer list, which copies its
    // rows, and a unique_ptr cannot be copied.
    std::function<Owned()> a;
    std::function<Owned()> b;
    bool equal;
};

template <class P, class... Args>
std::function<Owned()> make(Args... args) {
    // The arguments are captured by value, since the function runs long after make has returned.
    // Without arguments it builds the predicate's empty form.
    return [=] { return Owned(new P(args...)); };
}

// A braced list cannot be deduced through the parameter pack of make, so lists of types need a
// factory that names the vector type.
std::function<Owned()> type_set(std::vector<const DB_Noun*> types) {
    return [=] { return Owned(new DB_PredicateType(types)); };
}

TEST(PredicateEquality, ComparesClassThenOwnData) {
    const std::vector<int> words{3, 1, 2};
    const std::vector<int> other_words{3, 1, 4};
    // Equal does not always mean the same answers. Attribute tests compare equal although
    // attribute and value differ, and field tests although their codes differ. In the other
    // direction, two Ors built from equal members are unequal, because the members are different
    // objects. Type sets ignore order and repetition.
    const std::vector<EqualityCase> cases{
        {"type sets in another order, one named twice", type_set({NOUN_EQUI, NOUN_BRAN, NOUN_EQUI}),
         type_set({NOUN_BRAN, NOUN_EQUI}), true},
        {"type sets that differ", type_set({NOUN_EQUI}), type_set({NOUN_BRAN}), false},
        {"hard type against type", make<DB_PredicateHardType>(NOUN_EQUI), make<DB_PredicateType>(NOUN_EQUI), false},
        {"true against dum", make<DB_PredicateTrue>(), make<DB_PredicateDum>(), false},
        {"false against false", make<DB_PredicateFalse>(), make<DB_PredicateFalse>(), true},
        {"attribute tests on different attributes",
         [] { return Owned(new DB_PredicateAttEqual<bool>(ATT_TEXIST, true)); },
         [] { return Owned(new DB_PredicateAttEqual<bool>(ATT_LOCK, false)); }, true},
        {"field tests on different codes", [] { return Owned(new DB_PredicateElementTypeFieldTrue(1)); },
         [] { return Owned(new DB_PredicateElementTypeFieldTrue(2)); }, true},
        {"empty ors", make<DB_PredicateOr>(), make<DB_PredicateOr>(), true},
        {"ors of equal but distinct members",
         [] { return Owned(new DB_PredicateOr(DB_PredicateTrue(), DB_PredicateFalse())); },
         [] { return Owned(new DB_PredicateOr(DB_PredicateTrue(), DB_PredicateFalse())); }, false},
        {"empty and against empty or", make<DB_PredicateAnd>(), make<DB_PredicateOr>(), false},
        {"nots of equal inner predicates", [] { return Owned(new DB_PredicateNot(DB_PredicateTrue())); },
         [] { return Owned(new DB_PredicateNot(DB_PredicateTrue())); }, true},
        {"not with and without inner predicate", [] { return Owned(new DB_PredicateNot(DB_PredicateTrue())); },
         make<DB_PredicateNot>(), false},
        {"empty nots", make<DB_PredicateNot>(), make<DB_PredicateNot>(), true},
        {"owner tests of different inner predicates",
         [] { return Owned(new DB_PredicateOnOwner(DB_PredicateTrue())); },
         [] { return Owned(new DB_PredicateOnOwner(DB_PredicateFalse())); }, false},
        {"expressions of the same words", [=] { return Owned(new DB_PredicateExp(DB_Expression(words))); },
         [=] { return Owned(new DB_PredicateExp(DB_Expression(words))); }, true},
        {"expressions of other words", [=] { return Owned(new DB_PredicateExp(DB_Expression(words))); },
         [=] { return Owned(new DB_PredicateExp(DB_Expression(other_words))); }, false},
        {"empty element lists", make<DB_PredicateList>(), make<DB_PredicateList>(), true},
        {"below against list", make<DB_PredicateBelow>(), make<DB_PredicateList>(), false},
    };
    for (const EqualityCase& c : cases) {
        const Owned a = c.a();
        const Owned b = c.b();
        EXPECT_EQ(*a == *b, c.equal) << c.what;
        // Asked both ways round, as a comparison between two classes could answer differently
        // depending on which side runs it.
        EXPECT_EQ(*b == *a, c.equal) << c.what << " (reversed)";
        EXPECT_EQ(*a != *b, !c.equal) << c.what;
        // This also holds for a filled Or, whose members are then the very same objects.
        EXPECT_TRUE(*a == *a) << c.what << " against itself";
    }
}

TEST(PredicateEquality, ClonesEqualTheirOriginalExceptNonEmptyOrAnd) {
    // The flag says whether a clone equals its original. It is false for a filled Or or And:
    // cloning makes new members, and these classes compare members by identity.
    std::vector<std::pair<Owned, bool>> originals;
    originals.emplace_back(new DB_PredicateType(NOUN_SITE), true);
    originals.emplace_back(new DB_PredicateNot(new DB_PredicateType(NOUN_SITE)), true);
    originals.emplace_back(new DB_PredicateAnyAncestor(DB_PredicateFalse()), true);
    originals.emplace_back(new DB_PredicateOr(), true);
    originals.emplace_back(new DB_PredicateOr(new DB_PredicateTrue(), new DB_PredicateFalse()), false);
    originals.emplace_back(new DB_PredicateAnd(DB_PredicateTrue(), DB_PredicateTrue()), false);
    for (auto& [original, equal] : originals) {
        const Owned clone(original->clone());
        EXPECT_EQ(*clone == *original, equal) << typeid(*original).name();
        // The order matters: the second clone is made from the first while the original exists,
        // and the original is destroyed before the two are compared. A clone that still pointed
        // into the original would be reading freed memory here.
        const Owned second(clone->clone());
        original.reset();
        // The clone owns copies of everything it holds.
        EXPECT_EQ(*second == *clone, equal);
    }
}

TEST(PredicateEquality, EmptyCombinationsAnswerWithoutTheElement) {
    // A null element has nothing to read, so the answers below come from the predicates alone.
    const DB_Element none;
    // Without members Or is false and And is true. Not, the owner test and the ancestor test are
    // false without an inner predicate, so an empty Not is not the opposite of an empty Or.
    EXPECT_FALSE(DB_PredicateOr()(none));
    EXPECT_TRUE(DB_PredicateAnd()(none));
    EXPECT_FALSE(DB_PredicateNot()(none));
    EXPECT_FALSE(DB_PredicateOnOwner()(none));
    EXPECT_FALSE(DB_PredicateAnyAncestor()(none));
    EXPECT_TRUE(DB_PredicateAnd(DB_PredicateTrue(), DB_PredicateDum())(none));
    EXPECT_FALSE(DB_PredicateAnd(DB_PredicateTrue(), DB_PredicateFalse())(none));
    EXPECT_TRUE(DB_PredicateOr(DB_PredicateFalse(), DB_PredicateTrue())(none));
    EXPECT_TRUE(DB_PredicateNot(DB_PredicateFalse())(none));
}

}  // namespace
