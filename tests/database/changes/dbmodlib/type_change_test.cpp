// The change of an element's type in place on the fixture's design
// database: the element keeps its reference, place, members' order, the
// references to it and its surviving values; a type of another change class,
// or an owner that cannot take the new type, changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// These tests change an element's type and check that everything around it still holds. Values,
// references and the owner's member list are set or noted first, then change() makes the one call
// under test, and the same things are read again. The element keeps its reference, so words()
// leads to it before and after the change. Reading moves the current element, so where that
// matters it is compared first.
constexpr int32_t kChangedAngle = name_code("ANGL");
constexpr int32_t kChangedCref = name_code("CREF");
constexpr int32_t kChangedHref = name_code("HREF");

class TypeChange : public DesignDatabase {
protected:
    // Makes the element current and leaves it so, which later reads in the tests rely on.
    int32_t type_of(std::string_view element) {
        DGOTO(words(element));
        return current_element_type();
    }
    int32_t change(std::string_view element, std::string_view from, std::string_view to) {
        int32_t status = -1;
        COPCHG(words(element), pack_name(from), pack_name(to), status);
        return status;
    }
};

TEST_F(TypeChange, AnElbowBecomesABendInItsPlaceWithItsReferenceAndValues) {
    DGOTO(words("/B1C1"));
    DPUTR(kChangedAngle, 45.0F);
    DGOTO(words("/B2"));
    DPUTF(kChangedHref, words("/B1C1"));
    ASSERT_EQ(db_last_error(), 0);
    const auto before = members_of(words("/B1"));

    EXPECT_EQ(change("/B1C1", "ELBO", "BEND"), 0);
    // The last DGOTO before the change went to /B2, so this shows that the change itself leaves
    // the changed element current. It has to stand before type_of(), which would go there anyway.
    EXPECT_EQ(kernel_current(), words("/B1C1"));
    EXPECT_EQ(type_of("/B1C1"), pack_name("BEND"));
    EXPECT_EQ(members_of(words("/B1")), before) << "same place among the members";
    DGOTO(words("/B1C1"));
    float angle = 0;
    DGETR(kChangedAngle, angle);
    EXPECT_FLOAT_EQ(angle, 45.0F);
    DGOTO(words("/B2"));
    std::array<int32_t, 2> href{};
    DGETF(kChangedHref, href);
    EXPECT_EQ(href, words("/B1C1")) << "a reference to it still leads to it";
    // Goes through the stored reference and not through the fixture's, so the type read next is
    // that of the element /B2 really points to.
    DGOTO(href);
    EXPECT_EQ(current_element_type(), pack_name("BEND"));
}

// CREF can be set while the element is a bend and goes when it becomes an elbow again. The change
// still answers 0, so a value lost this way is not reported as a failure.
TEST_F(TypeChange, ABendBackToAnElbowLosesWhatTheElbowCannotHold) {
    ASSERT_EQ(change("/B1C1", "ELBO", "BEND"), 0);
    DGOTO(words("/B1C1"));
    DPUTF(kChangedCref, words("/B2"));
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_EQ(change("/B1C1", "BEND", "ELBO"), 0);
    EXPECT_EQ(type_of("/B1C1"), pack_name("ELBO"));
    std::array<int32_t, 2> cref{};
    // Reads from /B1C1, which type_of() has just made current. The failure is expected, and it is
    // cleared afterwards so that it does not linger in the kernel's state.
    DGETF(kChangedCref, cref);
    EXPECT_NE(db_last_error(), 0) << "an elbow holds no CREF";
    db_clear_error();
}

TEST_F(TypeChange, AnElementTheKernelKeepsElsewhereKeepsItsTypeAndMembers) {
    const auto before = members_of(words("/B1"));
    DGOTO(words("/B1C1"));
    int32_t held = 0;
    // DSAVE makes the kernel hold on to the current element under a number. While it does, the
    // change is refused with 10029, and DDEST gives the hold up again.
    DSAVE(held);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_EQ(change("/B1C1", "ELBO", "BEND"), 10029);
    DDEST(held);
    db_clear_error();
    EXPECT_EQ(type_of("/B1C1"), pack_name("ELBO"));
    EXPECT_EQ(members_of(words("/B1")), before);
}

TEST_F(TypeChange, OtherClassesAndRefusedOwnersChangeNothing) {
    const auto before = members_of(words("/B1"));
    struct Case {
        const char* element;
        const char* from;
        const char* to;
        int32_t status;
    };
    // An elbow to a tee and a valve to an elbow cross change classes and answer 704. An elbow to
    // an elbow answers 0 although there is nothing to change. The types and the member order are
    // read after all three cases, so none of them may leave a trace.
    for (const Case& c : {Case{"/B1C1", "ELBO", "TEE", 704}, Case{"/B1C2", "VALV", "ELBO", 704},
                          Case{"/B1C1", "ELBO", "ELBO", 0}}) {
        EXPECT_EQ(change(c.element, c.from, c.to), c.status) << c.element << " to " << c.to;
    }
    EXPECT_EQ(type_of("/B1C1"), pack_name("ELBO"));
    EXPECT_EQ(type_of("/B1C2"), pack_name("VALV"));
    EXPECT_EQ(members_of(words("/B1")), before);
}

}  // namespace
}  // namespace krv::testing
