// The workstation manager: installation, the workstation map and the routing
// of requests to the driver slots.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

class WorkstationManager : public KernelTest {
protected:
    // Recorders in slots 6, 5 (ordinary drivers take the highest free slot) and 7.
    void install_three() {
        // The template argument is only the number the recorder writes down. It has to match the
        // slot the manager hands out, so 6 must be installed before 5, or slots_reached would name
        // the wrong driver.
        EXPECT_EQ(install_recorder<6>(0), 6);
        EXPECT_EQ(install_recorder<5>(0), 5);
        EXPECT_EQ(install_recorder<7>(1), 7);
    }
    // Gives the slots in the order the requests arrived, with a repeated slot listed again, so the
    // tests check delivery order as well as the targets.
    std::vector<int32_t> slots_reached() const {
        std::vector<int32_t> slots;
        for (const DriverCall& call : driver_calls()) slots.push_back(call.slot);
        return slots;
    }
    // Clears the record first, so slots_reached afterwards shows this one request. Errors stay in
    // the queue, because GKWSM is called without an interface routine's exit.
    void send(int32_t target, int32_t operation) {
        std::array<int32_t, 4> ints{};
        std::array<float, 1> reals{};
        driver_calls().clear();
        GKWSM(target, 10, operation, ints, reals);
    }
};

TEST_F(WorkstationManager, InstallationTellsTheDriverAndNumbersInstances) {
    std::array<int32_t, 5> parameters{77, 0, 0, 5, 0};
    // Called directly because install_recorder clears the driver's record, and the installation
    // request is what is tested here.
    GKDINS(recording_driver<6>, parameters);
    EXPECT_EQ(parameters[0], 1);
    EXPECT_EQ(parameters[1], 0);  // instance 1
    EXPECT_EQ(parameters[2], 6);
    ASSERT_EQ(driver_calls().size(), 1u);
    EXPECT_EQ(driver_calls()[0].operation, 1);
    // The array is both input and output, so it must be refilled. The repeated 77 makes this a
    // second instance of the same key.
    parameters = {77, 0, 0, 5, 0};
    GKDINS(recording_driver<5>, parameters);
    EXPECT_EQ(parameters[1], 1);  // instance 2 of the same type key
    // Slots count from 1 and the array from 0: slots[4] is slot 5.
    EXPECT_EQ(workstation_manager().slots[4].instance, 2);
}

TEST_F(WorkstationManager, StartingTheCanvasTwiceKeepsTheFirst) {
    int32_t slot = 0;
    EXPECT_TRUE(GSTWKS(3, "", slot));
    EXPECT_EQ(slot, 7);
    EXPECT_TRUE(take_errors().empty());
    EXPECT_FALSE(GSTWKS(4, "", slot));
    // The failed start overwrites the caller's slot with -1, but the entry for slot 7 keeps device
    // 3 from the first start.
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(take_errors(), (Errors{{13, 2}}));
    EXPECT_EQ(workstation_manager().slots[6].device, 3);
    GFIWKS("");
    EXPECT_EQ(workstation_manager().slots[6].type_key, 0);
    // The first call freed the slot by setting its type key to 0, so a second one finds nothing to
    // finish.
    GFIWKS("");
    EXPECT_EQ(take_errors(), (Errors{{9, 2}}));
}

TEST_F(WorkstationManager, RoutesEveryTarget) {
    install_three();
    GKWSET(1, 6);
    GKWSET(2, 5);
    send(0, 7);  // only the drivers with open workstations: none yet open in slot 7
    // Drivers are reached in slot order, although 6 was installed before 5.
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{5, 6}));
    // Slot 0 takes workstation 2 out of the map. That leaves slot 5 without an open workstation,
    // so target 0 passes it by.
    GKWSET(2, 0);
    send(0, 7);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{6}));
    // Target 256 goes to installed drivers whether or not they have open workstations. Operation
    // 19 includes slot 7, while 20 below leaves it out.
    send(256, 19);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{5, 6, 7}));
    send(256, 20);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{5, 6}));
    send(1, 6);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{6}));
    send(-2, 3);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{7}));
    // Targets above 256 name a slot directly: 262 - 256 is slot 6.
    send(262, 3);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{6}));
    // 264 would be slot 8, one past the last. Such targets are dropped without an error, unlike
    // 258 below, whose slot exists but is free.
    for (const int32_t dropped : {-3, -100, 264, 1000}) {
        send(dropped, 3);
        EXPECT_TRUE(driver_calls().empty()) << dropped;
    }
    EXPECT_TRUE(queued_errors().empty());
    send(258, 3);  // slot 2 is free
    EXPECT_EQ(queued_errors(), (Errors{{9, 3}}));
}

TEST_F(WorkstationManager, AWorkstationNotInUseReachesNoDriver) {
    install_three();
    GKWSET(1, 6);
    GKWSET(2, 5);
    // Two other workstations are mapped, which shows that the request for 12 is not passed to
    // their drivers instead.
    send(12, 6);
    EXPECT_TRUE(driver_calls().empty());
    const Errors errors = queued_errors();
    EXPECT_EQ(errors, (Errors{{8, 3}}));
    // Can still be read after queued_errors, which resets the count and the severity but leaves
    // the texts.
    EXPECT_EQ(queued_text(1), "WSM");
}

TEST_F(WorkstationManager, TheMapAndItsBounds) {
    install_three();
    EXPECT_EQ(GKWFRE(), 1);
    GKWSET(1, 6);
    GKWSET(3, 6);
    // The gap at 2 is found although 3 is taken: the lowest free number is returned, not the one
    // after the highest in use.
    EXPECT_EQ(GKWFRE(), 2);
    EXPECT_EQ(workstation_manager().slots[5].open_count, 2);
    GKWSET(3, 5);  // moved: the old slot's count follows
    EXPECT_EQ(workstation_manager().slots[5].open_count, 1);
    EXPECT_EQ(workstation_manager().slots[4].open_count, 1);
    for (const auto& [workstation, slot] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 6}, {256, 6}, {4, 8}, {4, -1}}) {
        // Numbers outside 1 to 255 and slots outside the table are ignored. GKWGET answers 0 both
        // for a number out of range and for a valid one that is not mapped.
        GKWSET(workstation, slot);
        EXPECT_EQ(GKWGET(workstation), 0) << workstation << " " << slot;
    }
    EXPECT_EQ(GKWGET(3), 5);
    // Releases whatever is mapped to slot 6, here workstation 1, and brings its open count down to
    // 0.
    GKWCLR(6);
    EXPECT_EQ(GKWGET(1), 0);
    EXPECT_EQ(workstation_manager().slots[5].open_count, 0);
}

TEST_F(WorkstationManager, ListsTheWorkstationsInUse) {
    install_three();
    GKWSET(2, 6);
    GKWSET(4, 5);
    GKWSET(9, 6);
    std::array<int32_t, 10> pairs{};
    int32_t count = 0;
    // Arguments are the first entry wanted and how many. Pairs of workstation and slot come back
    // by rising workstation number, and count gives the three found, not the 255 asked for.
    GQUVPL(1, 255, pairs, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<int32_t>(pairs.begin(), pairs.begin() + 6), (std::vector<int32_t>{2, 6, 4, 5, 9, 6}));
    pairs = {};
    GQUVPL(2, 1, pairs, count);
    // The third word is still 0 from the reset above, so no second pair was written.
    EXPECT_EQ(std::vector<int32_t>(pairs.begin(), pairs.begin() + 3), (std::vector<int32_t>{4, 5, 0}));
    pairs = {};
    GQUVPL(9, 1, pairs, count);  // beyond the list: the first pair again
    EXPECT_EQ(std::vector<int32_t>(pairs.begin(), pairs.begin() + 2), (std::vector<int32_t>{2, 6}));
}

TEST_F(WorkstationManager, AutoBlankingAndEscapesByDevice) {
    install_three();
    // Device 0 reaches slots 5 and 6 although no workstation is mapped to them. Slot 7 has to be
    // named by its own number.
    GSTABL(0, true);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(driver_calls()[0].operation, 27);
    EXPECT_EQ(driver_calls()[0].ints[0], 1);
    driver_calls().clear();
    GSTABL(7, false);
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{7}));
    driver_calls().clear();
    GSTABL(8, true);
    EXPECT_TRUE(driver_calls().empty());
    EXPECT_EQ(take_errors(), (Errors{{12, 2}}));
    GE1DEV(5, "  RESET ");
    ASSERT_EQ(slots_reached(), (std::vector<int32_t>{5}));
    EXPECT_EQ(driver_calls()[0].operation, 24);
    // The text travels as a list element with one character per word, and the request carries only
    // its handle. It is read after GE1DEV has returned, so the element has to outlive the call.
    const std::span<const int32_t> text = HQIXIR(driver_calls()[0].ints[0]);
    EXPECT_EQ(std::string(text.begin(), text.end()), "RESET");
    // Unlike GSTABL, GE1DEV does not take 0 for a group of devices.
    GE1DEV(0, "X");
    EXPECT_EQ(take_errors(), (Errors{{12, 2}}));
}

TEST_F(WorkstationManager, LocalOperations) {
    install_three();
    std::array<int32_t, 4> ints{3, 0, 0, 0};
    std::array<float, 1> reals{};
    GKWSM(-1, 9, 24, ints, reals);  // a line pattern: the canvas is told
    ASSERT_EQ(slots_reached(), (std::vector<int32_t>{7}));
    EXPECT_EQ(driver_calls()[0].operation, 20);
    EXPECT_EQ(driver_calls()[0].ints, (std::vector<int32_t>{4, 3}));
    // These operations must pass without an error; whether they reach a driver is not checked.
    for (const int32_t quiet : {22, 25, 27, 28, 26, 29, 30, 16}) GKWSM(-1, 9, quiet, ints, reals);
    EXPECT_TRUE(queued_errors().empty());
    GKWSM(-1, 9, 23, ints, reals);  // a line picture needs a SIZE
    EXPECT_EQ(queued_errors(), (Errors{{99, 2}}));
    GKWSM(-1, 9, 99, ints, reals);
    EXPECT_EQ(queued_errors(), (Errors{{3, 4}}));
    EXPECT_EQ(queued_text(1), "WSM");
}

TEST_F(WorkstationManager, ClosingTheKernelRemovesTheOrdinaryDrivers) {
    install_three();
    GFINIS();
    // TearDown sees the kernel already closed and does not call GFINIS again.
    EXPECT_EQ(slots_reached(), (std::vector<int32_t>{5, 6}));
    for (const DriverCall& call : driver_calls()) EXPECT_EQ(call.operation, 2);
    EXPECT_EQ(workstation_manager().slots[4].type_key, 0);
    EXPECT_NE(workstation_manager().slots[6].type_key, 0);  // the canvas stays until GFIWKS
}

}  // namespace
}  // namespace krv::testing
