#include "database/objects/selftest/element_series.h"

#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/selftest/element_handles.h"
#include "database/objects/selftest/self_tests.h"

namespace krv {
namespace {

// A new element of the type at the head of the owner's members, named.
DB_Element createNamed(DB_Element& owner, const DB_Noun* type, const std::string& name) {
    DB_Element made = owner->create(1, type);
    made->putAtt(*ATT_NAME, name);
    return made;
}

template <class H>
void runSeries() {
    prepareTestElements();
    using Tests = ElementSelfTests<H>;
    Tests::construction();
    if constexpr (!SelfTestHandles<H>::client) Tests::rawNavigation();
    Tests::navigation(1);
    Tests::navigation(2);
    Tests::predicateNavigation();
    Tests::attributeQueries();
    Tests::iterators();
    Tests::putAtt();
    Tests::otherQueries();
    Tests::insertReorder();
    Tests::copy();
    Tests::createDelete();
    Tests::claimRelease();
    Tests::rules();
    Tests::comparison();
    Tests::otherMethods();
}

}  // namespace

void prepareTestElements() {
    DB_Element world = findNamed<DB_Element>("/*");
    if (findNamed<DB_Element>("/GPWL1").isNull()) {
        DB_Element groups = createNamed(world, NOUN_GPWL, "/GPWL1");
        createNamed(groups, NOUN_GROU, "/GROUP1");
        // Made second at the head, so it comes before /GROUP1.
        createNamed(groups, NOUN_GROU, "/GROUP2");
    }
    DB_Element zone = findNamed<DB_Element>("/ZONE1.EQUIP");
    if (findNamed<DB_Element>("/VESS3").isNull()) createNamed(zone, NOUN_EQUI, "/VESS3");
}

void runDBElementTests() { runSeries<DB_Element>(); }

void runDBClientElementTests() { runSeries<DB_ClientElePtr>(); }

}  // namespace krv
