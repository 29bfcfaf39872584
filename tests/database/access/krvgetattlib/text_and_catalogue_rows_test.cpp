// Rows of the modelling texts and of the catalogue family on the p-point
// fixture: the end by which a neighbour holds an element (HEND, TEND: a
// branch's head or tail, a section's start or end, the head when both of a
// branch's ends name it, nothing for a neighbour of neither kind); the
// catalogue component's percentage and its parameters as words.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class FamilyRowsOnFixture : public PpointCatalogue {
protected:
    void SetUp() override {
        PpointCatalogue::SetUp();
        KRVPPG();
        CATPPG();
    }
    void link(std::string_view element, std::string_view attribute, std::string_view target) {
        go(element);
        ASSERT_TRUE(db_put_reference(pack_name(attribute), words(target))) << element << " " << db_last_error();
    }
    std::string end(std::string_view element, std::string_view type, std::string_view attribute) {
        std::array<int32_t, 1000> text{};
        int32_t length = -1;
        int32_t status = -1;
        GATTXT(words(element), pack_name(type), pack_name(attribute), 0, text, length, status);
        std::string answer = std::to_string(status) + " ";
        for (int32_t i = 0; i < length; ++i) answer.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
        return answer;
    }
};

TEST_F(FamilyRowsOnFixture, TheNeighboursEndThatNamesTheElement) {
    make("world", "BRAN", "/BA");
    make("world", "BRAN", "/BB");
    make("world", "STRU", "/ST");
    make("/ST", "FRMW", "/FW");
    make("/FW", "SCTN", "/SA");
    link("/BA", "HREF", "/SA");
    link("/SA", "JOIS", "/BA");
    link("/BB", "HREF", "/SA");
    link("/SA", "JOIE", "/BB");
    link("/BB", "TREF", "/BA");
    link("/BA", "TREF", "/BB");
    link("/SA", "HREF", "/EL");
    struct Case {
        const char* element;
        const char* type;
        const char* attribute;
        const char* answer;
    };
    for (const Case& c : {Case{"/BA", "BRAN", "HEND", "0 START"}, Case{"/BB", "BRAN", "HEND", "0 END"},
                          Case{"/BB", "BRAN", "TEND", "0 TAIL"}, Case{"/SA", "SCTN", "HEND", "0 "},
                          Case{"/EL", "ELBO", "HEND", "201 "}}) {
        EXPECT_EQ(end(c.element, c.type, c.attribute), c.answer) << c.element << " " << c.attribute;
    }
    // Both of /BB's ends name /BA: the head is the answer.
    link("/BB", "HREF", "/BA");
    EXPECT_EQ(end("/BA", "BRAN", "TEND"), "0 HEAD");
    EXPECT_EQ(db_last_error(), 0);
}

// The catalogue component's percentage, read for the design element that
// names it as its catalogue component: 0 held stands for 100.
TEST_F(FamilyRowsOnFixture, ACatalogueComponentsPercentageStoredAsZeroIsAHundred) {
    link("/EL", "CATR", "/CAT");
    const auto percentage = [this](std::string_view element) {
        int32_t value = -1;
        int32_t status = -1;
        GATINQ(words(element), pack_name("ELBO"), pack_name("PERC"), 0, value, status);
        return std::to_string(status) + " " + std::to_string(value);
    };
    EXPECT_EQ(percentage("/EL"), "0 100");
    go("/CAT");
    ASSERT_TRUE(db_put_integer(pack_name("PERC"), 37));
    EXPECT_EQ(percentage("/EL"), "0 37");
    EXPECT_EQ(percentage("/EL2"), "232 -1") << "no catalogue component: the catalogue's own status";
}

// The component's parameters as the whole numbers a word holds: no number,
// a negative one and one beyond a word are 0.
TEST_F(FamilyRowsOnFixture, ParametersAsWordsAreTheirWholePartsOrZero) {
    go("/CAT");
    const std::array<float, 4> held{12.9F, -3.0F, 3.0e9F, std::numeric_limits<float>::quiet_NaN()};
    ASSERT_TRUE(db_put_real_array(pack_name("PARA"), held, 4));
    std::array<int32_t, 1000> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATWRH(words("/EL"), pack_name("ELBO"), pack_name("WPAR"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + std::clamp(count, 0, 1000)),
              (std::vector<int32_t>{12, 0, 0, 0}));
}

}  // namespace
}  // namespace krv::testing
