// The value-entry forms: the roundings of the increments; and on ABC, with
// /PUMP selected in the model editor, the built-in forms loaded, typed into
// and applied: an offset along the handle's X axis, increments refused out
// of range, a direction text that would run a command, and a position far
// from the view's centre that moves it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "platform/kandor/widgets.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

TEST(IncrementRounding, HalvesGoAwayFromZeroAndFarValuesStayMultiples) {
    // The first figure is the linear increment and the second the angular one. A value is divided
    // by the increment, rounded and multiplied back: 74.9 / 50 = 1.498 gives 50, 75 / 50 = 1.5
    // gives 100, and -1.5 goes to -100. With 0.01 the multiple of 1e12 is 1e14, far beyond a
    // 32-bit integer.
    const GFX_SetIncrement fifty(50.0, 5.0);
    const GFX_SetIncrement fine(0.01, 5.0);
    const struct {
        const GFX_SetIncrement& increments;
        double x, expected;
    } cases[] = {{fifty, 74.9, 50}, {fifty, 75, 100}, {fifty, -75, -100}, {fifty, 137, 150}, {fine, 1e12, 1e12}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.increments.roundToIncrement(c.x), c.expected) << c.x;
    EXPECT_DOUBLE_EQ(fifty.roundToAngle(2.5), 5.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(fine.roundToIncrement(nan))) << "a value that is not finite is left alone";
}

TEST(ValueTexts, OnlyOneWholeExpressionIsTaken) {
    // Each text breaks off or runs on in its own way: a bracket that closes early and leaves a
    // command behind it, one bracket too many, a second line, nothing at all, and a quote that is
    // never closed.
    for (const char* refused : {"1) NEW BOX", "(1 0 0))", "E\nNEW BOX", "", "'a)"}) {
        EXPECT_FALSE(gfx_is_one_expression(refused)) << refused;
    }
    // Brackets inside either kind of quotes are plain text and are not counted, which the last of
    // these shows.
    for (const char* taken : {"E", "(1 0 0)", "E 45 N", "|a)| + 'b('"}) EXPECT_TRUE(gfx_is_one_expression(taken)) << taken;
    double value = 0.0;
    // A number followed by a unit is not a lone number, though blanks around it do no harm.
    EXPECT_FALSE(gfx_read_lone_number("45 deg", value));
    EXPECT_TRUE(gfx_read_lone_number(" 45 ", value));
    EXPECT_EQ(value, 45.0);
}

// The manager that takes the moves at present. It is dereferenced as it stands, so a manager must
// be current; both check functions switch modify mode on before they call this.
GFX_GraphicsManager& form_manager() { return *GFX_InteractionManager::instance()->currentManager(); }

// East coordinate of the pump, read afresh from the database and rounded to a whole number, so the
// printed lines do not depend on the last decimals.
std::string pump_east() {
    return std::to_string(std::lround(abc_element("/PUMP")->getTransform().shift().x()));
}

// A gadget that the form does not have counts as inactive, so "off" in the output can mean either
// insensitive or absent.
bool active(const GFX_SetValue& form, std::string_view gadget) {
    const int32_t widget = form.gadget(gadget);
    return widget != 0 && kandor::UI_get_int(widget, kandor::property::kSensitive) != 0;
}

// Only fills the field, as typing would. Nothing is read from it until the form's preview, apply
// or acceptValues is called.
void type_into(const GFX_SetValue& form, std::string_view gadget, std::string_view text) {
    kandor::UI_set_char(form.gadget(gadget), kandor::property::kValue, text);
}

// Runs on the design through check_on_design and reports by printing; the test compares the lines
// in order. The steps build on one another: the offset leaves the pump at 5250, which is where the
// position form then starts, so moving a step changes the figures of those after it.
int value_form_checks() {
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    GFX_SelectedObjects::instance().doSelection(pump.data(), NOUN_WORL, GFX_SelectionFlags());
    GFX_InteractionManager::instance()->setModifyMode(true);
    // The forms are loaded before any step uses them, since the fields typed into below are
    // gadgets of these forms.
    for (const char* form : {"gfxsetincrement", "gfxsetposition", "gfxsetoffset", "gfxsetdirection"}) {
        type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/" + form + ".zekfrm");
    }
    // The compared text begins at this marker, which keeps what the preparation prints out of the
    // comparison.
    check_output_line("--- checks");

    GFX_SetOffset& offset = GFX_SetOffset::instance();
    // The move is started on the manager first and the form asked for second; apply then carries
    // out that move. For the X axis only XMOVE may be sensitive.
    form_manager().startMove(&GFX_Movemode::XAxis(), true);
    offset.request(GFX_Movemode::XAxis(), false);
    check_output_line(std::string("offset in X: XMOVE ") + (active(offset, "XMOVE") ? "on" : "off") + ", YMOVE " +
                      (active(offset, "YMOVE") ? "on" : "off") + ", ZMOVE " + (active(offset, "ZMOVE") ? "on" : "off") +
                      ", form open " + std::to_string(gfx_value_form_open()));
    type_into(offset, "XMOVE", "250");
    std::string description;
    const bool applied = offset.apply();
    // The undo manager is asked for its last step to show that applying from the form was recorded
    // as a step that can be undone. With the value taken the form closes, so the open flag goes
    // from 1 to 0.
    UndoManager::instance().lastUndoDescription(description);
    check_output_line("offset 250 applied " + std::to_string(applied) + ": pump E " + pump_east() + ", step " +
                      description + ", form open " + std::to_string(gfx_value_form_open()));

    GFX_SetIncrement& increments = GFX_SetIncrement::instance();
    increments.display();
    // One fault in each pair: linear too small, linear too large, text after the number, angle too
    // large. In the last two the linear value 10 is good by itself, yet the increment stays at 50:
    // the pair is taken whole or not at all.
    for (const auto& [linear, angle] : {std::pair{"0.005", "5"}, {"20000", "5"}, {"10", "45 deg"}, {"10", "200"}}) {
        type_into(increments, "LININCREMENT", linear);
        type_into(increments, "ANGINCREMENT", angle);
        const bool taken = increments.acceptValues();
        check_output_line(std::string("increments ") + linear + ", " + angle + ": taken " + std::to_string(taken) +
                          ", linear " + std::to_string(increments.linearIncrement()));
    }
    type_into(increments, "LININCREMENT", "20");
    type_into(increments, "ANGINCREMENT", "10");
    const bool taken = increments.acceptValues();
    check_output_line("increments 20, 10: taken " + std::to_string(taken) + ", linear " +
                      std::to_string(increments.linearIncrement()) + ", angle " +
                      std::to_string(increments.angularIncrement()));
    // Puts the linear increment back to the 50 it had before these checks, so the forms used next
    // do not work with 20.
    increments.setLinearIncrement(50.0);

    GFX_SetDirection& direction = GFX_SetDirection::instance();
    // The current element serves as the witness. Had the text after the bracket been run as a
    // command, the new box would be current afterwards and the two references would differ.
    const std::array<int32_t, 2> before = current_reference();
    direction.request(GFX_Movemode::XAxis(), false, D3_Vector(1, 0, 0));
    type_into(direction, "DIRECTION", "1) NEW BOX");
    const bool turned = direction.apply();
    const std::array<int32_t, 2> after = current_reference();
    check_output_line("direction '1) NEW BOX': applied " + std::to_string(turned) + ", current element kept " +
                      std::to_string(before == after));
    // The refused direction was not applied, so its form is closed by hand before the next one is
    // asked for.
    direction.cancel();

    // The view's centre is at the pump; a position 1000 east is beyond the
    // radius 200.
    GFX_SetPosition& position = GFX_SetPosition::instance();
    V3_View* view = V3_ViewRegistry::instance().currentView();
    form_manager().startMove(&GFX_Movemode::PtToPt(), true);
    // The form starts from where the offset left the pump. Only the east field is changed after
    // this, so the other two coordinates keep the values given here.
    position.request(D3_Point(5250, 4000, 0), GFX_Movemode::PtToPt(), false);
    type_into(position, "EWPOS", "6250");
    // A preview may move the view and widen its radius to bring the position into sight, but it
    // does not settle the move.
    position.preview();
    check_output_line("preview far east: through E " + std::to_string(std::lround(view->throughPoint().x())) +
                      ", radius over 200 " + std::to_string(view->radius() > 200.0));
    // Cancelling has to undo both effects of the preview: the view goes back to the centre it had
    // before, and the pump stays at 5250.
    position.cancel();
    check_output_line("cancelled: through E " + std::to_string(std::lround(view->throughPoint().x())) +
                      ", pump E " + pump_east());
    return 0;
}

// The forms of a constrained offset and of a distance in the model
// editor, whose manager takes no constrained offset.
int constrained_form_checks() {
    // Prepares the design again, as this function is run by a test of its own. The pump is at 5000
    // here, without the offset of the other checks.
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    GFX_SelectedObjects::instance().doSelection(pump.data(), NOUN_WORL, GFX_SelectionFlags());
    GFX_InteractionManager::instance()->setModifyMode(true);
    for (const char* form : {"gfxsetconstrainedmove", "gfxsetdistance"}) {
        type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/" + form + ".zekfrm");
    }
    check_output_line("--- checks");

    GFX_SetConstrainedMove& offset = GFX_SetConstrainedMove::instance();
    // Giving the manager a constrained move is what opens the form, with 0 in its field; no
    // request is made here.
    form_manager().setConstrainedMove(GFX_Movemode::XAxis());
    check_output_line("offset shown " + kandor::UI_get_char(offset.gadget("OFFSET"), kandor::property::kValue) +
                      ", open " + std::to_string(gfx_value_form_open()));
    // The two texts fail at different points. "100" is a good number that the move turns down,
    // while "east" is not a number and never gets as far as the move. Both preview and apply print
    // the message, so it appears twice ahead of each result line, and the form stays open.
    for (const char* typed : {"100", "east"}) {
        type_into(offset, "OFFSET", typed);
        const bool previewed = offset.preview();
        const bool applied = offset.apply();
        check_output_line(std::string("offset ") + typed + ": previewed " + std::to_string(previewed) + ", applied " +
                          std::to_string(applied) + ", pump E " + pump_east() + ", open " +
                          std::to_string(gfx_value_form_open()));
    }
    offset.cancel();

    // The second request's move mode replaces the first's; the callback
    // gets it with the value.
    GFX_SetDistance& distance = GFX_SetDistance::instance();
    // The callback writes here through a reference, so this string has to outlive each call the
    // form makes to it.
    std::string got;
    // Records what it was given before it decides, so the line for a refused value shows that
    // value too. The end flag is true when the call comes from apply. Values of 1000 and more are
    // refused.
    const auto callback = [&got](const GFX_Movemode& mode, double value, bool end) {
        got = mode.name() + " " + std::to_string(std::lround(value)) + (end ? " final" : " preview");
        return value < 1000.0;
    };
    distance.request("Distance", "From", GFX_Movemode::XAxis(), callback, 20.0);
    distance.request("Distance", "From", GFX_Movemode::YAxis(), callback, 30.0);
    check_output_line("distance shown " + kandor::UI_get_char(distance.gadget("DISTANCE"), kandor::property::kValue) +
                      ", held " + distance.moveMode()->name());
    // The refused value goes first: the callback returns false for 5000, apply reports 0 and the
    // form stays open, so 250 can be typed into the same form. That one is taken and closes it.
    for (const char* typed : {"5000", "250"}) {
        type_into(distance, "DISTANCE", typed);
        const bool applied = distance.apply();
        check_output_line(std::string("distance ") + typed + ": applied " + std::to_string(applied) + ", " + got +
                          ", open " + std::to_string(gfx_value_form_open()));
    }
    return 0;
}

class ValueFormsOnAbc : public ProjectCommands {};

TEST_F(ValueFormsOnAbc, TypedValuesMoveThePumpAndBadTextsAreRefused) {
    const Outcome outcome = check_on_design(value_form_checks);
    // The message is printed by acceptValues before the result line is put together, so it stands
    // ahead of each refused pair in the expected text.
    const std::string refused = "The value typed is not a single number in range\n";
    // A failed run stops here and shows both outputs, since comparing the lines of a run that
    // broke off would only hide the cause.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "offset in X: XMOVE on, YMOVE off, ZMOVE off, form open 1\n"
              "offset 250 applied 1: pump E 5250, step Model Editor, form open 0\n"
              + refused + "increments 0.005, 5: taken 0, linear 50.000000\n"
              + refused + "increments 20000, 5: taken 0, linear 50.000000\n"
              + refused + "increments 10, 45 deg: taken 0, linear 50.000000\n"
              + refused + "increments 10, 200: taken 0, linear 50.000000\n"
              "increments 20, 10: taken 1, linear 20.000000, angle 10.000000\n"
              "The direction typed cannot be converted\n"
              "direction '1) NEW BOX': applied 0, current element kept 1\n"
              // Half-way from 5125 (where the offset's apply left it) to 6250.
              "preview far east: through E 5625, radius over 200 1\n"
              "cancelled: through E 5125, pump E 5250\n")
        << outcome.err;
}

TEST_F(ValueFormsOnAbc, ARefusedOffsetMovesNothingAndADistanceGoesAlongTheLastMode) {
    const Outcome outcome = check_on_design(constrained_form_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The distance lines name YAxis because the second request replaced the first one's mode and
    // its value of 20, leaving 30 in the field.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "offset shown 0, open 1\n"
              "The offset or leg length typed cannot be taken by the move\n"
              "The offset or leg length typed cannot be taken by the move\n"
              "offset 100: previewed 0, applied 0, pump E 5000, open 1\n"
              "The value typed is not a single number in range\n"
              "The value typed is not a single number in range\n"
              "offset east: previewed 0, applied 0, pump E 5000, open 1\n"
              "distance shown 30mm, held YAxis\n"
              "distance 5000: applied 0, YAxis 5000 final, open 1\n"
              "distance 250: applied 1, YAxis 250 final, open 0\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
