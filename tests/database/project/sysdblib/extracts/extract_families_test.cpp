// Extract chains and families, and the location tests outside a
// multi-location project.
#include <gtest/gtest.h>

#include <array>

#include "administration_project.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/system_codes.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kTeam = name_code("TEAM");

using ExtractFamilies = AdministrationProject;

TEST_F(ExtractFamilies, TheMasterIsFoundUpTheChainAndLeftCurrent) {
    // EXTMAS takes no element and starts from the current one, so the DGOTO is needed. It climbs
    // from X11 over X1 to MODEL and stays there, which moves the caller's current element.
    DGOTO(words("/*TEAM/X11"));
    ElementWords master{};
    int32_t error = -1;
    EXTMAS(kDatabaseType, master, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(master, words("/*TEAM/MODEL"));
    ElementWords current{};
    DGETF(name_code("REF"), current);
    EXPECT_EQ(current, words("/*TEAM/MODEL"));

    // The type passed in decides: MODEL is still current, yet TEAM is refused.
    EXTMAS(kTeam, master, error);
    EXPECT_EQ(error, kNotADatabaseError);
    db_clear_error();
}

TEST_F(ExtractFamilies, TheChainUpAndTheWholeFamilyMasterFirst) {
    int32_t count = 0;
    int32_t error = -1;
    // The chain includes the element it starts from and runs from there up to the master.
    EXTALS(words("/*TEAM/X11"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(listed(count), (Names{"/*TEAM/X11", "/*TEAM/X1", "/*TEAM/MODEL"}));

    // Starting low in the family gives the same whole family. MODEL's direct extracts come first,
    // then X11, which belongs to X1. The owner links decide who belongs, so ONLY is listed despite
    // its database number 4, and so are W3 and W0 from the user's list.
    EXTFAM(words("/*TEAM/X11"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(listed(count),
              (Names{"/*TEAM/MODEL", "/*TEAM/X1", "/*TEAM/ONLY", "/*TEAM/W3", "/*TEAM/W0", "/*TEAM/X11"}));

    EXTFAM(words("/*TEAM/TWO"), kDatabaseType, list_, count, error);
    EXPECT_EQ(listed(count), (Names{"/*TEAM/TWO"}));

    // A refused call empties the list, so the entry of TWO from the call before does not linger.
    EXTFAM(words("/*TEAM"), kTeam, list_, count, error);
    EXPECT_EQ(error, kNotADatabaseError);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(HQLNIR(list_), 0);
}

// CYC1 and CYC2 own each other, so a climb that did not watch for repeats would never end. EXTMAS
// zeroes the master. EXTALS still hands back the two elements it met, each once, along with the
// error, whereas EXTFAM gives none. Callers must look at the error and not only at the count.
TEST_F(ExtractFamilies, AChainOfOwnersWithoutAMasterIsBroken) {
    DGOTO(words("/*TEAM/CYC1"));
    ElementWords master{};
    int32_t error = 0;
    EXTMAS(kDatabaseType, master, error);
    EXPECT_EQ(error, kNotADatabaseError);
    EXPECT_EQ(master, (ElementWords{0, 0}));
    int32_t count = 0;
    EXTALS(words("/*TEAM/CYC1"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, kNotADatabaseError);
    EXPECT_EQ(listed(count), (Names{"/*TEAM/CYC1", "/*TEAM/CYC2"}));
    EXTFAM(words("/*TEAM/CYC1"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, kNotADatabaseError);
    EXPECT_EQ(count, 0);
}

TEST_F(ExtractFamilies, ForeignDatabasesAndLocationTestsOfASingleLocationProject) {
    EXPECT_TRUE(ISDBFR(words("/*TEAM/FOREIGN")));
    EXPECT_FALSE(ISDBFR(words("/*TEAM/MODEL")));
    // A null reference counts as not foreign.
    EXPECT_FALSE(ISDBFR(ElementWords{0, 0}));
    int32_t error = -1;
    // The four share one signature. With a single location each of them passes, even for an
    // extract of an extract such as X11.
    for (const auto test : {ISEXOP, ISEXMP, ISEXAP, ISEXCP}) {
        EXPECT_TRUE(test(words("/*TEAM/X11"), kDatabaseType, error));
        EXPECT_EQ(error, 0);
    }
}

}  // namespace
}  // namespace krv::testing
