// The p-point selectors that the modelling family's rows read through: the
// head of the branch an element belongs to comes in the branch's frame, a
// p-point without a catalogue comes from the element's own p-point set
// carried through that set's place, and a selector without its carrier
// names the status.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

void expect_at(const Triple& got, const Triple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-3F) << what << " [" << i << "]";
}

class PpointSelectors : public PpointCatalogue {
protected:
    void SetUp() override {
        PpointCatalogue::SetUp();
        make("world", "BRAN", "/B");
        make("/B", "ELBO", "/BE");
        go("/B");
        const Triple head{1.0F, 2.0F, 3.0F};
        ASSERT_TRUE(db_put_real_array(name_code("HPOS"), head, 3));
        put_reals("/BE", "POS", {10.0F, 0.0F, 0.0F});
        // Equipment has no catalogue: its own set holds p-point 7.
        make("world", "EQUI", "/EQ");
        make("/EQ", "PTSE", "/OWNSET");
        make("/OWNSET", "PTCAR", "/OWN7");
        put_reals("/OWNSET", "POS", {0.0F, 0.0F, 100.0F});
        put_reals("/OWN7", "POS", {1.0F, 0.0F, 0.0F});
        go("/OWN7");
        ASSERT_TRUE(db_put_integer(name_code("NUMB"), 7));
    }

    SelectedPpoint read(std::string_view name, std::string_view type, PpointSelector selector, int32_t qualifier,
                        std::span<const int32_t, 2> wrt, bool& found, int32_t& status) {
        go(name);
        SelectedPpoint ppoint;
        found = read_ppoint_in_frame(words(name), pack_name(type), selector, qualifier, kPpointAll, wrt,
                                     pack_name(wrt[0] == 0 && wrt[1] == 0 ? std::string_view("WORL") : type), ppoint, status);
        EXPECT_EQ(current(), words(name));
        EXPECT_EQ(db_last_error(), 0);
        return ppoint;
    }
};

TEST_F(PpointSelectors, AHeadReadFromTheOwnerComesInTheOwnersFrame) {
    bool found = false;
    int32_t status = -1;
    SelectedPpoint head = read("/BE", "ELBO", PpointSelector::H1, 0, kGetterNoWrt, found, status);
    ASSERT_TRUE(found) << status;
    EXPECT_TRUE(head.owner_frame);
    EXPECT_EQ(head.number, 1);
    expect_at(head.position, {1.0F, 2.0F, 3.0F}, "in the branch's frame");
    // In the component's own frame the branch's head lies 10 back along X.
    head = read("/BE", "ELBO", PpointSelector::H1, 0, words("/BE"), found, status);
    ASSERT_TRUE(found) << status;
    expect_at(head.position, {-9.0F, 2.0F, 3.0F}, "wrt the component");
    // At the branch itself the head is its own.
    head = read("/B", "BRAN", PpointSelector::H1, 0, kGetterNoWrt, found, status);
    ASSERT_TRUE(found) << status;
    EXPECT_FALSE(head.owner_frame);
    // No hanger here: 201.
    read("/BE", "ELBO", PpointSelector::H2, 0, kGetterNoWrt, found, status);
    EXPECT_FALSE(found);
    EXPECT_EQ(status, 201);
}

TEST_F(PpointSelectors, ACatalogueGapIsFilledFromTheElementsOwnSet) {
    bool found = false;
    int32_t status = -1;
    const SelectedPpoint own = read("/EQ", "EQUI", PpointSelector::Q, 7, kGetterNoWrt, found, status);
    ASSERT_TRUE(found) << status;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(own.number, 7);
    expect_at(own.position, {1.0F, 0.0F, 100.0F}, "through the set's place");
    // D reads the element's own p-point as its set holds it.
    const SelectedPpoint stored = read("/EQ", "EQUI", PpointSelector::D, 7, kGetterNoWrt, found, status);
    ASSERT_TRUE(found);
    expect_at(stored.position, {1.0F, 0.0F, 0.0F}, "as held");
    // Neither source has p-point 8: found false, no status.
    read("/EQ", "EQUI", PpointSelector::Q, 8, kGetterNoWrt, found, status);
    EXPECT_FALSE(found);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace krv::testing
