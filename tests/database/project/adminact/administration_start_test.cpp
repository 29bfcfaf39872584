// The start of the administration state forgets only the remembered
// elements; what the commands hand to each other otherwise carries over.
#include <gtest/gtest.h>

#include "database/project/adminact/administration_start.h"
#include "database/project/adminact/administration_state.h"

namespace krv::testing {
namespace {

TEST(AdministrationStart, ForgetsTheRememberedElementsOnly) {
    AdministrationRecord& record = administration_state();
    record = AdministrationRecord{};
    record.current_team = {1, {4, 5}};
    record.current_mdb = {1, {6, 7}};
    record.third = {1, {8, 9}};
    record.fourth = {1, {10, 11}};
    record.user = {2, 3};
    set_option(record, "FORCE");
    ADLINI();
    for (const RememberedElement* remembered : {&record.current_team, &record.current_mdb, &record.third, &record.fourth}) {
        EXPECT_EQ(remembered->flag, 0);
        EXPECT_EQ(remembered->element, (ElementWords{}));
    }
    EXPECT_EQ(record.user, (ElementWords{2, 3}));
    EXPECT_EQ(record.option, "FORCE   ");
    record = AdministrationRecord{};
}

}  // namespace
}  // namespace krv::testing
