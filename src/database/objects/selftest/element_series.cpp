#include "database/objects/selftest/element_series.h"

#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_undo.h"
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

// The series move, copy, delete and retype elements of the model: they run
// from a mark of their own and the work is quit afterwards, so that nothing
// they did can be saved with the work (a change the user made before it in
// the same work goes too).
template <class H>
void runSeries() {
    DB_Undo::instance()->mark();
    prepareTestElements();
    using Tests = ElementSelfTests<H>;
    Tests::testElementConstruction();
    if constexpr (!SelfTestHandles<H>::client) Tests::testRawNavigation();
    Tests::testNavigation(1);
    Tests::testNavigation(2);
    Tests::testPredicateNavigation();
    Tests::testAttributeQueries();
    Tests::testIterators();
    Tests::testPutAtt();
    Tests::testOtherQueries();
    Tests::testInsertReorder();
    Tests::testCopy();
    Tests::testCreateDelete();
    Tests::testClaimRelease();
    Tests::testRules();
    Tests::testComparison();
    Tests::testOtherMethods();
    DB_MDB::instance()->quitWork();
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
