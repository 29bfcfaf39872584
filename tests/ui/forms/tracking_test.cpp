// Attribute tracking: registration, the order a pass serves trackers and
// forms in, what it skips, reports made during a pass, and killed forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shown_forms_fixture.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/forms_update.h"

namespace krv::testing {
namespace {

using Served = std::vector<std::pair<std::string, std::string>>;

// Registers forms under attribute names, reports attributes as changed and collects what a pass
// hands out. Reports and registrations are kept outside the fixture, so a test must drain a pass
// before it can expect an empty one.
class Tracking : public ShownFormsTest {
protected:
    // A form on screen (a slot is all a pass asks for) with its AUTO callback.
    static int32_t tracking_form(std::string_view name, std::string_view callback) {
        const int32_t form = make_form(name, {{"AUTO", callback}});
        VUFREE(form);
        return form;
    }
    // Every (attribute, form) of the pass.
    static Served pass() {
        // Each FZTKCB call yields one callback and its attribute. FQUTRK is true from the first
        // one until the call that returns false, so the loop has to run to its end to close the
        // pass. FQUCBK leads from the callback to its form, whose first string is the name.
        Served served;
        int32_t callback = 0;
        std::string name;
        while (FZTKCB(callback, name)) {
            EXPECT_TRUE(FQUTRK());
            std::string text;
            int32_t length = 0;
            int32_t kind = 0;
            int32_t form = 0;
            FQUCBK(callback, text, length, kind, form);
            served.emplace_back(name, forms_string(form, 1));
        }
        EXPECT_FALSE(FQUTRK());
        return served;
    }
    static void report(std::string_view name) { FCHTKA(name, static_cast<int32_t>(name.size())); }
};

TEST_F(Tracking, TrackersAreServedLastReportedFirstAndTheirFormsLastRegisteredFirst) {
    const int32_t a = tracking_form("A", "!!a.auto(");
    const int32_t b = tracking_form("B", "!!b.auto(");
    const int32_t c = tracking_form("C", "!!c.auto(");
    FZTKAD("CE", a);
    FZTKAD("CE", b);
    // Registering A again neither doubles it nor moves it: B is still served before A, and each
    // once.
    FZTKAD("CE", a);
    FZTKAD("DBCHANGED", c);
    FZTKAD("UNUSED", c);
    EXPECT_EQ(pass(), Served{}) << "nothing reported";
    report("CE");
    report("DBCHANGED");
    // The second report of CE does not move it ahead of DBCHANGED. NOBODY has no tracker and
    // UNUSED is not reported, so neither shows up.
    report("CE");
    report("NOBODY");
    EXPECT_EQ(pass(), (Served{{"DBCHANGED", "C"}, {"CE", "B"}, {"CE", "A"}}));
    EXPECT_EQ(pass(), Served{}) << "a pass serves each report once";
}

TEST_F(Tracking, AReportDuringThePassIsNotRecorded) {
    const int32_t a = tracking_form("A", "!!a.auto(");
    FZTKAD("CE", a);
    report("CE");
    int32_t callback = 0;
    std::string name;
    ASSERT_TRUE(FZTKCB(callback, name));
    // The pass is still open here, so this report is dropped. The next call ends the pass with
    // callback 0, and a new pass finds nothing.
    report("CE");
    EXPECT_FALSE(FZTKCB(callback, name));
    EXPECT_EQ(callback, 0);
    EXPECT_EQ(pass(), Served{});
}

TEST_F(Tracking, HiddenFormsShortCallbacksAndKilledFormsAreSkipped) {
    // H is finished but not put on screen. O and E are on screen, but callback texts of one and of
    // no characters are too short to run.
    const int32_t hidden = make_form("H", {{"AUTO", "!!h.auto("}});
    const int32_t one = tracking_form("O", "x");
    const int32_t none = tracking_form("E", "");
    const int32_t shown = tracking_form("S", "!!s.auto(");
    const int32_t killed = tracking_form("K", "!!k.auto(");
    for (const int32_t form : {shown, hidden, one, killed, none}) FZTKAD("CE", form);
    // K is the only form of DBCHANGED, so killing it leaves that tracker empty, while under CE it
    // is one form among several.
    FZTKAD("DBCHANGED", killed);
    VUKILL(killed, false);
    report("DBCHANGED");
    report("CE");
    EXPECT_EQ(pass(), (Served{{"CE", "S"}}));
    // The killed form's tracker has no form left; later reports still work.
    report("DBCHANGED");
    report("CE");
    EXPECT_EQ(pass(), (Served{{"CE", "S"}}));
}

TEST_F(Tracking, TheDeferredUpdateRunsTheCallbacksWithTheAttributeAsAction) {
    trace_everything();
    const int32_t a = tracking_form("A", "!!ORDER = !!ORDER * 10 + 1");
    const int32_t b = tracking_form("B", "!!ORDER = !!ORDER * 10 + 2");
    const int32_t c = tracking_form("C", "!!c.auto(");
    FZTKAD("CE", a);
    FZTKAD("CE", b);
    FZTKAD("CE", c);
    // The callbacks read ORDER before they set it, so it needs a value first.
    run("!!ORDER = 0");
    // Drops the trace lines written so far, so that the three counted below come from the update.
    debug_lines();
    report("CE");
    FZXUPD();
    // The digits record the order: C leaves ORDER alone, B makes 0 * 10 + 2 = 2, then A makes 2 *
    // 10 + 1 = 21. The opposite order would give 12.
    EXPECT_EQ(number("ORDER"), 21.0);
    const std::vector<std::string> lines = debug_lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "tracker CE !!c.auto(");
    EXPECT_EQ(lines[2], "tracker CE !!ORDER = !!ORDER * 10 + 1");
    reported_lines();
}

}  // namespace
}  // namespace krv::testing
