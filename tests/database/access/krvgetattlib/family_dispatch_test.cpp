// The modelling and catalogue families as the dispatchers find them: their
// registration, the caches the modelling family's start resets, codes of
// another family, an attribute passed from the modelling family on to the
// catalogue family, and the references whose rows need no service not
// built yet.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_parameters.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

template <typename Routine>
bool registered(int32_t slot, int32_t database_type, Routine* routine) {
    PlugValue cell{};
    int32_t status = -1;
    GTDPLU(slot, database_type, cell, status);
    return status == 0 && plug_routine<Routine>(cell) == routine;
}

class FamilyDispatch : public PpointCatalogue {
protected:
    void SetUp() override {
        PpointCatalogue::SetUp();
        KRVPPG();
        CATPPG();
    }
};

TEST_F(FamilyDispatch, BothFamiliesRegisterTheirTenRoutinesAndTheModellingStartResetsItsCaches) {
    EXPECT_TRUE(registered(kPseudoReferenceSlot, 1, &KRVPRF));
    EXPECT_TRUE(registered(kPseudoRealSlot, 1, &KRVPRE));
    EXPECT_TRUE(registered(kPseudoDirectionSlot, 1, &KRVPDI));
    EXPECT_TRUE(registered(kPseudoPositionSlot, 1, &KRVPPO));
    EXPECT_TRUE(registered(kPseudoIdentifierSlot, 1, &KRVPID));
    EXPECT_TRUE(registered(kPseudoOrientationSlot, 1, &KRVPOR));
    EXPECT_TRUE(registered(kPseudoTextSlot, 2, &CATPTX));
    EXPECT_TRUE(registered(kPseudoDirectionSlot, 2, &CATPDI));

    // A stored list moves the parameter cache on; the start empties it and
    // sets the catalogue access word.
    const std::array<float, 2> list{1.0F, 2.0F};
    GTSETP(words("/EL"), name_code("ELBO"), name_code("PARA"), list, 2);
    GATINS(0);
    ASSERT_NE(parameter_cache().next_slot, 1);
    KRVPPG();
    int32_t word = 0;
    QATINS(word);
    EXPECT_EQ(word, -1);
    EXPECT_EQ(parameter_cache().next_slot, 1);
}

TEST_F(FamilyDispatch, ACodeOfAnotherFamilyIsNotServed) {
    go("/EL");
    const int32_t other = name_code("CUTNAM");
    std::vector<int32_t> values(20, 0);
    int32_t count = -1;
    bool found = true;
    int32_t status = 0;
    KRVPRF(words("/EL"), name_code("ELBO"), other, 0, values, count, found, status);
    EXPECT_FALSE(found);
    EXPECT_EQ(status, 201);
    EXPECT_EQ(count, 0);
    found = true;
    KRVPID(words("/EL"), name_code("ELBO"), other, 0, 0, count, found, status);
    EXPECT_FALSE(found);
    EXPECT_EQ(status, 201);
    std::array<float, 3> position{9.0F, 9.0F, 9.0F};
    found = true;
    KRVPPO(words("/EL"), name_code("ELBO"), other, 0, kGetterNoWrt, 0, position, found, status);
    EXPECT_FALSE(found);
    EXPECT_EQ(status, 201);
    EXPECT_EQ(position, (std::array<float, 3>{0.0F, 0.0F, 0.0F}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(FamilyDispatch, TheModellingFamilyPassesADirectionOnToTheCatalogueFamily) {
    // PDIR is listed for both: the modelling family does not serve it, the
    // catalogue family gives p-point 1's direction from /EL's catalogue.
    std::array<float, 3> direction{};
    int32_t status = -1;
    GATDIR(words("/EL"), name_code("ELBO"), name_code("PDIR"), 1, kGetterNoWrt, 0, direction, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(direction[0], -1.0F, 1e-4F);
    EXPECT_NEAR(direction[1], 0.0F, 1e-4F);
    EXPECT_NEAR(direction[2], 0.0F, 1e-4F);
}

TEST_F(FamilyDispatch, CatalogueSetsWithoutAComponentAreNullButTheGeometrySet) {
    // /V names no specification: its catalogue has no sets to give.
    struct Case {
        int32_t code;
        int32_t status;
    };
    for (const Case& c : {Case{name_code("PTRE"), 0}, Case{name_code("NGMR"), 0}, Case{name_code("GMRE"), 223}}) {
        go("/V");
        std::vector<int32_t> values(4, 9);
        int32_t count = 0;
        bool found = true;
        int32_t status = -1;
        KRVPRF(words("/V"), name_code("VALV"), c.code, 0, values, count, found, status);
        EXPECT_EQ(status, c.status) << c.code;
        EXPECT_EQ(found, c.status == 0) << c.code;
        EXPECT_EQ(count, 1) << c.code;
        if (c.status == 0) {
            EXPECT_EQ((std::array<int32_t, 2>{values[0], values[1]}), (std::array<int32_t, 2>{0, 0}));
        }
    }
}

TEST_F(FamilyDispatch, PpointElementsAndTubeRunsByTheirRows) {
    go("/EL");
    std::vector<int32_t> values(20, 0);
    int32_t count = 0;
    bool found = true;
    int32_t status = 0;
    // Row 13: the p-point element of the qualifier's number, or the
    // catalogue's status with the count still 1.
    KRVPRF(words("/EL"), name_code("ELBO"), name_code("PPREF"), 3, values, count, found, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(count, 1);
    EXPECT_EQ((std::array<int32_t, 2>{values[0], values[1]}), words("/P3"));
    go("/EL");
    found = true;
    KRVPRF(words("/EL"), name_code("ELBO"), name_code("PPREF"), 9, values, count, found, status);
    EXPECT_EQ(status, 201);
    EXPECT_FALSE(found);
    EXPECT_EQ(count, 1);
    // Row 12 only for branches, implied tubes and the classes of tube runs:
    // a hanger has neither.
    make("world", "HANG", "/H");
    go("/H");
    found = true;
    KRVPRF(words("/H"), name_code("HANG"), name_code("MTBE"), 0, values, count, found, status);
    EXPECT_EQ(status, 201);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace krv::testing
