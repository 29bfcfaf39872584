// Pseudo attributes through the getters: the families of the database types
// that the dictionary lists, in order, the family of every type for ALL, the
// rooms the families are given, stored-then-pseudo attributes and
// identified elements.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "getters_fixture.h"
#include "model/catalogue/catalogue_parameters.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "test_families.h"

namespace krv::testing {
namespace {

class PseudoDispatch : public GettersDatabase {
protected:
    void SetUp() override {
        GettersDatabase::SetUp();
        register_test_families();
    }

    // The one integer the getter answers, or the status.
    int32_t integer(const Ref& element, int32_t attribute, int32_t& status) const {
        std::array<int32_t, 3> values{};
        int32_t count = 0;
        GATINT(element, 0, attribute, 0, 0, 0, values, count, status);
        EXPECT_EQ(kernel_place(), place_before);
        EXPECT_EQ(db_last_error(), 0);
        return values[0];
    }

    std::array<int32_t, 4> place_before{};
};

TEST_F(PseudoDispatch, TheListedFamiliesAnswerInTurn) {
    ASSERT_EQ(db_go_to_element(e3), 1);
    place_before = kernel_place();
    struct Case {
        const char* what;
        int32_t attribute;
        int32_t status;
        int32_t value;
    };
    const std::vector<Case> cases = {
        {"the first family refuses, the second answers", name_code("TWOFAM"), 0, 77},
        {"the first family has no value: the second is not asked", name_code("FIRSTN"), 201, 0},
        {"a database type without a family", name_code("UNREG"), 201, 0},
        {"an unknown type, then a family", name_code("NOTYPE"), 0, 5},
        {"ALL after the first entry is no type", name_code("LATEAL"), 201, 0},
        {"ALL first: the family of every type", name_code("SEQU"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t status = -1;
        const int32_t value = integer(e1, c.attribute, status);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(name_insert(), c.attribute);
        }
    }
    int32_t status = -1;
    EXPECT_EQ(integer(e2, name_code("SEQU"), status), 2);
}

TEST_F(PseudoDispatch, ALaterRegistrationReplacesTheEarlierRoutine) {
    EXPECT_EQ(register_second_korv_integers(), 3);
    int32_t status = -1;
    place_before = kernel_place();
    EXPECT_EQ(integer(e1, name_code("TWOFAM"), status), 1234);
    EXPECT_EQ(status, 0);
}

TEST_F(PseudoDispatch, StoredFirstThenComputed) {
    place_before = kernel_place();
    int32_t value = 0;
    int32_t status = -1;
    GATIN1(e1, 0, name_code("BOTH"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 4);
    GATIN1(s1, 0, name_code("BOTH"), value, status);  // a site holds no such attribute
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(kernel_place(), place_before);
}

TEST_F(PseudoDispatch, FamiliesAreGivenTheGettersRooms) {
    place_before = kernel_place();
    std::array<float, 2> reals{};
    int32_t count = 0;
    int32_t status = -1;
    GATREA(e1, 0, name_code("PARAM"), 0, 0, 0, Ref{0, 0}, 0, reals, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(reals, (std::array<float, 2>{0.5F, 1.5F}));
    EXPECT_EQ(family_rooms().reals, 200U);

    // One value of a catalogue parameter list goes to the catalogue, which
    // reads the whole list through the family and answers the value asked for.
    GTPINI();
    GATREA(e1, 0, name_code("PARAM"), 2, 2, 0, Ref{0, 0}, 0, reals, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(reals[0], 1.5F);

    // A list longer than a cache slot is answered whole but never cached, so
    // a value beyond the slot's hundred is still read from the list.
    for (const int32_t index : {120, 150, 120}) {
        const int32_t reads = parameter_cache().lists_read;
        GATREA(e1, 0, name_code("LONGPA"), index, index, 0, Ref{0, 0}, 0, reals, count, status);
        EXPECT_EQ(status, 0) << index;
        EXPECT_EQ(reals[0], static_cast<float>(index));
        EXPECT_EQ(parameter_cache().lists_read, reads + 1) << index;
    }
    GATREA(e1, 0, name_code("LONGPA"), 151, 151, 0, Ref{0, 0}, 0, reals, count, status);
    EXPECT_EQ(status, 223);

    integer(e1, name_code("TWOFAM"), status);
    EXPECT_EQ(family_rooms().integers, 1500U);

    std::array<int32_t, 10> text{};
    int32_t length = 0;
    GATTXT(e1, 0, name_code("PSTEXT"), 0, text, length, status);
    EXPECT_EQ(status, 154);
    EXPECT_EQ(family_rooms().text, 1000U);
    EXPECT_EQ(name_insert(), name_code("PSTEXT"));
    EXPECT_EQ(kernel_place(), place_before);
}

TEST_F(PseudoDispatch, OtherKindsReachTheirSlots) {
    place_before = kernel_place();
    std::array<float, 3> position{};
    int32_t status = -1;
    GATPS1(e1, 0, name_code("PSPOS"), position, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(position, (std::array<float, 3>{1.0F, 2.0F, 3.0F}));

    std::array<char, 30> bytes{};
    int32_t length = 0;
    GATSTR(e1, 0, name_code("PSWORD"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(length)), "Rule for FLNM");
    GATSTR(e1, 0, name_code("FLNM"), 0, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), static_cast<std::size_t>(length)), "/E1");

    // Identified elements: a list attribute through the list, another through
    // its first reference and the type of the element it names.
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    GATID1(e1, 0, name_code("MEMLST"), reference, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reference, s1);
    EXPECT_EQ(type, name_code("SITE"));
    reference = {};
    GATIDQ(e1, 0, name_code("OWNLST"), 0, reference, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reference, s1);
    EXPECT_EQ(type, name_code("SITE"));
    EXPECT_EQ(family_rooms().references, 2000U);

    PCRTAR();
    int32_t list = 0;
    PCRTEL(0, 0, list);
    int32_t count = 0;
    GATIDR(e1, 0, name_code("LINK"), 0, list, count, status);
    EXPECT_EQ(status, 206);
    GATIDR(e1, 0, name_code("MEMLST"), 0, list, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(HQLNIR(list), 3);
    HDLTEL(list);
    EXPECT_EQ(kernel_place(), place_before);
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
