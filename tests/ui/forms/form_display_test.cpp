// Showing, hiding and killing forms: the check's refusals and its -1, the
// blocking state, parents and children, the hide of a form's descendants,
// the shown-forms table, INIT callbacks and kills.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/widgets.h"
#include "shown_forms_fixture.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/bead_stacks.h"

namespace krv::testing {
namespace {

// Most tests go through show(), which runs the check and the completion in one step. Tests that
// need the state in between call FCHFDS and FZSHOW themselves.
class FormDisplay : public ShownFormsTest {
protected:
    // A check and its completion: the check's status, or the completion's
    // error token when the check went ahead.
    static int32_t show(int32_t form, int32_t mode = show_mode::kPlain, int32_t parent = 0, int32_t gadget = 0) {
        // A zero from the check leaves a pending request that FZSHOW must complete. The -1 for a
        // form already on screen also returns here, so a mere raise does not reach FZSHOW.
        const int32_t check = FCHFDS(form, mode, parent, gadget);
        if (check != 0) return check;
        return FZSHOW();
    }
    static int32_t blocking_form(std::string_view name,
                                 std::initializer_list<std::pair<std::string_view, std::string_view>> callbacks = {}) {
        const int32_t form = make_form(name, callbacks);
        VFBLOK(form);
        return form;
    }
    // The slot word holds the form's place in the shown-forms table, and zero means the form is
    // off the screen.
    static bool shown(int32_t form) { return HGETI1(form, form_word::SLOT) != 0; }
    static std::vector<int32_t> children(int32_t form) {
        std::vector<int32_t> list;
        // Children are stored in the form element itself, behind the fixed words. A form without
        // children ends at kFixedWords, so the loop does not run and the list is empty.
        for (int32_t w = form_word::kFixedWords + 1; w <= HQLNIR(form); ++w) list.push_back(HGETI1(form, w));
        return list;
    }
    static int32_t state() { return forms_record().blocking_state; }
};

TEST_F(FormDisplay, TheCheckRefusesWhatTheBlockingStateAndAPendingShowForbid) {
    const int32_t plain = make_form("P");
    const int32_t other = make_form("Q");
    const int32_t block = blocking_form("B");
    const int32_t wait = blocking_form("W");
    const int32_t under = blocking_form("U");

    // A second plain show while one is pending.
    ASSERT_EQ(FCHFDS(plain, show_mode::kPlain, 0, 0), 0);
    // The request for plain is still open, so both checks give 1 whatever the mode or the kind of
    // form. The FZSHOW below completes plain, not one of the refused forms.
    EXPECT_EQ(FCHFDS(other, show_mode::kPlain, 0, 0), 1);
    EXPECT_EQ(FCHFDS(wait, show_mode::kWait, 0, 0), 1);
    EXPECT_EQ(FZSHOW(), 0);
    EXPECT_EQ(state(), kNoBlockingForm);
    EXPECT_EQ(FCHFDS(plain, show_mode::kWait, 0, 0), 3) << "only a blocking form waits";

    // A blocking form up: only blocking forms, and never without a parent.
    ASSERT_EQ(show(block), 0);
    EXPECT_EQ(state(), kBlockingFormShown);
    EXPECT_EQ(show(other), 4);
    // A blocking form gets past the 4 that stopped other and is refused for its parent instead.
    // The same form is accepted just below once block is its parent.
    EXPECT_EQ(FCHFDS(under, show_mode::kPlain, -1, 0), 2);
    ASSERT_EQ(show(under, show_mode::kChild, block), 0);
    EXPECT_EQ(HGETI1(under, form_word::PARENT), block);
    EXPECT_EQ(children(block), std::vector<int32_t>{under});
    EXPECT_EQ(show(under, show_mode::kChild, plain), 5) << "on screen under another parent, and blocking";

    // A form shown to wait.
    ASSERT_EQ(show(wait, show_mode::kWait), 0);
    // The waiting state is stricter than the plain blocking one: even a blocking form is now
    // refused, with 3, while a form that does not block still gets 4.
    EXPECT_EQ(state(), kBlockingFormWaiting);
    EXPECT_EQ(show(blocking_form("X")), 3);
    EXPECT_EQ(show(other), 4);
    // A request left behind by a refusal would make the next check answer 1 instead of its own
    // code.
    EXPECT_EQ(forms_record().definition_state, kDefinitionIdle) << "no refusal leaves a request";
}

TEST_F(FormDisplay, ASecondShowUnderTheSameParentRaisesTheFormAndTouchesNothing) {
    const int32_t parent = make_form("P");
    const int32_t child = make_form("C");
    const int32_t waiting = make_form("W");
    ASSERT_EQ(show(parent), 0);
    ASSERT_EQ(show(child, show_mode::kChild, parent), 0);
    // Only the check is made here, so the request for waiting stays open while child is raised.
    // The raise must leave that request alone.
    ASSERT_EQ(FCHFDS(waiting, show_mode::kChild, parent, 0), 0);
    const PendingShow before = forms_record().pending_show;
    // The window is iconified by hand so that the raise has an effect to look for: the property
    // must be back at 0 afterwards.
    kandor::UISTIN(forms_word(child, form_word::WINDOW), widget_property::ICONIFIED, 1);

    EXPECT_EQ(FCHFDS(child, show_mode::kChild, parent, 0), -1);
    EXPECT_EQ(FCHFDS(child, show_mode::kChild, child, 0), -1) << "the form itself as parent";
    EXPECT_EQ(kandor::UIGTIN(forms_word(child, form_word::WINDOW), widget_property::ICONIFIED), 0);
    EXPECT_EQ(forms_record().definition_state, kDefinitionShowPending);
    EXPECT_EQ(forms_record().pending_show.form, before.form);
    EXPECT_EQ(children(parent), std::vector<int32_t>{child});
    EXPECT_EQ(FZSHOW(), 0);
    // The completion still shows waiting, the form asked for before the two raises, and adds it
    // behind child in the parent's list.
    EXPECT_EQ(children(parent), (std::vector<int32_t>{child, waiting}));
}

TEST_F(FormDisplay, APlainShowTakesTheCurrentFormAsParentWhenItIsOnScreen) {
    const int32_t parent = make_form("P");
    const int32_t child = make_form("C");
    const int32_t off = make_form("O");
    ASSERT_EQ(show(parent), 0);
    // In the first round the current form is on screen and becomes the parent. In the second it
    // was never shown, so child comes up with parent 0.
    for (const auto& [current, expected] : {std::pair{parent, parent}, std::pair{off, 0}}) {
        const std::array<int32_t, 3> bead{3, current, 0};
        // The current form is taken from the bead on top of the context stack, so the bead must be
        // in place before the show.
        FZSPUS(forms_record().context_stack, bead);
        ASSERT_EQ(show(child), 0);
        EXPECT_EQ(HGETI1(child, form_word::PARENT), expected);
        FZSPOP(forms_record().context_stack);
        // The child must be off the screen before the next round. Still shown, it would be handled
        // as a form that already has a parent, not as a fresh show.
        FHDFRM(child, false);
    }
}

TEST_F(FormDisplay, HidingTakesTheDescendantsDeepestFirstAndRunsTheirCallbacks) {
    run("!!ORDER = 0");
    // Each callback shifts ORDER one decimal place and adds its own digit, so the number spells
    // the order of the calls. Low then middle gives 0 * 10 + 3 = 3, then 3 * 10 + 2 = 32.
    const int32_t top = make_form("T", {{"CANCEL", "!!ORDER = !!ORDER * 10 + 1"}});
    const int32_t middle = make_form("M", {{"CANCEL", "!!ORDER = !!ORDER * 10 + 2"}});
    const int32_t low = make_form("L", {{"CANCEL", "!!ORDER = !!ORDER * 10 + 3"}});
    const int32_t side = make_form("S", {{"CANCEL", "!!ORDER = !!ORDER * 10 + 4"}});
    ASSERT_EQ(show(top), 0);
    ASSERT_EQ(show(middle, show_mode::kChild, top), 0);
    ASSERT_EQ(show(side, show_mode::kChild, top), 0);
    // The tree is now top with middle and side below it, and low below middle. Hiding middle must
    // take low along and leave top and side alone; their digits 1 and 4 must not turn up in ORDER.
    ASSERT_EQ(show(low, show_mode::kChild, middle), 0);
    const int32_t low_window = forms_word(low, form_word::WINDOW);

    FCNFRM(middle, false);
    EXPECT_EQ(number("ORDER"), 32.0) << "the child's callback before its parent's";
    EXPECT_FALSE(shown(middle));
    EXPECT_FALSE(shown(low));
    EXPECT_EQ(kandor::UIGTIN(low_window, widget_property::MAPPED), 0);
    EXPECT_EQ(HGETI1(low, form_word::PARENT), 0);
    EXPECT_EQ(children(middle), std::vector<int32_t>{});
    EXPECT_EQ(children(top), std::vector<int32_t>{side}) << "the parent no longer lists it";
    EXPECT_TRUE(shown(side));

    // Hiding what is not on screen does nothing: no callbacks.
    FCNFRM(middle, false);
    // A second run of middle's callback would have made this 322.
    EXPECT_EQ(number("ORDER"), 32.0);

    // OK callbacks when not cancelled; a hide under a blocking parent leaves 550.
    FHDFRM(top, false);
    const int32_t block = blocking_form("B");
    const int32_t inner = blocking_form("I", {{"OK", "!!N = 1"}});
    ASSERT_EQ(show(block), 0);
    ASSERT_EQ(show(inner, show_mode::kChild, block), 0);
    FHDCOR(inner, false);
    EXPECT_EQ(number("N"), 1.0);
    // Hiding the inner form does not end the blocking, because its parent block is still up. The
    // state falls to none once block itself is hidden.
    EXPECT_EQ(state(), kBlockingFormShown);
    // The same question about the same form gives 2 here and 0 after block is hidden, so the
    // answer follows the blocking state and not anything in top.
    EXPECT_EQ(FCHFHD(top), 2);
    FHDFRM(block, false);
    EXPECT_EQ(state(), kNoBlockingForm);
    EXPECT_EQ(FCHFHD(top), 0);
}

TEST_F(FormDisplay, OutputBoundToAHiddenFormsWindowGoesBackToTheDefaultWindow) {
    const int32_t form = make_form("O");
    // REQ and COM sit on the form that gets hidden, OUT and BOTH on one that does not. A binding
    // must change only when its gadget is on the hidden form.
    const int32_t requests = add_gadget(form, forms_kind::ALPHA, "REQ");
    const int32_t commands = add_gadget(form, forms_kind::ALPHA, "COM");
    const int32_t other = make_form("E");
    const int32_t elsewhere = add_gadget(other, forms_kind::ALPHA, "OUT");
    const int32_t both = add_gadget(other, forms_kind::ALPHA, "BOTH");
    FormsRecord& record = forms_record();
    // (default window, request window, command window, and the two after the hide)
    for (const auto& [fallback, request, command, request_after, command_after] :
         {std::tuple{both, requests, elsewhere, both, elsewhere}, std::tuple{both, elsewhere, commands, elsewhere, both},
          std::tuple{commands, requests, commands, 0, 0}}) {
        // Round one moves the request window to the default and round two the command window,
        // while the binding on the other form stays. In round three the default itself is on the
        // hidden form, so there is nothing to fall back on and both become 0.
        record.both_window = fallback;
        ASSERT_EQ(show(form), 0);
        record.request_window = request;
        record.command_window = command;
        FHDFRM(form, false);
        EXPECT_EQ(record.request_window, request_after);
        EXPECT_EQ(record.command_window, command_after);
    }
    // The record outlives the loop, so the bindings are cleared rather than left pointing at this
    // test's gadgets.
    record.request_window = record.command_window = record.both_window = 0;
}

TEST_F(FormDisplay, TheWaitEndsWhenTheWaitingFormIsHidden) {
    const int32_t wait = blocking_form("W");
    ASSERT_EQ(show(wait, show_mode::kWait), 0);
    // Cleared after the show, so that a true value below can come only from the hide.
    forms_record().deferred_update = false;
    FHDFRM(wait, false);
    EXPECT_TRUE(forms_record().deferred_update);
    EXPECT_EQ(state(), kNoBlockingForm);
}

TEST_F(FormDisplay, AFormWithAnInitCallbackRunsItOrIsRefusedByTheDirectShows) {
    // The callback names a method that does not exist, so running it fails. The check itself
    // accepts this form, as the direct call further down proves, so the error in the first show
    // comes from FZSHOW.
    const int32_t failing = make_form("I", {{"INIT", "!!I.nosuchmethod()"}});
    const int32_t one = make_form("O", {{"INIT", "x"}});
    const int32_t plain = make_form("P");
    EXPECT_NE(show(failing), 0);
    EXPECT_FALSE(shown(failing));
    // A failed INIT must leave no trace of the show: neither a slot nor a parent.
    EXPECT_EQ(HGETI1(failing, form_word::PARENT), 0);
    reported_lines();
    const int32_t ran = make_form("R", {{"INIT", "!!RAN = 1"}});
    ASSERT_EQ(show(ran), 0);
    EXPECT_EQ(number("RAN"), 1.0);

    // The choose forms' show refuses it and drops the request, so that the
    // next plain show is not refused as pending.
    ASSERT_EQ(FCHFDS(failing, show_mode::kPlain, 0, 0), 0);
    // FDSFRM takes no form. It works on the request the check has just left, so the two calls
    // belong together in this order.
    EXPECT_FALSE(FDSFRM());
    EXPECT_NE(reported_lines().find("INIT callback"), std::string::npos);
    EXPECT_EQ(forms_record().definition_state, kDefinitionIdle);
    ASSERT_EQ(FCHFDS(one, show_mode::kPlain, 0, 0), 0);
    EXPECT_TRUE(FDSFRM()) << "one character counts as no callback";

    // FDSCOR is given the form directly and needs no check before it. It refuses even the
    // one-character callback that FDSFRM lets through.
    EXPECT_NE(FDSCOR(failing), 0);
    EXPECT_NE(FDSCOR(make_form("Z", {{"INIT", "x"}})), 0) << "the object layer takes no INIT callback at all";
    reported_lines();
    EXPECT_EQ(FDSCOR(plain), 0);
    EXPECT_TRUE(shown(plain));
    // Showing a form that is already up counts as success here, unlike the -1 that FCHFDS gives
    // for a raise.
    EXPECT_EQ(FDSCOR(plain), 0) << "on screen already";
}

TEST_F(FormDisplay, TheLowestFreeSlotIsTakenAgain) {
    const int32_t a = make_form("A");
    const int32_t b = make_form("B");
    const int32_t c = make_form("C");
    const int32_t d = make_form("D");
    // The forms take slots 1, 2 and 3 in order of showing. Hiding b frees slot 2, and d must get
    // that one rather than slot 4.
    for (const int32_t form : {a, b, c}) ASSERT_EQ(show(form), 0);
    EXPECT_EQ(VUFRID(2), b);
    FHDFRM(b, false);
    EXPECT_EQ(VUFRID(2), 0);
    ASSERT_EQ(show(d), 0);
    EXPECT_EQ(HGETI1(d, form_word::SLOT), 2);
    EXPECT_EQ(VUFRID(2), d);

    // The user unmaps and maps a window: the slot follows.
    const int32_t window = forms_word(c, form_word::WINDOW);
    // Setting the property changes the window alone. FZUPST then compares the form with its window
    // and gives up or takes a slot to match.
    kandor::UISTIN(window, widget_property::MAPPED, 0);
    FZUPST(c);
    EXPECT_EQ(VUFRID(3), 0);
    kandor::UISTIN(window, widget_property::MAPPED, 1);
    FZUPST(c);
    // Slots 1 and 2 are held by a and d, so the lowest free one is 3 again.
    EXPECT_EQ(HGETI1(c, form_word::SLOT), 3);
    VUICON(0);
    EXPECT_EQ(kandor::UIGTIN(window, widget_property::MAPPED), 0);
}

TEST_F(FormDisplay, KillingDestroysWindowsAndObjectsAndSkipsDeadEntries) {
    const int32_t hidden = make_form("H");
    const int32_t kept = make_form("K");
    ASSERT_EQ(show(hidden), 0);
    ASSERT_EQ(show(kept), 0);
    // A form variable, and a selector entry of one of its gadgets.
    const int32_t variable = ZEKCV("KV", 2, "REAL", 4, true);
    ASSERT_GT(variable, 0);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    const int32_t dictionary = HGETI1(hidden, form_word::DICTIONARY);
    // The search for V fails, but it sets p to the place where the entry belongs, and FZADVB
    // inserts it there. The dictionary is what ties the variable to the form, so that the kill can
    // find it.
    FZFNDY(dictionary, 1, "V", found, p, value);
    FZADVB(dictionary, p, 1, "V", variable);
    const int32_t selector = add_gadget(hidden, forms_kind::SELECTOR, "SEL");
    const int32_t selectors = forms_record().selectors_root;
    HPUTI1(selectors, HQLNIR(selectors) + 1, selector);
    // This form is killed while off the screen and kept while on it, so both ways into the kill
    // are covered.
    FHDFRM(hidden, false);
    const int32_t window = forms_word(hidden, form_word::WINDOW);
    ASSERT_TRUE(kandor::UI_widget_exists(window));
    VUKILL(hidden, false);
    EXPECT_FALSE(kandor::UI_widget_exists(window));
    EXPECT_FALSE(HQEXST(hidden));
    EXPECT_EQ(FZFRNM("H"), 0);
    EXPECT_EQ(ZEKGTK("H", 1, true), 0) << "its FORM object went with it";
    EXPECT_EQ(ZEKGTK("KV", 2, true), 0) << "and its variables";
    EXPECT_EQ(HQLNIR(selectors), 0);

    // The shown form keeps its window when asked, off the screen.
    const int32_t kept_window = forms_word(kept, form_word::WINDOW);
    VUKILL(kept, true);
    EXPECT_TRUE(kandor::UI_widget_exists(kept_window));
    EXPECT_EQ(kandor::UIGTIN(kept_window, widget_property::MAPPED), 0);
    // The form held slot 2, behind hidden in slot 1. Killing it frees the slot even though its
    // window lives on.
    EXPECT_EQ(VUFRID(2), 0);
    // With the form gone nothing else will destroy the window that was kept, so the test does it.
    kandor::UIDEST(kept_window);

    // A dead handle in the forms list is dropped with a diagnostic.
    const int32_t last = make_form("L");
    int32_t dead = 0;
    // An element is made and deleted at once to get a handle that was real but no longer exists.
    HCRTEL(FZMAIN(), 1, 1, dead);
    HDLTEL(dead);
    const int32_t root = forms_record().forms_root;
    HPUTI1(root, HQLNIR(root) + 1, dead);
    MTRSFL(kDebugListingFlag, 1);
    FZKILL(true);
    EXPECT_EQ(HQLNIR(root), 0);
    EXPECT_FALSE(HQEXST(last));
    const std::vector<std::string> lines = debug_lines();
    // The list held a live form and the dead handle. Exactly one line means that the live one was
    // killed without a diagnostic.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("is non-existent!!"), std::string::npos) << lines[0];
}

// A 2D view's kernel workstation closes with its form; its picture goes
// only for the view types that own it, and a view without a picture never
// asks the kernel to delete "every" picture.
TEST_F(FormDisplay, KillingA2DViewClosesItsWorkstationAndItsOwnPicture) {
    int32_t canvas = 0;
    kandor::kandor_create_canvas(200, 100, canvas);
    const std::array<float, 4> window{0, 0, 199, 99};
    for (const int32_t picture : {5, 6, 7}) GDFPIC(picture, window);
    int32_t workstation = 0;
    GSTVEW(canvas, 5, window, workstation);
    ASSERT_GT(workstation, 0);
    // The view must exist before the kill, or its absence afterwards would prove nothing.
    ASSERT_NE(view_find(workstation), 0);

    const int32_t form = make_form("VF");
    // word 16 the view type, 25 the workstation, 26 the picture
    const auto view = [&](std::string_view name, int32_t type, int32_t station, int32_t picture) {
        const int32_t gadget = add_gadget(form, forms_kind::G2D, name);
        // The element must reach word 26 before words 16, 25 and 26 can be written.
        HLENIR(gadget, 26);
        HPUTI1(gadget, 16, type);
        HPUTI1(gadget, 25, station);
        HPUTI1(gadget, 26, picture);
    };
    view("OWN", 1, workstation, 5);
    // Pictures 5 and 7, of view types 1 and 4, go with the form, while type 2 leaves picture 6
    // alone.
    view("SHARED", 2, 0, 6);
    view("PLOT", 4, 0, 7);
    // This view's type owns its picture, but the picture number is 0. Passed on to the kernel as
    // "every" picture, it would take picture 6 too, and the list below would be empty.
    view("EMPTY", 1, 0, 0);
    VUKILL(form, false);

    EXPECT_EQ(view_find(workstation), 0);
    std::array<int32_t, 8> numbers{};
    // Starting at -1 shows up an inquiry that sets no count. The max() below then keeps the range
    // from running backwards.
    int32_t total = -1;
    GQUPIL(1, 8, numbers, total);
    EXPECT_EQ(std::vector<int32_t>(numbers.begin(), numbers.begin() + std::max(total, 0)), std::vector<int32_t>{6});
    GDLPIC(6);
    kandor::kandor_destroy_canvas(canvas);
}

}  // namespace
}  // namespace krv::testing
