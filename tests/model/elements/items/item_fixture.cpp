/*
 * Builds the element tree the item tests run on, steering by the kernel's current element. Each
 * add makes a member below it and steps into it; db_return steps back to the owner, so the order
 * of calls decides both nesting and member order. References are kept by name as elements are
 * made, and later lookups and moves search that map first.
 */
#include "item_fixture.h"

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/element_making.h"
#include "system/text/name_codes.h"

namespace krv::testing {

void ItemTree::SetUp() {
    DesignDatabase::SetUp();
    ASSERT_NE(db_go_to_element(words("/E1")), 0);
    add("CYLI", "/CYL");
    put_reals("POS", {0.0F, 0.0F, 100.0F});
    add("NCYL", "/HOLE");
    // The first return leaves /HOLE and the second /CYL, so /NOZ becomes a member of /E1.
    db_return();
    db_return();
    add("NOZZ", "/NOZ");
    db_return();
    add("TMPL", "/TMP");
    add("BOX", "/TBOX");
    db_return();
    add("CYLI", "/TCYL");
    db_return();
    db_return();
    add("SPINE", "/SPI");
    add("POINSP", "/PT1");
    put_reals("POS", {1.0F, 2.0F, 3.0F});
    db_return();
    add("CURVE", "/CRV");
    db_return();
    add("POINSP", "/PT2");
    db_return();
    db_return();
    add("PLIN", "/PL");
    ASSERT_NE(db_go_to_element(words("/Z1")), 0);
    add("STRU", "/ST");
    add("FRMW", "/FR");
    add("PNOD", "/ND");
    db_return();
    add("SCTN", "/SC");
    add("SNOD", "/SN");
    db_return();
    db_return();
    add("GENSEC", "/GS");
    add("PLDATU", "/PD");
    db_return();
    add("JLDATU", "/JD");
    db_return();
    db_return();
    add("PANE", "/PN");
    add("PALJ", "/LJ");
    add("PAVE", "/LV1");
    put_reals("POS", {10.0F, 0.0F, 0.0F});
    db_return();
    add("PAVE", "/LV2");
    put_reals("POS", {10.0F, 20.0F, 0.0F});
    db_return();
    db_return();
    // One vertex is too few for a solid, unlike the two of /LJ.
    add("PALJ", "/LJ1");
    add("PAVE", "/LV3");
    db_return();
    db_return();
    db_return();
    ASSERT_NE(db_go_to_element(words("world")), 0);
    db_clear_error();
}

void ItemTree::add(std::string_view type, std::string_view name) {
    // Stored before the naming, so item_ref finds the element even if the name is refused.
    added_[std::string(name)] = make_member(type);
    int32_t characters = 0;
    EXPECT_NE(db_put_name_table(name_code("NAME"), name, characters), 0) << name;
}

DB_Ref ItemTree::item_ref(std::string_view name) const {
    const auto found = added_.find(name);
    if (found != added_.end()) return DB_Ref(found->second[0], found->second[1]);
    // Elements of the underlying design tree are not in the map.
    return ref(name);
}

ItemTree::KernelPlace ItemTree::kernel_place() {
    KernelPlace place;
    place.current = kernel_current();
    DQNSTK(place.stacks);
    db_clear_error();
    return place;
}

void ItemTree::go(std::string_view name) const {
    const DB_Ref reference = item_ref(name);
    // A failed assertion returns from here only; the calling test runs on.
    ASSERT_NE(db_go_to_element(ElementWords{reference[0], reference[1]}), 0) << name;
}

}  // namespace krv::testing
