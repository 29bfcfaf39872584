// The wrapper list: ordered by reference whatever the order of adding, owning
// its wrappers, telling a component from the tube it carries.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "wrapper_fixture.h"

namespace krv::testing {
namespace {

using ElementList = WrapperDatabase;

// The walk moves the list's own cursor, so a position held before the call is lost. A wrapper of
// the null element is reported as "(null)" and is not asked for its name.
std::vector<std::string> names_in(const MUVO_ElementList& list) {
    std::vector<std::string> names;
    for (const MUVO_Element* wrapper = list.getFirst(); wrapper != nullptr; wrapper = list.getNext()) {
        names.push_back(wrapper->exists() ? wrapper->getDBName() : "(null)");
    }
    return names;
}

TEST_F(ElementList, WrappersComeInReferenceOrderAndTheCursorWalksBothWays) {
    MUVO_ElementList list;
    // /E1 is added twice on purpose: duplicates are kept, while the null pointer added next is
    // ignored, which makes four entries.
    for (const char* name : {"/B2", "/E1", "/B1", "/E1"}) list.addObjectToList(wrap(name).release());
    list.addObjectToList(nullptr);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.getNext(), nullptr) << "adding unsets the cursor";

    std::vector<std::pair<DB_Element, std::string>> expected;
    for (const char* name : {"/B2", "/E1", "/B1", "/E1"}) expected.emplace_back(element(name), name);
    // The expected order comes from comparing the elements themselves, so the test does not depend
    // on which references the database handed out.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ordered;
    for (const auto& [key, name] : expected) ordered.push_back(name);
    EXPECT_EQ(names_in(list), ordered);

    EXPECT_EQ(list.getLast()->getDBName(), ordered.back());
    // The cursor stands on the last of four entries, index 3, so one step back is index 2. A step
    // back from the first entry gives null.
    EXPECT_EQ(list.getPrev()->getDBName(), ordered[2]);
    EXPECT_EQ(list.getFirst()->getDBName(), ordered.front());
    EXPECT_EQ(list.getPrev(), nullptr);

    const auto second = wrap("/E1");
    // Removal looks for an equal wrapper, not the same pointer, and takes out one entry per call.
    // With /E1 in the list twice, the second call is needed before it is gone.
    list.removeObjectFromList(second.get());
    EXPECT_EQ(list.size(), 3);
    EXPECT_TRUE(list.isObjectInList(second.get())) << "one of the two is left";
    list.removeObjectFromList(second.get());
    EXPECT_FALSE(list.isObjectInList(second.get()));
    EXPECT_TRUE(second->exists()) << "the given wrapper stays the caller's";

    std::ostringstream printed;
    list.printOn(printed);
    EXPECT_EQ(printed.str().substr(0, 14), "element (0) is");
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getFirst(), nullptr);
    EXPECT_TRUE(list.getLimits().isEmpty());
}

TEST_F(ElementList, AComponentAndItsTubeShareAKeyButAreNotEqual) {
    const ElementWords component = words("/B1C1");
    MUVO_ElementList list;
    list.addObjectToList(wrap("/B1C1").release());
    // The tube has the same two words as its component and differs in type, so a lookup by key
    // alone would take one for the other.
    const auto tube = wrap(DB_Element(DB_Ref(component[0], component[1], NOUN_TUBI)));
    EXPECT_FALSE(list.isObjectInList(tube.get()));
    EXPECT_TRUE(list.isObjectInList(wrap("/B1C1").get()));
    EXPECT_FALSE(list.isObjectInList(nullptr));
}

TEST_F(ElementList, CopiesHoldNewWrappersAndLeaveOutNullElements) {
    MUVO_ElementList list;
    list.addObjectToList(wrap("/E1").release());
    // A wrapper without an element may stand in a list, but copying and assigning leave it out.
    list.addObjectToList(std::make_unique<MUVO_Element>().release());
    const MUVO_ElementList copied(list);
    EXPECT_EQ(names_in(copied), std::vector<std::string>{"/E1"});
    EXPECT_NE(copied.getFirst(), list.getFirst());

    MUVO_ElementList assigned;
    assigned.addObjectToList(wrap("/E2").release());
    assigned = list;
    EXPECT_EQ(names_in(assigned), std::vector<std::string>{"/E1"});
    // Self-assignment must not clear the list before reading from it.
    assigned = assigned;
    EXPECT_EQ(assigned.size(), 1);

    // Adding a list to itself has to stop at the entries present at the start, so one entry
    // becomes two.
    assigned.addList(assigned);
    EXPECT_EQ(names_in(assigned), (std::vector<std::string>{"/E1", "/E1"}));

    std::ostringstream printed;
    // The original still holds the null wrapper, and printing reports it instead of skipping it.
    printed << list;
    EXPECT_EQ(printed.str().substr(0, 17), "MUVO_ElementList\n");
    EXPECT_NE(printed.str().find("element does not exist\n"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
