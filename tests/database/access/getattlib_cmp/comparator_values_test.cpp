// The comparator family's keyed values on a comparator database made for
// each test: an item with three connections to links, their reference data
// held as the schematic database holds it (texts, and user attributes in
// attribute records), read directly and through the typed getters.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
#include "support/packed_user_attributes.h"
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
        link1_ = made(kLink, "/LINK-1", "50", {{"PRES", "10"}});
        link3_ = made(kLink, "/LINK-3", "70", {{"PRES", "30"}});
        item_ = made(kItem, "/I-101", "12.5 mm", {{"longkeyz", "twelve"}, {"BORE", "150"}});
        DGOTO(item_);
        connection("CN1 ", link1_);
        connection("CN3 ", link3_);
        connection("XX", link1_);  // no third character: no value
        DGOTO(item_);
        ASSERT_EQ(db_last_error(), 0);
        CMPPPG();
    }
    void TearDown() override { stop_kernel(master_, schema_, junk_); }

    static Ref current() {
        Ref r{};
        DGETF(name_code("REF"), r);
        return r;
    }
    // A named element of the type last in the world's list, with its size
    // and user attributes.
    Ref made(int32_t type, std::string_view name, std::string_view size,
             const std::vector<std::pair<std::string, std::string>>& attributes) {
        DGOTO(world_);
        db_create_element(kDbDirectionFromEnd, type);
        int32_t characters = 0;
        db_put_name_table(name_code("NAME"), name, characters);
        DPUTS(type == kItem ? name_code("ITSIZE") : name_code("LKSIZ"), size, characters);
        const Ref made = current();
        const std::vector<int32_t> words = packed_user_attributes(attributes);
        for (std::size_t at = 0; at < words.size(); at += 20) {
            db_create_element(kDbDirectionFromEnd, name_code("SCATTR"));
            const std::span<const int32_t> record = std::span<const int32_t>(words).subspan(at);
            const auto n = static_cast<int32_t>(std::min<std::size_t>(record.size(), 20));
            DPUTIA(name_code("SCATTW"), record, n);
            DRETUR();
        }
        return made;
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
    int32_t status = -1;
    EXPECT_EQ(text_of(item_, kItem, name_code("LONGKE"), status), "twelve");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of(item_, kItem, name_code("NAME"), status), "/I-101");
    EXPECT_EQ(text_of(item_, kItem, name_code("MISSIN"), status), "");
    EXPECT_EQ(status, 15);
    float value = -1.0F;
    QPIDR(item_, kItem, name_code("BORE"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 150.0F);
    // A number followed by its unit is no number.
    QPIDR(item_, kItem, name_code("SIZE"), value, status);
    EXPECT_EQ(status, 10);
    // A type without reference data.
    text_of(world_, name_code("WORL"), name_code("NAME"), status);
    EXPECT_EQ(status, 201);
    // The current element is kept.
    EXPECT_EQ(current(), item_);
}

TEST_F(ComparatorValues, ConnectionLabelsNumberTheValuesOfAnItem) {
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
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    int32_t status = -1;
    GATTXT(item_, kItem, name_code("PIDT"), name_code("SIZE"), text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 7);
    float value = 0.0F;
    GATREQ(item_, kItem, name_code("PIDR"), name_code("BORE"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 150.0F);
    std::array<float, 200> values{};
    int32_t count = 0;
    GATREA(item_, kItem, name_code("PILR"), 0, 0, name_code("LKSIZ"), world_, 0, values, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ((std::vector<float>{values[0], values[1], values[2]}), (std::vector<float>{50.0F, 0.0F, 70.0F}));
}

}  // namespace
}  // namespace krv::testing
