// The values catalogue geometry is evaluated with when it is drawn without a
// design element: which types are answered, the insulation parameters, the
// design data and the stored triples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/catalogue_names.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

namespace names = catalogue_names;

// Gives the test one fixed set of design data and puts the shared records back afterwards. VDERPL
// is passed a type, an attribute and an index; the values it answers with lie in the design data
// record and the representation settings, which outlive a test.
class CatalogueValues : public ::testing::Test {
protected:
    void SetUp() override {
        // The component classes come from the dictionary.
        int32_t status = -1;
        ATTOPE(std::string("/") + KRV_CSSCAT_ATTLIB, status);
        ASSERT_EQ(status, 0);
        DesignDataRecord& record = design_data();
        record = DesignDataRecord{};
        // Two stored insulation values with a count of 2: index 2 is answered from here with 22,
        // while index 3 lies past the count and has to come from the triple that carries 33.
        record.selected[0] = 11.0F;
        record.selected[1] = 22.0F;
        record.selected_count = 2;
        record.height = 300.0F;
        record.radius = 450.0F;
        // Held times 100: the angle case expects 4550 / 100 = 45.5.
        record.angle = 4550.0F;
        HCRTAR(" ", record.area);
        HCRTEL(record.area, 0, 0, record.list_element);
        const std::vector<std::pair<int32_t, int32_t>> keys = {{names::kParam, 1}, {names::kIparam, 3}};
        const std::vector<float> reals = {12.5F, 33.0F};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A triple takes three words, key, index and value, and positions in the element count
            // from 1: the first fills 1 to 3, the second 4 to 6.
            const auto at = static_cast<int32_t>(3 * i + 1);
            HPUTI1(record.list_element, at, keys[i].first);
            HPUTI1(record.list_element, at + 1, keys[i].second);
            HPUTR1(record.list_element, at + 2, reals[i]);
            ++record.triple_count;
        }
        // Copied before a case overwrites the first word; TearDown writes it back.
        saved_ = representation_settings().words;
    }
    void TearDown() override {
        design_data() = DesignDataRecord{};
        representation_settings().words = saved_;
    }

    std::array<int32_t, 2> saved_{};
};

TEST_F(CatalogueValues, AnsweredByTypeAttributeAndIndex) {
    struct Case {
        const char* label;
        int32_t type;
        int32_t attribute;
        int32_t index;
        bool insulation;
        bool found;
        float value;
    };
    const int32_t component = name_code("SCOM");
    const std::vector<Case> cases = {
        {"a design type is not answered", name_code("ELBO"), names::kDesignHeight, 0, true, false, 0.0F},
        {"a p-point set is not answered", name_code("PTSE"), names::kDesignHeight, 0, true, false, 0.0F},
        {"height", component, names::kDesignHeight, 0, false, true, 300.0F},
        {"radius of a specification component", name_code("SPCO"), names::kDesignRadius, 0, false, true, 450.0F},
        {"angle of a geometry set, kept times 100", name_code("GMSE"), names::kDesignAngle, 0, false, true, 45.5F},
        {"insulation not shown", component, names::kIparam, 2, false, true, 0.0F},
        {"insulation shown: the stored value", component, names::kIparam, 2, true, true, 22.0F},
        {"insulation beyond the stored count: the triple", component, names::kIparam, 3, true, true, 33.0F},
        {"insulation beyond the count, no triple", component, names::kIparam, 4, true, false, 0.0F},
        {"a triple", component, names::kParam, 1, false, true, 12.5F},
        {"no triple", component, names::kParam, 2, false, false, 0.0F},
    };
    for (const Case& c : cases) {
        // Writes the whole word, so no option but insulation is on, whatever the case before left
        // in it.
        representation_settings().words[0] = c.insulation ? kRepInsulation : 0;
        float value = -1.0F;
        // Both answers start out wrong, -1 and the opposite of the expected flag, so a call that
        // leaves either unwritten fails. A case that is not found still expects the value 0.
        bool found = !c.found;
        VDERPL(c.type, c.attribute, c.index, value, found);
        EXPECT_EQ(found, c.found) << c.label;
        EXPECT_FLOAT_EQ(value, c.value) << c.label;
    }
}

}  // namespace
}  // namespace krv::testing
