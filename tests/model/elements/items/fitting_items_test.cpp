// Copied fittings: one that names nothing builds nothing, and chains of
// copies that come back to a fitting being built stop there instead of
// recursing; a plate's justification moves it through its thickness.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/element_making.h"
#include "item_fixture.h"
#include "model/elements/items/db_fittings.h"
#include "model/elements/items/db_pane.h"
#include "recording_scan.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class FittingItems : public ItemTree {
protected:
    // A copied fitting in /FR; its reference is set later.
    std::array<int32_t, 2> fitting() {
        go("/FR");
        const std::array<int32_t, 2> made = make_member("COFI");
        db_return();
        return made;
    }
    static void names(const std::array<int32_t, 2>& fitting, const std::array<int32_t, 2>& copied) {
        EXPECT_NE(db_go_to_element(ElementWords{fitting[0], fitting[1]}), 0);
        EXPECT_EQ(db_put_reference(pack_name("PFRE"), copied), 1) << db_last_error();
    }
    static DB_Ref as_ref(const std::array<int32_t, 2>& words) { return DB_Ref(words[0], words[1]); }

    RecordingScan scan;
};

TEST_F(FittingItems, CopiesThatLeadBackToThemselvesBuildNothing) {
    const auto lone = fitting();
    const auto first = fitting();
    const auto second = fitting();
    const auto itself = fitting();
    names(first, second);
    names(second, first);
    names(itself, itself);
    ASSERT_NE(db_go_to_element(words("world")), 0);
    db_clear_error();
    for (const auto& words : {lone, itself}) {
        DB_Cofit item(as_ref(words), nullptr, 0);
        item.setScan(&scan);
        EXPECT_EQ(item.referencedItem(), nullptr);
        D3_Transform transform;
        EXPECT_EQ(item.DB_makeCSG(transform), 0);
        EXPECT_EQ(item.buildGeometry(transform, 1), 0);
    }
    // The first copies the second, whose copy of the first is cut off.
    const std::unique_ptr<DB_Item> item = DB_Item::makeItem(as_ref(first), nullptr, 0);
    auto* copied = dynamic_cast<DB_Cofit*>(item.get());
    ASSERT_NE(copied, nullptr);
    auto* inner = dynamic_cast<DB_Cofit*>(copied->referencedItem());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->reference(), as_ref(second));
    EXPECT_EQ(inner->referencedItem(), nullptr);
    copied->setScan(&scan);
    D3_Transform transform;
    EXPECT_EQ(copied->DB_makeCSG(transform), 0);
}

TEST_F(FittingItems, TheJustificationWordMovesThePlateThroughItsThickness) {
    struct Row {
        const char* word;
        double offset;
    };
    for (const Row row : {Row{"CENT", -5.0}, Row{"UCEN", -5.0}, Row{"DCEN", -5.0}, Row{"TOP", -10.0},
                          Row{"UTOP", -10.0}, Row{"DTOP", -10.0}, Row{"BOT", 0.0}, Row{"", 0.0}}) {
        const std::string_view word(row.word);
        const int32_t code = word.empty() ? 0 : element_access::code_of_text(word);
        EXPECT_EQ(DB_Pane::justificationOffset(code, 10.0), row.offset) << row.word;
    }
}

}  // namespace
}  // namespace krv::testing
