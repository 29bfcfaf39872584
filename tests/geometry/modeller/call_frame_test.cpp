/*
 * Exercises numbered objects, the id checks, the message sink and the call frame around an entry
 * point. Objects are made with gm_make, looked up by id and handed back with gm_destroy, while the
 * fixture collects what is sent and messages() reads it back. Ids are compared with lastId() or
 * with an object's own id rather than with fixed numbers, because the counter carries on from one
 * object to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_user_object.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;

// The smallest registered kind: answers 0 and its own code 48 like a transform.
class Plain : public GM_UserObject {
public:
    int32_t typeCode() const override { return 48; }
    bool isOfType(int32_t code) const override { return code == 48 || GM_UserObject::isOfType(code); }
    std::string_view shortName() const override { return "tran"; }
    void printOn(std::ostream& os) const override { os << "plain"; }
    int32_t memoryUse() const override { return 40; }
    void validate() override { setState(1); }
};

using CallFrameTest = ModellerTest;

TEST_F(CallFrameTest, IdsIncreaseFromTheLastAndAreNeverReused) {
    const int32_t before = GM_ObjectRegistry::instance().lastId();
    std::vector<Plain*> made;
    for (int i = 0; i < 5; ++i) made.push_back(gm_make<Plain>());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(made[static_cast<std::size_t>(i)]->id(), before + 1 + i);
    for (Plain* p : made) gm_destroy(p);
    Plain* next = gm_make<Plain>();
    // The five objects took before + 1 to before + 5, so the sixth gets before + 6 even though all
    // five ids are free again.
    EXPECT_EQ(next->id(), before + 6);
    EXPECT_EQ(gm_find_object(before + 1), nullptr);
    EXPECT_EQ(gm_find_object(next->id()), next);
    EXPECT_EQ(gm_find_object(0), nullptr);
    gm_destroy(next);
}

TEST_F(CallFrameTest, RegistryFindsAcrossReleasedPagesAndListsIdsInOrder) {
    std::vector<Plain*> made;
    for (int i = 0; i < 600; ++i) made.push_back(gm_make<Plain>());
    // Only the last of the 600 survives, so its lookup has to work past a long run of released
    // ids. Having the highest id, it must also come last in ids().
    for (std::size_t i = 0; i < 599; ++i) gm_destroy(made[i]);
    EXPECT_EQ(gm_find_object(made[599]->id()), made[599]);
    const std::vector<int32_t> ids = GM_ObjectRegistry::instance().ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), made[599]->id());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    gm_destroy(made[599]);
}

TEST_F(CallFrameTest, NamesAndStateFollowTheObject) {
    Plain* p = gm_make<Plain>();
    // The name carries a space at both ends, so for id 7 it is " tran7 " and with the memory
    // figure " tran7 [40] ".
    EXPECT_EQ(p->name(), " tran" + std::to_string(p->id()) + " ");
    EXPECT_EQ(p->nameWithMemory(), p->name() + "[40] ");
    // Read before isValid(), since validate() would replace this 2 with 1.
    EXPECT_EQ(p->stateWord(), 2);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(gm_object_name_or_bad_id(p->id()), p->name());
    EXPECT_EQ(gm_object_name_or_bad_id(0), " BAD_ID0 ");
    // A negative id is printed as unsigned 32 bits: -1 becomes 2^32 - 1.
    EXPECT_EQ(gm_object_name_or_bad_id(-1), " BAD_ID4294967295 ");
    gm_destroy(p);
}

TEST_F(CallFrameTest, ChecksSendTheInvalidIdTextForEveryKind) {
    Plain* p = gm_make<Plain>();
    EXPECT_EQ(gm_check_object(p->id(), "GMOITM/gm_OutputObject"), p);
    // The id is good, as the check before it shows without sending anything; it is the kind that
    // fails, and the text still calls the id invalid.
    EXPECT_EQ(gm_check_kind(p->id(), "GMOTRE/gm_OutputTree", gm_kind_item), nullptr);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2000);
    EXPECT_EQ(messages()[0].severity, 2);
    EXPECT_EQ(messages()[0].source, "GM");
    EXPECT_EQ(messages()[0].text, "GMOTRE/gm_OutputTree - Invalid Item id");
    EXPECT_EQ(gm_check_kind(0, "X", gm_kind_iterator), nullptr);
    EXPECT_EQ(last_text(), "X - Invalid Iterator id");
    gm_destroy(p);
}

TEST_F(CallFrameTest, SeverityIsTheCodeInThousands) {
    for (const auto& [code, severity] : {std::pair{999, 0}, {1000, 1}, {1999, 1}, {2000, 2}}) {
        gm_message(code, "t");
        EXPECT_EQ(messages().back().severity, severity) << code;
    }
}

TEST_F(CallFrameTest, DefaultSinkWritesOneLineOnStandardError) {
    // With no callback the messages bypass the fixture's collector, so they have to be caught on
    // standard error.
    gm_set_message_callback(nullptr);
    ::testing::internal::CaptureStderr();
    gm_message(2000, "GMOTRE/gm_OutputTree - Invalid Item id");
    gm_message(100, "i");
    gm_message(1500, "w");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "GM ERROR: 2000 GMOTRE/gm_OutputTree - Invalid Item id\n"
              "GM INFORMATION: 100 i\n"
              "GM WARNING: 1500 w\n");
}

TEST_F(CallFrameTest, InternalFaultsStopAfterTenReports) {
    // The eleventh fault, numbered 50, is dropped once the budget reaches 0. Ordinary messages do
    // not draw on that budget, so the one sent afterwards still arrives.
    for (int i = 0; i < 11; ++i) gm_internal_fault("GM_Item", 40 + i);
    ASSERT_EQ(messages().size(), 10U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_Item:40");
    EXPECT_EQ(gm_settings().internal_fault_budget, 0);
    gm_message(2000, "still sent");
    EXPECT_EQ(messages().size(), 11U);
}

TEST_F(CallFrameTest, FrameTurnsAnEscapingExceptionIntoAnInternalFault) {
    static GM_CallSite site{"GMTEST/gm_Test"};
    timing_switches().timing_on = true;
    // The second argument is what the caller receives when the body throws. The later call passes
    // 0 but returns its body's 7.
    const int32_t result = gm_call(site, -1, []() -> int32_t { throw std::bad_alloc(); });
    EXPECT_EQ(result, -1);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    ASSERT_NE(site.node, nullptr);
    EXPECT_EQ(site.node->calls, 1);
    // Nesting back at 0 shows that the timer was closed although the body left by an exception;
    // the call is counted all the same.
    EXPECT_EQ(site.node->total.nesting, 0);
    EXPECT_EQ(gm_call(site, 0, [] { return 7; }), 7);
}

TEST(GmVersion, TextIsFixed) { EXPECT_EQ(gm_version_text, "ovx6k0 (12/9/2001)"); }

}  // namespace
