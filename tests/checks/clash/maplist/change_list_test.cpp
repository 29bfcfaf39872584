// The map change list over the design fixture's tree: what each report
// lists, what a later report makes redundant, and the refile that empties
// the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplist/change_list.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Follows the change list through reports, deletions and processing, reading it back as text after
// each step. The list is reached through map_change_list() and is no member of the fixture, so
// MPCNIT resets it both before and after a test. In the text, flag 1 marks an element listed for
// refiling and flag 0 an owner that is there as the path to one.
class ChangeList : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        MPCNIT();
    }
    void TearDown() override {
        MPCNIT();
        DesignDatabase::TearDown();
    }

    // The list in pre-order: each node's element and flag.
    std::vector<std::string> listed() const {
        std::vector<std::string> nodes;
        int32_t node = map_change_list();
        // MLSNXT moves the node on before it is read, so the root itself is not part of the
        // result. The walk ends on a false return or on node 0.
        while (MLSNXT(node, false) && node != 0) {
            const ChangeNode words = read_change_node(node);
            nodes.push_back(named(DB_Element(DB_Ref(words.element[0], words.element[1]))) + "=" +
                            std::to_string(words.flag));
        }
        return nodes;
    }
    void add(std::string_view name, std::string_view type) const { MLSADD(words(name), pack_name(type), false); }
};

using Nodes = std::vector<std::string>;

TEST_F(ChangeList, AnElementIsListedBelowPathNodesOfItsOwnersOnce) {
    add("/E1X", "BOX");
    add("/E1X", "BOX");
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/E1=0", "/E1X=1"}));
    // The new path shares /S1 and /Z1 with the first, so three nodes are added rather than five.
    add("/B1C2", "VALV");
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/E1=0", "/E1X=1", "/P1=0", "/B1=0", "/B1C2=1"}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ChangeList, AnOwnerListedLaterReplacesWhatIsListedBelowIt) {
    add("/B1C1", "ELBO");
    add("/B1C3", "FLAN");
    // /P1 was a path node with flag 0. Listing it sets the flag to 1 and drops the branch and both
    // components below it.
    add("/P1", "PIPE");
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/P1=1"}));
    add("/B2C1", "FLAN");
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/P1=1"})) << "the pipe's refile covers it";
}

TEST_F(ChangeList, ADeletedComponentListsItsBranchAndLeavesTheList) {
    add("/B1C2", "VALV");
    // The component can no longer be refiled itself, so its node goes and its branch /B1 turns
    // from path node to listed element.
    MPDEL(words("/B1C2"), pack_name("VALV"));
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/P1=0", "/B1=1"}));
    MPDEL(words("/E1X"), pack_name("BOX"));
    EXPECT_EQ(listed(), (Nodes{"/S1=0", "/Z1=0", "/P1=0", "/B1=1"})) << "nothing listed to remove";
}

TEST_F(ChangeList, ProcessingRefilesTheListedAndStartsAnew) {
    // Processing an empty list must leave it empty and usable.
    VDEMPR();
    EXPECT_EQ(listed(), Nodes{});
    add("/E1X", "BOX");
    VDEMPR();
    EXPECT_EQ(listed(), Nodes{});
    // MAPBOX reads the entry of the current element, so the cursor has to be on /E1X first.
    ASSERT_EQ(db_go_to_element(words("/E1X")), 1);
    std::array<float, 6> box{};
    int32_t status = -1;
    MAPBOX(false, box, status);
    EXPECT_EQ(status, 0) << "the box was filed";
    // This is the same element as in the last report before processing. It must not be taken for a
    // repeat; the four nodes are /S1, /Z1, /E1 and /E1X.
    add("/E1X", "BOX");
    EXPECT_EQ(listed().size(), 4U) << "a new list takes the last element again";
    // The topmost node takes the place of all four, and the second report of it changes nothing.
    add("/S1", "SITE");
    add("/S1", "SITE");
    EXPECT_EQ(listed(), Nodes{"/S1=1"});
}

}  // namespace
}  // namespace krv::testing
