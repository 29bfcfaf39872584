// The main loop in graphics mode over the toolkit's queue, and the dispatch
// of its events: context beads, close requests, popup bases, dead elements,
// 2D view navigation, timers; the mode words and the working grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "forms_layout_fixture.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/forms_start.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/main_loop.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_measures.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// Drives the event dispatch from outside: a test puts presses, keys, closes, resizes or timer
// events on the toolkit's queue, runs the loop and then looks at what the handlers left, such as
// the top context bead, the forms still shown, the reported lines or the words of a view. Queued
// events are handled when the loop runs, so the pick and definition states that steer the dispatch
// have to be set before that. The fixture works in graphics mode with the callbacks registered,
// and its helpers build shown forms and views with real widgets for the events to hit.
class EventDispatch : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        previous_mode_ = SETMOD(1);
        fm_register_callbacks();
    }
    void TearDown() override {
        // The pick, the main form and the definition state live in shared records that outlast a
        // test. A pick or an open definition left behind would keep later presses from making a
        // bead.
        SETMOD(previous_mode_);
        SCURIN(false);
        forms_record().main_form = 0;
        forms_record().definition_state = kDefinitionIdle;
        FDFPLG();
        FormsLayoutTest::TearDown();
    }

    // A form with a button "B", set up by the caller before it is finished,
    // and shown.
    static int32_t shown_form(std::string_view name, int32_t parent = 0,
                              const std::function<void(int32_t)>& set_up = {}) {
        int32_t form = 0;
        FDFFRM(name, form);
        // Runs while the form is still open for definition, before FFIFRM finishes it; the tests
        // use it to make the form resizable, docking or a document.
        if (set_up) set_up(form);
        place(form, forms_kind::BUTTON, "B", "Press");
        int32_t result = 0;
        FFIFRM(form, result);
        // With a parent other than 0 the form counts as shown from that parent. CloseRequests
        // relies on this when closing TOP takes CHILD with it.
        EXPECT_EQ(FCHFDS(form, 0, parent, 0), 0);
        FZSHOW();
        return form;
    }
    static int32_t widget_of(int32_t element) { return HGETI1(element, gadget_word::WIDGET); }
    // A 3D view built in the form's window.
    static int32_t built_view(int32_t form, std::string_view name) {
        int32_t view = 0;
        FDF3DV(form, name, forms_kind::G3D, view);
        // The view joins a form that is already finished and shown, so its container is entered by
        // hand and FZBG3D is called directly to give it a widget.
        HPUTI1(view, gadget_word::CONTAINER, form);
        int32_t status = -1;
        FZBG3D(view, status);
        EXPECT_NE(widget_of(view), 0);
        return view;
    }
    // A 2D view of 20 x 10 characters on the shown form, built.
    static int32_t built_2d_view(int32_t form, std::string_view name) {
        int32_t view = 0;
        FDF2DV(form, name, view);
        HPUTI1(view, gadget_word::CONTAINER, form);
        // The size is set before FZBG2D builds the widget.
        FSGVSZ(view, 20.0F, 10.0F);
        int32_t status = -1;
        FZBG2D(view, status);
        EXPECT_NE(widget_of(view), 0);
        return view;
    }
    // The picture, of limits 100 x 100, shown in the 2D view.
    static void show_picture(int32_t view, int32_t picture) {
        // The picture is defined before the view is pointed at it, and the view gets the same
        // limits before FDF2VW. Callers have to undo this themselves: they set the view's picture
        // to 0 and then delete the picture.
        GDFPIC(picture, {0.0F, 0.0F, 100.0F, 100.0F});
        FSG2PC(view, picture);
        FSG2LM(view, {0.0F, 0.0F, 100.0F, 100.0F});
        FDF2VW(view);
    }
    // A form on the screen holds a slot, so 0 in this word means it is not shown.
    static bool shown(int32_t form) { return HGETI1(form, form_word::SLOT) != 0; }
    static std::array<int32_t, 3> top_bead() {
        std::array<int32_t, 3> bead{};
        // Reads the three words on top of the context stack. After a press they are 3, the form
        // and the gadget, which is why the tests take [1] for the form and [2] for the gadget.
        FZSTOP(forms_record().context_stack, 3, bead);
        return bead;
    }
    // The text is run as a command when the form is closed. The tests give it $P lines, so that a
    // callback that ran shows up among the reported lines, in order.
    static void set_cancel(int32_t form, std::string_view text) {
        HPUTS1(form, form_string::CANCEL, text, narrow<int32_t>(text.size()));
    }

    int32_t previous_mode_ = 0;
};

TEST_F(EventDispatch, APressPumpedByTheMainLoopBecomesTheCurrentGadget) {
    const int32_t form = shown_form("F");
    const int32_t button = VFGNAM(form, "B");
    kandor::kandor_queue_activate(widget_of(button));
    // Set by hand so that the idle event, which comes once the queue is empty, has an update to
    // run and clear.
    forms_record().deferred_update = true;
    int32_t done = 0;
    FMSTRT(done);
    EXPECT_EQ(done, 1) << "an empty queue ends the outermost loop";
    EXPECT_EQ(top_bead(), (std::array<int32_t, 3>{3, form, button}));
    EXPECT_FALSE(forms_record().deferred_update) << "the idle event ran the deferred update";

    // No bead while a pick is pending or a form is being defined.
    const int32_t other = shown_form("G");
    // The two rounds test one condition each: first a pending pick with no definition open, then
    // an open definition without a pick. The press is on the other form, so a bead made by mistake
    // would change the form in the top bead.
    for (const bool pick : {true, false}) {
        SCURIN(pick);
        forms_record().definition_state = pick ? kDefinitionIdle : kDefinitionOpen;
        kandor::kandor_queue_activate(widget_of(VFGNAM(other, "B")));
        kandor::UISTRT();
        EXPECT_EQ(top_bead()[1], form) << (pick ? "pick pending" : "defining");
    }
}

TEST_F(EventDispatch, CloseRequests) {
    const int32_t main = shown_form("MAIN");
    forms_record().main_form = main;
    set_cancel(main, "$P main cancelled");
    // Closing the main form runs its CANCEL command but does not take the form down.
    kandor::kandor_queue_close(HGETI1(main, form_word::WINDOW));
    kandor::UISTRT();
    EXPECT_TRUE(shown(main)) << "the main form stays";
    EXPECT_NE(reported_lines().find("main cancelled"), std::string::npos);

    const int32_t top = shown_form("TOP");
    const int32_t child = shown_form("CHILD", top);
    // Nothing while a definition is open or a pick is pending.
    forms_record().definition_state = kDefinitionOpen;
    kandor::kandor_queue_close(HGETI1(top, form_word::WINDOW));
    kandor::UISTRT();
    // The definition is closed before the pick is set, so the second request is held back by the
    // pick alone.
    forms_record().definition_state = kDefinitionIdle;
    SCURIN(true);
    kandor::kandor_queue_close(HGETI1(top, form_word::WINDOW));
    kandor::UISTRT();
    SCURIN(false);
    EXPECT_TRUE(shown(top));
    EXPECT_TRUE(shown(child));

    set_cancel(top, "$P top cancelled");
    set_cancel(child, "$P child cancelled");
    // Now neither a pick nor a definition stands in the way. CHILD goes because it was shown from
    // TOP, while MAIN, which was not, stays.
    kandor::kandor_queue_close(HGETI1(top, form_word::WINDOW));
    kandor::UISTRT();
    EXPECT_FALSE(shown(top));
    EXPECT_FALSE(shown(child)) << "the forms shown from it go too";
    EXPECT_TRUE(shown(main));
    // Their CANCEL callbacks run deepest first.
    const std::string lines = reported_lines();
    const std::size_t child_at = lines.find("child cancelled");
    ASSERT_NE(child_at, std::string::npos) << lines;
    EXPECT_LT(child_at, lines.find("top cancelled")) << lines;
}

TEST_F(EventDispatch, PopupBasesDeadElementsAndTheEscapeOfAPick) {
    const int32_t form = shown_form("F");
    const int32_t button = VFGNAM(form, "B");
    const int32_t base = add_gadget(form, forms_kind::POPUPBASE, "PB");
    // Word 4 of the base names the gadget the popup belongs to. The closing event is passed on to
    // that gadget and the word is set back to 0, so a later event does not find an old target.
    HPUTI1(base, 4, button);
    kandor::kandor_queue_identifier_event(base, event_code::POPUP_CLOSED);
    kandor::UISTRT();
    EXPECT_EQ(HGETI1(base, 4), 0) << "the record is cleared";
    EXPECT_EQ(top_bead()[2], button) << "the event went to the recorded target";

    int32_t gone = 0;
    HCRTEL(forms_record().main_area, 2, 0, gone);
    // Created and deleted at once to get an identifier that no longer names an element, as when an
    // event is still queued while its gadget goes away.
    HDLTEL(gone);
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    kandor::kandor_queue_identifier_event(gone, event_code::SELECT);
    kandor::kandor_queue_identifier_event(gone, event_code::EXTERNAL);
    kandor::UISTRT();
    EXPECT_EQ(top_bead()[2], button) << "an event on a deleted element is ignored";
    EXPECT_TRUE(debug.lines.empty()) << "quietly at debug level 0";
    // MTRSFL answers the previous level. It is put back before the assertion on the line count,
    // because a failed ASSERT leaves the test at once and would keep the debug level raised.
    const int32_t level = MTRSFL(kDebugListingFlag, 1);
    kandor::kandor_queue_identifier_event(gone, event_code::SELECT);
    kandor::UISTRT();
    MTRSFL(kDebugListingFlag, level);
    ASSERT_EQ(debug.lines.size(), 1U);
    EXPECT_NE(debug.lines[0].find("UIEVNT - event 4 on non-existent object " + std::to_string(gone)), std::string::npos)
        << debug.lines[0];

    // Escape ends the wait of a pending pick; the wait's caller goes on.
    static int32_t after = 0;
    // Static because the lambda captures nothing, and set to 0 here because a static keeps its
    // value if the test runs again in the same process.
    after = 0;
    // The plug runs inside the dispatch of the timer event and starts a second, nested loop that
    // waits for the pick. The Escape queued behind the timer has to end that inner loop, after
    // which the plug clears the pick and counts.
    ASSERT_TRUE(FSTPLG(static_cast<ActionPlug>([] {
                           SCURIN(true);
                           kandor::UISTRT();
                           SCURIN(false);
                           ++after;
                       }),
                       forms_plug::kTimeout));
    int32_t timer = 0;
    HCRTEL(forms_record().main_area, 2, 0, timer);
    kandor::kandor_queue_identifier_event(timer, event_code::TIMER);
    kandor::kandor_queue_key(widget_of(button), kEscapeKey);
    // If Escape did not end the wait, the inner loop would run on until the queue was empty; this
    // hook turns that into a failure.
    kandor::kandor_set_wait_failure_hook([] { ADD_FAILURE() << "the pick's wait found the queue empty"; });
    kandor::UISTRT();
    EXPECT_EQ(after, 1);
}

TEST_F(EventDispatch, EscapeWithoutAPickAndIconifyingTheMainForm) {
    const int32_t main = shown_form("MAIN");
    const int32_t other = shown_form("OTHER");
    forms_record().main_form = main;
    const int32_t button = VFGNAM(other, "B");
    // The key goes to a button on OTHER, so the bead shows that without a pending pick it is
    // handled like other input.
    kandor::kandor_queue_key(widget_of(button), kEscapeKey);
    kandor::UISTRT();
    EXPECT_EQ(top_bead()[2], button) << "escape without a pick is an ordinary key";

    const int32_t window = HGETI1(other, form_word::WINDOW);
    // The window is marked as mapped by hand, so that the 0 after iconifying is a real change. The
    // main form's own window keeps its 1: the dispatch touches the other forms and leaves that one
    // alone.
    kandor::UISTIN(window, kandor::property::kMapped, 1);
    kandor::kandor_queue_identifier_event(main, event_code::ICONIFIED);
    kandor::UISTRT();
    EXPECT_EQ(kandor::UIGTIN(window, kandor::property::kMapped), 0) << "the other forms go with the main form";
    EXPECT_EQ(kandor::UIGTIN(HGETI1(main, form_word::WINDOW), kandor::property::kMapped), 1);
    kandor::kandor_queue_identifier_event(main, event_code::RESTORED);
    kandor::UISTRT();
    EXPECT_EQ(kandor::UIGTIN(window, kandor::property::kMapped), 1);
}

TEST_F(EventDispatch, TheLevelThreeTraceShowsEventsOnDebug) {
    const int32_t form = shown_form("F");
    const int32_t button = VFGNAM(form, "B");
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    // The first answer of MTRSFL is the level from before the test, so this is the value to put
    // back at the end, not the one answered by the second call.
    const int32_t level = MTRSFL(kDebugListingFlag, 2);
    kandor::kandor_queue_activate(widget_of(button));
    kandor::UISTRT();
    EXPECT_TRUE(debug.lines.empty()) << "only level 3 traces";
    MTRSFL(kDebugListingFlag, kFormsTraceLevel);
    kandor::kandor_queue_activate(widget_of(button));
    // A press and a drag are queued together. The comparison with a list of exactly one line shows
    // that the press was traced and the drag was not.
    kandor::kandor_queue_drag(widget_of(button), 21, 1, 2, 0);
    kandor::UISTRT();
    MTRSFL(kDebugListingFlag, level);
    EXPECT_EQ(debug.lines, std::vector<std::string>{"    Widget " + std::to_string(button) + ", event (4) UI_SELECT"})
        << "pointer motion is never traced";
}

TEST_F(EventDispatch, TimersAndTheirRefusals) {
    // Static for the same reason as any state a captureless callback changes, and reset for a
    // repeated run.
    static int32_t fired = 0;
    fired = 0;
    const ActionPlug count = [] { ++fired; };
    EXPECT_FALSE(FMPCAL(0, count));
    EXPECT_FALSE(FMPCAL(-5, count));
    EXPECT_FALSE(FMPCAL(kLongestTimerSeconds + 1, count)) << "the milliseconds would wrap";
    // The three refused calls must not leave a timer event behind.
    EXPECT_EQ(kandor::kandor_queued_count(), 0);
    ASSERT_TRUE(FMPCAL(2, count));
    // Two seconds are 2000 ms: at 1999 nothing fires, one more millisecond fires the plug. Another
    // 2000 fire it again without a new call of FMPCAL, so the timer repeats by itself.
    kandor::kandor_advance_clock(1999);
    kandor::UISTRT();
    EXPECT_EQ(fired, 0);
    kandor::kandor_advance_clock(1);
    kandor::UISTRT();
    EXPECT_EQ(fired, 1);
    kandor::kandor_advance_clock(2000);
    kandor::UISTRT();
    EXPECT_EQ(fired, 2) << "the timer is armed again";
}

TEST_F(EventDispatch, TwoDimensionalViewKeysAndWheel) {
    struct Case {
        int32_t key;
        int32_t flags;
        ViewKeyAction::Kind kind;
        float first;
        float second;
    };
    using K = ViewKeyAction::Kind;
    // Zooms are powers of 1.5: 2.25 is 1.5 squared, and key 33 gives the square root of 1.5 with
    // flags 2 but 1.5 with flags 3. Pans are measured in the 50 and 25 passed to the call: key 37
    // with flag 1 moves ten times 50, so -500, and key 40 with flag 2 a tenth of 25, so -2.5.
    const std::vector<Case> cases = {
        {99, 0, K::zoom, 1.0F / 2.25F, 0.0F}, {105, 0, K::zoom, 2.25F, 0.0F},   {103, 0, K::zoom, 1.5F, 0.0F},
        {33, 2, K::zoom, std::sqrt(1.5F), 0}, {33, 3, K::zoom, 1.5F, 0.0F},     {34, 1, K::zoom, 1 / 2.25F, 0},
        {37, 1, K::pan, -500.0F, 0.0F},      {40, 2, K::pan, 0.0F, -2.5F},     {104, 0, K::pan, 0.0F, 25.0F},
        {100, 1, K::pan, -50.0F, 0.0F},      {101, 0, K::reset, 0.0F, 0.0F},   {65, 0, K::pass, 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        // The meaning of the two values depends on the kind: a zoom has its factor in the first
        // and 0 in the second, a pan has the shift across and the shift up or down, and reset and
        // pass leave both at 0.
        const ViewKeyAction action = view_key_action(c.key, c.flags, 50.0F, 25.0F);
        EXPECT_EQ(action.kind, c.kind) << c.key;
        EXPECT_NEAR(action.values[0], c.first, 1e-5) << c.key;
        EXPECT_NEAR(action.values[1], c.second, 1e-5) << c.key;
    }

    const int32_t form = shown_form("F");
    // A 2D view with borders on a picture, its window half the limits across.
    const int32_t view = built_2d_view(form, "V");
    HPUTI1(view, 16, 2);
    V2FRAM(view, 1);
    constexpr int32_t kPicture = 7;
    show_picture(view, kPicture);
    // From 25 to 75 is a width of 50 about the centre 50. One wheel step out makes it 60, that is
    // 20 to 80, and the two edges still add up to 100.
    const std::array<float, 4> window{25.0F, 25.0F, 75.0F, 75.0F};
    F2ZOOM(view, window_mode::NEW_WINDOW, window);
    kandor::kandor_queue_identifier_event(view, event_code::WHEEL_TOWARDS);
    kandor::UISTRT();
    KernelWindow now{};
    GQUWIN(FQG2VW(view), "REQUESTED", now);
    EXPECT_NEAR(now[2] - now[0], 50.0F * 1.2F, 1e-3) << "the wheel towards the user zooms out by 1.2";
    EXPECT_NEAR(now[0] + now[2], 100.0F, 1e-3) << "about the centre";
    // The view lets go of the picture before it is deleted, so that it does not keep the number of
    // a picture that is gone.
    FSG2PC(view, 0);
    GDLPIC(kPicture);
}

TEST_F(EventDispatch, AResizableFormsResizeReachesItsOutputWindowsAndViewsAndAReparentEveryGadget) {
    const int32_t form = shown_form("R", 0, [](int32_t f) { FSFRSZ(f); });
    const int32_t button = VFGNAM(form, "B");
    const int32_t button_widget = widget_of(button);
    const int32_t output = add_gadget(form, forms_kind::ALPHA, "OUT");
    const int32_t view3 = built_view(form, "V3");
    const int32_t view2 = built_2d_view(form, "V2");
    show_picture(view2, 8);
    const int32_t window = HGETI1(form, form_word::WINDOW);
    // The output window with its kind's words, built in the form's window.
    HLENIR(output, 27);
    HLENSA(output, 9);
    const int32_t tty = kandor::UIATTY(window, output, "OUT", 8, 8, 10, 2, 100, kandor::kTtyOutputOnly, "");
    HPUTI1(output, gadget_word::WIDGET, tty);
    kandor::kandor_queue_resize(window, 300, 200);
    kandor::UISTRT();
    // The 3D view's drawing area fills the form but for its margin and footer.
    int32_t x = 0;
    int32_t y = 0;
    // The position is read after the resize and serves as the base for the expected size, so the
    // checks hold wherever the view's area was placed.
    kandor::UIGT2I(widget_of(view3), widget_property::POSITION, x, y);
    // The area reaches to 4 short of the form's right edge, and its height also leaves room for
    // the footer label. The output window at 8, 8 has no footer and becomes 300 - 8 - 4 = 288 wide
    // and 200 - 8 - 4 = 188 high.
    EXPECT_EQ(HGETI1(view3, view3d_word::AREA_WIDTH), 300 - x - 4);
    EXPECT_EQ(HGETI1(view3, view3d_word::AREA_HEIGHT), 200 - y - 4 - view_measures().label_height);
    const kandor::WidgetRect canvas = kandor::UI_get_rect(widget_of(view2));
    EXPECT_EQ(canvas.x + canvas.width, 300 - 4) << "the 2D view fills the form but for its margin";
    EXPECT_EQ(canvas.y + canvas.height, 200 - 4);
    EXPECT_EQ(kandor::UI_get_rect(tty).width, 300 - 8 - 4) << "the output window fills the form but for its margin";
    EXPECT_EQ(kandor::UI_get_rect(tty).height, 200 - 8 - 4);
    kandor::kandor_queue_event(window, event_code::REPARENT);
    kandor::UISTRT();
    EXPECT_EQ(HGETI1(view3, view3d_word::AREA_WIDTH), 300 - x - 4) << "the 3D view is arranged again";
    EXPECT_NE(HGETI1(view3, view3d_word::VIEW_NUMBER), 0) << "with a segment-library view";
    // The same widget number as before the re-parent shows that the button was not built again.
    EXPECT_EQ(widget_of(button), button_widget) << "other gadgets are left alone";
    EXPECT_NE(FQG2VW(view2), 0) << "the 2D view's kernel view opened again";
    FSG2PC(view2, 0);
    GDLPIC(8);

    // A form that may not be resized ignores the resize; a docking dialog
    // keeps its views on a re-parent.
    const int32_t fixed = shown_form("FIXED");
    const int32_t fixed_view = built_view(fixed, "V3");
    const int32_t docked = shown_form("DOCKED", 0, [](int32_t f) { VFDILG(f, true, 2); });
    const int32_t docked_view = built_view(docked, "V3");
    // Both values are taken before the events are queued, since the checks are that they do not
    // change. The fixed form gets the resize and the docked one the re-parent, so each view meets
    // the event its form should shield it from.
    const int32_t fixed_width = HGETI1(fixed_view, view3d_word::AREA_WIDTH);
    const int32_t docked_library_view = HGETI1(docked_view, view3d_word::VIEW_NUMBER);
    kandor::kandor_queue_resize(HGETI1(fixed, form_word::WINDOW), 300, 200);
    kandor::kandor_queue_event(HGETI1(docked, form_word::WINDOW), event_code::REPARENT);
    kandor::UISTRT();
    EXPECT_EQ(HGETI1(fixed_view, view3d_word::AREA_WIDTH), fixed_width);
    EXPECT_EQ(HGETI1(docked_view, view3d_word::VIEW_NUMBER), docked_library_view) << "the docked view is kept";
}

TEST_F(EventDispatch, ActivatingAFormBindsItsFirstOutputWindowToItsChannelAgain) {
    const int32_t form = shown_form("A");
    // An output window's words and strings, its channel in string 9.
    const auto output_window = [form](std::string_view name, std::string_view channel) {
        int32_t window = 0;
        HCRTEL(FZMAIN(), 27, 9, window);
        HTYPEL(window, forms_kind::ALPHA);
        HPUTS1(window, 1, name, narrow<int32_t>(name.size()));
        HPUTI1(window, 12, form);
        // Adding at the end keeps the windows in the order of creation, which makes FIRST the
        // first output window of the form.
        HINSEL(window, form, forms_tree::kLastChild);
        enter(form, name, dictionary_entry::GADGET, window);
        HPUTS1(window, 9, channel, narrow<int32_t>(channel.size()));
        return window;
    };
    const int32_t first = output_window("FIRST", "RQUEST");
    // This window has the other channel, so a dispatch that went on past the first window would
    // show up in command_window.
    output_window("SECOND", "COMMANDS");
    FormsRecord& record = forms_record();
    // Both bindings are cleared, so that a number found afterwards must come from the activation.
    record.request_window = 0;
    record.command_window = 0;
    kandor::kandor_queue_event(HGETI1(form, form_word::WINDOW), event_code::ACTIVATE);
    kandor::UISTRT();
    EXPECT_EQ(record.request_window, first);
    EXPECT_EQ(record.command_window, 0) << "only the first output window is bound";
    // A form without output windows has nothing to bind.
    record.request_window = 0;
    kandor::kandor_queue_event(HGETI1(shown_form("NONE"), form_word::WINDOW), event_code::ACTIVATE);
    kandor::UISTRT();
    EXPECT_EQ(record.request_window, 0);
}

// Kept at namespace level because the plug is a plain function with no object to hold its records.
// Tests clear it before they queue events, as it keeps its contents from one step to the next.
std::vector<std::array<int32_t, 3>> g_view_events;
void record_view_event(int32_t action, int32_t view, int32_t event) { g_view_events.push_back({action, view, event}); }

TEST_F(EventDispatch, ThreeDimensionalViewsTheirSlidersAndPopupItems) {
    g_view_events.clear();
    ASSERT_TRUE(FSTPLG(ViewEventPlug{&record_view_event}, forms_plug::kViewEvent));
    const int32_t form = shown_form("V");
    int32_t view = 0;
    FDF3DV(form, "VIEW", forms_kind::G3D, view);
    // FDF3DV has already made the slider element. The widget for it is made by hand below and
    // entered in its words, so that a drag on the widget finds its way to the slider and from
    // there to the view.
    const int32_t slider = HGETI1(view, view3d_word::BEARING_SLIDER);
    const int32_t slider_widget =
        kandor::UIASLD(HGETI1(form, form_word::WINDOW), slider, "S", 0, 0, " ", 1, 0, -180, 180);
    HPUTI1(slider, gadget_word::WIDGET, slider_widget);
    int32_t popup = 0;
    V3CRPU(popup);
    // Word 2 of the popup names the view it acts on; through it the chosen item changes the mode
    // of this view.
    HPUTI1(popup, 2, view);
    int32_t item = 0;  // "Walk     F6"
    HQTREE(popup, forms_tree::kFirstChild, item);
    // Three steps from the first child lead to the fourth item.
    for (int32_t n = 1; n < 4; ++n) HQTREE(item, forms_tree::kNextSibling, item);
    kandor::kandor_queue_identifier_event(view, event_code::KEY);
    kandor::kandor_queue_identifier_event(view, event_code::ACTIVATE);
    kandor::kandor_queue_drag(slider_widget, 27, 0, 0, 30);
    kandor::kandor_queue_identifier_event(item, event_code::SELECT);
    kandor::kandor_queue_identifier_event(item, event_code::POPUP_CLOSED);
    // One loop handles the five events. The key and the activation are passed to the plug, while
    // the drag and the two popup events are dealt with inside and leave no record there.
    kandor::UISTRT();
    // Events the canvas does not take go to the application's plug, the
    // activation too on a plain dialog.
    EXPECT_EQ(g_view_events, (std::vector<std::array<int32_t, 3>>{{0, view, event_code::KEY}, {0, view, event_code::ACTIVATE}}));
    EXPECT_EQ(HGETRF(view, view3d_word::BEARING), 30.0F) << "the slider turned its view";
    EXPECT_EQ(forms_string(view, view3d_word::MOUSE_MODE), "Walk  ") << "the popup's view";

    // On a document form the activation gives the view the keyboard focus.
    const int32_t document = shown_form("DOC", 0, [](int32_t f) { VFDOCM(f, false); });
    const int32_t canvas = add_gadget(document, forms_kind::G3D, "CANVAS");
    const int32_t widget =
        kandor::UI_create_widget(kandor::WidgetKind::canvas, HGETI1(document, form_word::WINDOW), canvas, "C", "", {});
    HPUTI1(canvas, gadget_word::WIDGET, widget);
    g_view_events.clear();
    kandor::kandor_queue_identifier_event(canvas, event_code::ACTIVATE);
    kandor::UISTRT();
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::FOCUS), 1);
    // On the plain dialog above, the same event reached the plug; on a document form it is used up
    // by setting the focus.
    EXPECT_TRUE(g_view_events.empty());

    // Off the screen only the popup items still reach their view.
    FHDFRM(form, false);
    // The mode is changed to Pan first, so that finding Walk afterwards proves that the item took
    // effect although the form is hidden. The bearing stays at 30, since the drag to 60 is
    // ignored.
    V3MOUS(view, "Pan", 3);
    kandor::kandor_queue_identifier_event(view, event_code::KEY);
    kandor::kandor_queue_drag(slider_widget, 27, 0, 0, 60);
    kandor::kandor_queue_identifier_event(item, event_code::SELECT);
    kandor::UISTRT();
    EXPECT_TRUE(g_view_events.empty());
    EXPECT_EQ(HGETRF(view, view3d_word::BEARING), 30.0F);
    EXPECT_EQ(forms_string(view, view3d_word::MOUSE_MODE), "Walk  ");
    V3DLPU(popup);
}

TEST_F(EventDispatch, ModeWordsAndTheGrid) {
    // The fixture has set the mode to 1, which is what the first call answers; the second puts it
    // back.
    EXPECT_EQ(SETMOD(0), 1) << "the setter answers the previous word";
    EXPECT_EQ(SETMOD(1), 0);
    // The first call answers the device type found here, and the second one restores it while
    // confirming that the graphics type had been stored.
    const int32_t device = SETDEV(kGraphicsDeviceType);
    EXPECT_EQ(SETDEV(device), kGraphicsDeviceType);

    SCURIN(true);
    ATSINI();
    EXPECT_FALSE(QCURIN()) << "the grid's start clears a pending pick";
    working_grid().spacing = 25.0F;
    // With a spacing of 25, 37.5 is 1.5 steps and goes to 2, so 50; -37.5 goes to -50. 12.4 is
    // just under half a step and goes to 0.
    std::array<float, 3> position{37.5F, -37.5F, 12.4F};
    GRDPOS(position);
    EXPECT_EQ(position, (std::array<float, 3>{50.0F, -50.0F, 0.0F})) << "halves away from zero";

    // The spacing for the user, after its heading.
    QUSETU();
    QUINI();
    QPTGRD(1);
    std::array<char, 256> text{};
    int32_t length = 0;
    QUXSTR(text, length);
    QUFIN();
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "Grid spacing 25mm");
}

TEST_F(EventDispatch, AnInterruptButtonSeesAWaitingPress) {
    const int32_t form = shown_form("F");
    const int32_t button = VFGNAM(form, "B");
    EXPECT_FALSE(FMSTOP(button));
    kandor::kandor_queue_activate(widget_of(button));
    // FMSTOP finds the press while it is still waiting in the queue: no loop has run since it was
    // put there. This lets a long task notice its interrupt button without dispatching events.
    EXPECT_TRUE(FMSTOP(button));
    // The press was seen but not handled, so it is removed here; otherwise it would wait for the
    // next loop that runs.
    kandor::kandor_clear_queue();
}

}  // namespace
}  // namespace krv::testing
