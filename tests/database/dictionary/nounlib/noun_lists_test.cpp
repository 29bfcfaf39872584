// Type lists over the element definitions of the design database's schema.
#include "database/dictionary/nounlib/noun_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/design_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using NounLists = testing::DesignDatabase;

// Keeps the order of the names, which matters because the lists are compared place by place.
std::vector<int32_t> codes(std::initializer_list<const char*> names) {
    std::vector<int32_t> list;
    for (const char* name : names) list.push_back(pack_name(name));
    return list;
}

struct Gathered {
    std::vector<int32_t> types;
    int32_t status = -1;
};

// Calls GTHLIS with a list of the given room and keeps only the entries it counted. The count is
// passed in as the room and comes back as the number of types. Unused places hold -7, so an entry
// counted but not written would stand out in a comparison.
Gathered gather(int32_t list_code, std::initializer_list<const char*> names, bool transitive, int32_t capacity = 50) {
    const std::vector<int32_t> given = codes(names);
    std::vector<int32_t> list(static_cast<std::size_t>(capacity), -7);
    int32_t count = capacity;
    Gathered gathered;
    GTHLIS(list_code, given, static_cast<int32_t>(given.size()), transitive, list, count, gathered.status);
    gathered.types.assign(list.begin(), list.begin() + count);
    return gathered;
}

TEST_F(NounLists, OneLevelListsComeFromTheElementDefinitions) {
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    EXPECT_EQ(gather(kDbListMembers, {"ZONE"}, false).types,
              codes({"EQUI", "PIPE", "STRU", "REST", "TMPL", "DDSE", "RLST"}));
    // Branches and hangers hold implied tubes; an implied tube's owners are
    // the two of them.
    EXPECT_EQ(gather(kDbListMembers, {"BRAN"}, false).types,
              codes({"ELBO", "TEE",  "FLAN", "VALV", "GASK", "REDU", "FTUB", "ATTA", "FBLI", "CLOS",
                     "CAP",  "COUP", "CROS", "DUCT", "FILT", "VFWA", "INST", "OLET", "SHU",  "PCOM",
                     "VTWA", "TRAP", "UNIO", "VENT", "WELD", "BEND", "LJSE", "TUBI"}));
    EXPECT_EQ(gather(kDbOwnerAttribute, {"TUBI"}, false).types, codes({"BRAN", "HANG"}));
    // Two types merge without repeats; an unknown type adds nothing.
    EXPECT_EQ(gather(kDbOwnerAttribute, {"BOX", "QQQQ", "CYLI"}, false).types, codes({"EQUI", "SUBE", "TMPL"}));
    // The world is the top of the tree, and an empty owner list is a normal answer, not an error.
    EXPECT_EQ(gather(kDbOwnerAttribute, {"WORL"}, false).types, codes({}));
    // The lists are read from the definitions, and the current element must stay the one chosen at
    // the start.
    EXPECT_EQ(kernel_current(), words("/Z1"));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(NounLists, TheTransitiveWalkListsEveryLevelOnce) {
    const Gathered owners = gather(kDbOwnerAttribute, {"NBOX"}, true);
    EXPECT_EQ(owners.status, 0);
    // The walk goes level by level. BOX and PANE come first, and the owners of BOX, which are
    // EQUI, SUBE and TMPL, follow only after PANE. A type reached by several ways keeps its first
    // place.
    EXPECT_EQ(owners.types,
              codes({"BOX", "PANE", "EQUI", "SUBE", "TMPL", "FRMW", "SBFR", "ZONE", "STRU", "SUBS", "SITE", "WORL"}));
    const Gathered members = gather(kDbListMembers, {"REST"}, true);
    // TUBI belongs to BRAN and HANG, so it gets into the list of REST through HANG.
    EXPECT_EQ(members.types, codes({"HANG", "ATTA", "ROD", "TUBI"}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(NounLists, TheListHoldsOneLessThanItsRoom) {
    // A zone has seven member types. Room for 8 takes them all, while room for 7 gives the first
    // six and status 1, so a caller needs one place more than the types it expects. The types
    // gathered before the list filled up are still returned, and the transitive walk keeps the
    // same limit.
    const Gathered fits = gather(kDbListMembers, {"ZONE"}, false, 8);
    EXPECT_EQ(fits.status, 0);
    EXPECT_EQ(fits.types.size(), 7u);
    const Gathered full = gather(kDbListMembers, {"ZONE"}, false, 7);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.types, codes({"EQUI", "PIPE", "STRU", "REST", "TMPL", "DDSE"}));
    const Gathered walk = gather(kDbOwnerAttribute, {"NBOX"}, true, 4);
    EXPECT_EQ(walk.status, 1);
    EXPECT_EQ(walk.types, codes({"BOX", "PANE", "EQUI"}));
}

TEST_F(NounLists, OwnershipTestsLookUpTheOwnerList) {
    int32_t status = -1;
    // The first argument is the possible owner and the second the type owned. ZONE owns EQUI
    // directly, while SITE does so only through ZONE, which takes the transitive form.
    EXPECT_TRUE(MEMTES(pack_name("ZONE"), pack_name("EQUI"), false, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(MEMTES(pack_name("SITE"), pack_name("EQUI"), false, status));
    EXPECT_TRUE(MEMTES(pack_name("SITE"), pack_name("EQUI"), true, status));
    // The world's owner list is empty.
    EXPECT_FALSE(MEMTES(pack_name("SITE"), pack_name("WORL"), true, status));
    EXPECT_EQ(status, 0);
}

TEST_F(NounLists, OnlyVisibleTypesStayUnlessFlagEightIsSet) {
    std::vector<int32_t> types = codes({"SITE", "QQQQ", "ZONE"});
    int32_t count = 3;
    // The list is closed up in place: QQQQ drops out, ZONE moves from third to second place and
    // the count falls to 2. The vector itself keeps its three entries, so only the counted part
    // may be read.
    NOUNVS(types, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::vector<int32_t>(types.begin(), types.begin() + count), codes({"SITE", "ZONE"}));

    std::vector<int32_t> none;
    int32_t empty = 0;
    NOUNVS(none, empty);
    EXPECT_EQ(empty, 0);

    types = codes({"SITE", "QQQQ", "ZONE"});
    count = 3;
    MTRSFL(kNumberingValuesFlag, 1);
    NOUNVS(types, count);
    // The flag is shared by the whole process and would switch off the filter for later tests if
    // it stayed set.
    MTRSFL(kNumberingValuesFlag, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(types, codes({"SITE", "QQQQ", "ZONE"}));
}

TEST(FixedTypeList, OnlyItsSelectorAndOnlyWithRoomForAll) {
    std::vector<int32_t> list(160, -1);
    int32_t count = 151;
    // Success leaves the status alone, so 77 is still there after the call. A caller that tests
    // the status must set it beforehand.
    int32_t status = 77;
    PSNOUN(name_code("PRTYPE"), list, count, status);
    EXPECT_EQ(status, 77);
    ASSERT_EQ(count, 151);
    EXPECT_EQ(list[0], 803020);
    EXPECT_EQ(list[1], 781187);
    EXPECT_EQ(list[150], 177525857);
    EXPECT_EQ(list[151], -1);
    EXPECT_TRUE(std::all_of(list.begin(), list.begin() + 151, [](int32_t key) { return key > 531441; }));

    // One place short of the 151 entries gives status 2 with nothing written and the count
    // unchanged, in contrast to GTHLIS, which returns the part that fits.
    std::vector<int32_t> short_list(150, -1);
    count = 150;
    PSNOUN(name_code("PRTYPE"), short_list, count, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(count, 150);
    EXPECT_TRUE(std::all_of(short_list.begin(), short_list.end(), [](int32_t key) { return key == -1; }));

    count = 200;
    PSNOUN(name_code("PRTYPX"), list, count, status);
    EXPECT_EQ(status, 1);
    // A count above the list's own size is no room.
    count = 500;
    PSNOUN(name_code("PRTYPE"), short_list, count, status);
    EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace krv
