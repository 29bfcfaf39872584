// The comparator family's keyed values on a comparator database made for
// each test: an item with three connections to links, their reference data
// set as pairs, read directly and through the typed getters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/reference_readers.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"
#include "system/text/text_utilities.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kItem = name_code("SCITEM");
constexpr int32_t kLink = name_code("SCLINK");
constexpr int32_t kConnection = name_code("SCCONN");

class ComparatorValues : public ::testing::Test {
protected:
    void SetUp() override {
        start_comparator_database(dir_, junk_, schema_, master_, world_);
        ASSERT_FALSE(HasFatalFailure());
        link1_ = made(kLink);
        link3_ = made(kLink);
        item_ = made(kItem);
        DGOTO(item_);
        connection("CN1 ", link1_);
        connection("CN3 ", link3_);
        connection("XX", link1_);  // no third character: no value
        DGOTO(item_);
        ASSERT_EQ(db_last_error(), 0);
        CMPPPG();
        clear_reference_pairs();
        refuse_comparison_area(false);
    }
    void TearDown() override {
        clear_reference_pairs();
        refuse_comparison_area(false);
        stop_kernel(master_, schema_, junk_);
    }

    static Ref current() {
        Ref r{};
        DGETF(name_code("REF"), r);
        return r;
    }
    // An element of the type last in the world's list.
    Ref made(int32_t type) {
        DGOTO(world_);
        db_create_element(kDbDirectionFromEnd, type);
        return current();
    }
    // A connection of the current item with the label, leading to the link.
    void connection(std::string_view label, const Ref& link) {
        db_create_element(kDbDirectionFromEnd, kConnection);
        std::vector<int32_t> text(label.size());
        TXTINT(label, text);
        DPUTA(name_code("CLABEL"), text, static_cast<int32_t>(text.size()));
        DPUTF(name_code("CLINK"), link);
        DRETUR();
    }

    TempDir dir_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
    Ref world_{};
    Ref item_{};
    Ref link1_{};
    Ref link3_{};
};

std::string text_of(const Ref& element, int32_t type, int32_t key, int32_t& status) {
    std::array<int32_t, 1000> words{};
    int32_t length = -1;
    QPIDT(element, type, key, words, length, status);
    std::string s;
    for (int32_t i = 0; i < length; ++i) s += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return s;
}

TEST_F(ComparatorValues, KeysMatchByTheirFirstSixLettersWhateverTheCase) {
    set_reference_pairs(item_, {{"NAME", "I-101"}, {"longkeyz", "twelve"}, {"SIZE", "12.5 mm"}, {"BORE", "150"}});
    int32_t status = -1;
    EXPECT_EQ(text_of(item_, kItem, name_code("LONGKE"), status), "twelve");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of(item_, kItem, name_code("NAME"), status), "I-101");
    EXPECT_EQ(text_of(item_, kItem, name_code("MISSIN"), status), "");
    EXPECT_EQ(status, 15);
    float value = -1.0F;
    QPIDR(item_, kItem, name_code("BORE"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 150.0F);
    // A number followed by its unit is no number.
    QPIDR(item_, kItem, name_code("SIZE"), value, status);
    EXPECT_EQ(status, 10);
    // A type without reference data, and no parameter area.
    text_of(world_, name_code("WORL"), name_code("NAME"), status);
    EXPECT_EQ(status, 201);
    refuse_comparison_area(true);
    text_of(item_, kItem, name_code("NAME"), status);
    EXPECT_EQ(status, 201);
    // The current element is kept.
    EXPECT_EQ(current(), item_);
}

TEST_F(ComparatorValues, ConnectionLabelsNumberTheValuesOfAnItem) {
    set_reference_pairs(link1_, {{"PRES", "10"}});
    set_reference_pairs(link3_, {{"PRES", "30"}});
    std::array<float, 200> values{};
    int32_t count = -1;
    int32_t status = -1;
    QPILR(item_, kItem, name_code("PRES"), values, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ((std::vector<float>{values[0], values[1], values[2]}), (std::vector<float>{10.0F, 0.0F, 30.0F}));
    // A label numbering a value past the room writes nothing there.
    std::array<float, 2> two{};
    QPILR(item_, kItem, name_code("PRES"), two, count, status);
    EXPECT_EQ(status, 154);
    EXPECT_EQ(count, 1);
    // No connection gave a value; only items have connections.
    QPILR(item_, kItem, name_code("TEMP"), values, count, status);
    EXPECT_EQ(status, 15);
    QPILR(link1_, kLink, name_code("PRES"), values, count, status);
    EXPECT_EQ(status, 201);
}

TEST_F(ComparatorValues, TheTypedGettersReachTheFamily) {
    set_reference_pairs(item_, {{"SIZE", "80"}});
    set_reference_pairs(link1_, {{"SIZE", "50"}});
    set_reference_pairs(link3_, {{"SIZE", "70"}});
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    int32_t status = -1;
    GATTXT(item_, kItem, name_code("PIDT"), name_code("SIZE"), text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 2);
    float value = 0.0F;
    GATREQ(item_, kItem, name_code("PIDR"), name_code("SIZE"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 80.0F);
    std::array<float, 200> values{};
    int32_t count = 0;
    GATREA(item_, kItem, name_code("PILR"), 0, 0, name_code("SIZE"), world_, 0, values, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ((std::vector<float>{values[0], values[1], values[2]}), (std::vector<float>{50.0F, 0.0F, 70.0F}));
}

}  // namespace
}  // namespace krv::testing
