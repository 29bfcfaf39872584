// The p-point values, lists, frames, owners and ports of elements on the
// catalogue p-point fixture: bends whose catalogue lacks a p-point, the
// origin p-point, heads and tails, an element's own p-point set under each
// visibility mode, the frame of a structural section, and port chains
// through pass-through elements and round a cycle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/files/db_module_table.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

void expect_near(const Triple& got, const Triple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-4F) << what << " [" << i << "]";
}

class PpointRoutines : public PpointCatalogue {
protected:
    struct Values {
        Triple position{};
        Triple direction{};
        float bore = -1.0F;
        int32_t connection = -1;
        std::array<int32_t, 4> statuses{};
    };
    // All four value getters on the element, made current first.
    Values values_of(std::string_view name, int32_t type, int32_t number) {
        go(name);
        Values v;
        GTPPOS(words(name), type, number, v.position, v.statuses[0]);
        GTPDIR(words(name), type, number, v.direction, v.statuses[1]);
        GTPBOR(words(name), type, number, v.bore, v.statuses[2]);
        GTPCON(words(name), type, number, v.connection, v.statuses[3]);
        return v;
    }
    void set_integer(std::string_view name, std::string_view attribute, int32_t value) {
        go(name);
        ASSERT_TRUE(db_put_integer(pack_name(attribute), value)) << name << " " << attribute;
    }
    void set_reference(std::string_view name, std::string_view target) {
        go(name);
        ASSERT_TRUE(db_put_reference(name_code("CREF"), words(target))) << name;
    }
};

TEST_F(PpointRoutines, ValueGettersFollowTheElementsRole) {
    // /EL2's catalogue has no p-points: its bend directions follow its angle.
    Values bend = values_of("/EL2", name_code("ELBO"), 2);
    EXPECT_EQ(bend.statuses[1], 0);
    expect_near(bend.direction, {0.0F, 1.0F, 0.0F}, "P2 at 90 degrees");
    EXPECT_NE(bend.statuses[0], 0) << "only the direction has a default";
    EXPECT_EQ(values_of("/EL2", name_code("ELBO"), 1).statuses[1], 0);
    expect_near(values_of("/EL2", name_code("ELBO"), 1).direction, {1.0F, 0.0F, 0.0F}, "P1");
    go("/EL2");
    ASSERT_TRUE(db_put_real(name_code("ANGL"), 0.0F));
    expect_near(values_of("/EL2", name_code("ELBO"), 2).direction, {-1.0F, 0.0F, 0.0F}, "P2 at 0 degrees");

    // P-point 0 is the origin without a read: /V has no catalogue at all.
    const Values origin = values_of("/V", name_code("VALV"), 0);
    EXPECT_EQ(origin.statuses, (std::array<int32_t, 4>{0, 0, 0, 0}));
    expect_near(origin.position, {0.0F, 0.0F, 0.0F}, "origin");
    expect_near(origin.direction, {0.0F, 0.0F, 1.0F}, "origin direction");
    EXPECT_EQ(origin.bore, 0.0F);
    EXPECT_EQ(origin.connection, kDefaultConnection);

    // A catalogue p-point of /EL through its geometry set.
    const Values first = values_of("/EL", name_code("ELBO"), 1);
    EXPECT_EQ(first.statuses, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_NEAR(first.bore, 50.0F, 1e-3F);
    EXPECT_EQ(first.connection, name_code("BWD"));

    // Branches answer their head and tail and nothing else.
    make("world", "BRAN", "/B");
    go("/B");
    const Triple head{1.0F, 2.0F, 3.0F};
    ASSERT_TRUE(db_put_real_array(name_code("HPOS"), head, 3));
    ASSERT_TRUE(db_put_real(name_code("HBOR"), 80.0F));
    const Values branch_head = values_of("/B", name_code("BRAN"), 1);
    EXPECT_EQ(branch_head.statuses[0], 0);
    expect_near(branch_head.position, head, "head");
    EXPECT_EQ(branch_head.bore, 80.0F);
    EXPECT_EQ(values_of("/B", name_code("BRAN"), 3).statuses, (std::array<int32_t, 4>{201, 201, 201, 201}));

    // A type in no class has no p-points; the kernel is left as it was.
    EXPECT_EQ(values_of("/CAT", name_code("CATE"), 1).statuses, (std::array<int32_t, 4>{201, 201, 201, 201}));
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), words("/CAT"));
}

TEST_F(PpointRoutines, OwnPpointListsFollowTheVisibilityMode) {
    make("world", "EQUI", "/EQ");
    make("/EQ", "PTSE", "/SET");
    for (int32_t n = 1; n <= 4; ++n) {
        const std::string name = "/Q" + std::to_string(n);
        make("/SET", "PTCAR", name);
        set_integer(name, "NUMB", n);
        set_integer(name, "PTFL", n % 4);  // flag words 1, 2, 3 and 0
        if (n == 2) make("/SET", "TEXT", "/NOTE2");  // passed over in every list
    }
    const auto list = [this](std::string_view code, std::size_t room, int32_t& status) {
        go("/EQ");
        std::vector<int32_t> numbers(room, -1);
        int32_t count = 0;
        GTPPLS(name_code("EQUI"), pack_name(code), numbers, count, status);
        numbers.resize(static_cast<std::size_t>(std::max(count, 0)));
        return numbers;
    };
    int32_t status = -1;
    EXPECT_EQ(list("DPPL", 10, status), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(status, 0);
    // Mode 1 hides flag bit 1, mode 2 (module 79) flag bit 2.
    EXPECT_EQ(list("DPPV", 10, status), (std::vector<int32_t>{2, 4}));
    const int32_t module = current_module_code();
    set_current_module(kElementRoles.second_visibility_module);
    EXPECT_EQ(list("DPPV", 10, status), (std::vector<int32_t>{1, 4}));
    set_current_module(module);
    // The room bounds the list.
    EXPECT_EQ(list("DPPL", 2, status), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(status, 154);
    // No own set, or a code that names no list: 201; the kernel as it was.
    list("DPPL", 10, status);
    EXPECT_EQ(status, 0);
    go("/V");
    std::vector<int32_t> none(4);
    int32_t count = -1;
    GTPPLS(name_code("VALV"), name_code("DPPL"), none, count, status);
    EXPECT_EQ(status, 201);
    EXPECT_EQ(count, 0);
    GTPPLS(name_code("VALV"), name_code("XLEN"), none, count, status);
    EXPECT_EQ(status, 201);
    EXPECT_EQ(current(), words("/V"));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(PpointRoutines, StructuralElementsReportInTheirStructuresFrame) {
    make("world", "STRU", "/ST");
    make("/ST", "FRMW", "/FW");
    make("/FW", "SCTN", "/SC");
    put_reals("/ST", "POS", {1000.0F, 0.0F, 0.0F});
    put_reals("/FW", "POS", {0.0F, 100.0F, 0.0F});
    put_reals("/SC", "POS", {0.0F, 0.0F, 10.0F});
    go("/SC");
    std::array<float, 12> transform{};
    int32_t status = -1;
    GATTRC(words("/SC"), name_code("SCTN"), kGetterNoWrt, transform, status);
    EXPECT_EQ(status, 0);
    // Without a frame element: the transform into the structure, not the
    // one into the section's owner.
    std::array<float, 12> into_structure{};
    CSTRAM(into_structure, words("/ST"), words("/SC"), status);
    ASSERT_EQ(status, 0);
    std::array<float, 12> into_owner{};
    go("/SC");
    GETRAM(into_owner);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(transform[i], into_structure[i], 1e-3F) << i;
    EXPECT_NE(into_structure, into_owner) << "the fixture tells the two apart";
    // Given a frame element, into that element's frame.
    go("/SC");
    GATTRC(words("/SC"), name_code("SCTN"), words("/FW"), transform, status);
    std::array<float, 12> into_framework{};
    int32_t framework = -1;
    CSTRAM(into_framework, words("/FW"), words("/SC"), framework);
    EXPECT_EQ(status, 0);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(transform[i], into_framework[i], 1e-3F) << i;
    go("/EL");
    put_reals("/EL", "POS", {5.0F, 6.0F, 7.0F});
    go("/EL");
    GATTRC(words("/EL"), name_code("ELBO"), kGetterNoWrt, transform, status);
    EXPECT_EQ(status, 0);
    expect_near({transform[9], transform[10], transform[11]}, {5.0F, 6.0F, 7.0F}, "into the owner");
    EXPECT_EQ(current(), words("/EL"));

    // GTOREF: a type outside its table has no owning element.
    std::array<int32_t, 2> owner{7, 7};
    GTOREF(name_code("BOX"), owner);
    EXPECT_EQ(owner, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(PpointRoutines, PortsFollowPassThroughElementsAndStopOnACycle) {
    make("world", "EQUI", "/EQ");
    make("/EQ", "PRTS", "/PORTS");
    make("/PORTS", "PORT", "/PORT1");
    make("/PORTS", "PORT", "/PORT2");
    make("/EQ", "PTHRU", "/T1");
    make("/EQ", "PTHRU", "/T2");
    make("/EQ", "PTHRU", "/T3");
    make("/EQ", "PTCAR", "/OWN");
    set_integer("/PORT1", "NUMB", 1);
    set_integer("/PORT1", "PPNUM", 4);
    set_integer("/PORT2", "NUMB", 2);
    set_integer("/PORT2", "PPNUM", 1);
    // Port 1 passes /T1 on to the self-describing /OWN; port 2 meets the
    // cycle /T2 -> /T3 -> /T2.
    set_reference("/PORT1", "/T1");
    set_reference("/T1", "/OWN");
    set_reference("/PORT2", "/T2");
    set_reference("/T2", "/T3");
    set_reference("/T3", "/T2");
    put_reals("/OWN", "POS", {1.0F, 2.0F, 3.0F});
    go("/OWN");
    ASSERT_TRUE(db_put_real(name_code("PBORE"), 25.0F));

    struct Port {
        int32_t number = 0;
        std::array<int32_t, 2> element{};
        std::array<int32_t, 200> name{};
        int32_t length = 0;
        Triple position{};
        Triple direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        std::array<float, 9> orientation{};
        int32_t status = -1;
    };
    const auto port = [this](int32_t n) {
        go("/EQ");
        Port p;
        PORT(n, p.number, p.element, p.name, p.length, p.position, p.direction, p.bore, p.connection, p.orientation,
             p.status);
        EXPECT_EQ(current(), words("/EQ")) << "port " << n;
        EXPECT_EQ(db_last_error(), 0) << "port " << n;
        return p;
    };
    const Port through = port(1);
    EXPECT_EQ(through.status, 0);
    EXPECT_EQ(through.number, 4);
    EXPECT_EQ(through.element, words("/T1")) << "the first element the port names";
    EXPECT_EQ(std::string(through.name.begin(), through.name.begin() + through.length), "/OWN");
    expect_near(through.position, {1.0F, 2.0F, 3.0F}, "the element's own place");
    EXPECT_EQ(through.bore, 25.0F);
    expect_near({through.direction[0], through.direction[1], through.direction[2]}, {0.0F, 0.0F, 1.0F}, "Z");

    EXPECT_EQ(port(2).status, 563) << "a cycle ends";
    EXPECT_EQ(port(3).status, 563) << "no such port";
}

}  // namespace
}  // namespace krv::testing
