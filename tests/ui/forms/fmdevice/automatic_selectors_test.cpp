// Automatic selectors on the sample project ABC, in a child with /DESIGN
// open: a selector of the database walk stands once in the list of them
// however often its form is shown, is refilled after a database change
// and is emptied when the module is left, while a hidden form's is kept.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/mdblib/mdb_names.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdevice/database_selector.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Flushing each line keeps the text in order and saves what was already printed if the child ends
// abnormally, since output still in the buffer would be lost.
void tell(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// A form with one selector of the database walk: its path only (style 2).
int32_t selector_form(std::string_view name, int32_t type, int32_t& selector) {
    int32_t form = 0;
    FDFFRM(name, form);
    selector = FDFGAD(form, "S", forms_kind::SELECTOR);
    FSGLTY(selector, type);
    FSGLSZ(selector, 30, 4);
    FSGSTY(selector, 2);
    FSGSMO(selector, 1);
    // Attribute 0 cannot be read, so each line takes the third marker, here a blank.
    FSGSAT(selector, 0, 'T', 'F', ' ');
    FSGPSN(selector, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(selector);
    int32_t result = -1;
    // The definition has to be closed before this returns: FDFFRM gives 0 for a new form while
    // another definition is open, and the checks build three forms in a row.
    FFIFRM(form, result);
    return form;
}

// A non-zero answer from FCHFDS means nothing is shown, and no line is printed; it would come out
// only in the later reports.
void show(int32_t form) {
    if (FCHFDS(form, show_mode::kPlain, 0, 0) == 0) static_cast<void>(FZSHOW());
}

void report(std::string_view name, int32_t selector) {
    const std::vector<int32_t> selected = list_selection(selector);
    const int32_t widget = forms_word(selector, gadget_word::WIDGET);
    tell(std::string(name) + ": " + std::to_string(list_field_count(selector)) + " fields, selected " +
          std::to_string(selected.empty() ? 0 : selected.front()) + ", " +
          std::to_string(kandor::UI_get_items(widget).size()) + " lines, line 1 " +
          (kandor::kandor_item_attribute(widget, 0, 10) == 1 ? "selected" : "not selected"));
}

int automatic_checks() {
    // The test compares from this marker on, so what the child prints before it does not matter,
    // while each line printed after it does.
    tell("--- checks");
    SETMOD(1);
    int32_t started = -1;
    FMINIT("KRVTEST", nullptr, started);
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    int32_t status = -1;
    FWSBEG(0, 0, 0, status);
    install_database_selector();
    std::array<int32_t, 2> element{};
    MDENCO("/E1", element);
    // The run goes on after a failure; the extra line is enough to break the exact comparison.
    if (!go_to_reference(element)) tell("cannot reach /E1");

    int32_t shown = 0;
    const int32_t form = selector_form("SHOWN", kSingleChoice, shown);
    int32_t hidden = 0;
    const int32_t other = selector_form("HIDDEN", kSingleChoice, hidden);
    int32_t several = 0;
    const int32_t multiple = selector_form("SEVERAL", kMultipleChoice, several);
    for (const int32_t f : {form, other, multiple}) show(f);
    // SHOWN is hidden and shown again, so a second entry for it would print as "SHOWN HIDDEN
    // SHOWN". HIDDEN stays off the screen for the later reports.
    FHDFRM(form, false);
    FHDFRM(other, false);
    show(form);
    const int32_t root = forms_record().selectors_root;
    std::string entries;
    for (int32_t i = 1; i <= HQLNIR(root); ++i) {
        // The selector of SEVERAL is not told apart here: if it were in the list it would print as
        // " other".
        const int32_t entry = HGETI1(root, i);
        entries += entry == shown ? " SHOWN" : entry == hidden ? " HIDDEN" : " other";
    }
    tell("automatic:" + entries);
    report("shown", shown);

    // From here the order matters: the list is emptied first, so the four fields reported at the
    // end can only come from the refill. The queue is asked before VFUPDA, and the list is read
    // after it.
    CLRDBP();
    report("shown after leaving", shown);
    report("hidden after leaving", hidden);
    KRVDBP();
    tell(std::string("queued ") + (FQGMOD(shown) ? "yes" : "no"));
    VFUPDA();
    report("shown after a change", shown);
    tell("--- end");
    return 0;
}

class AutomaticSelectorsOnAbc : public ProjectCommands {};

TEST_F(AutomaticSelectorsOnAbc, StandOnceAreRefilledAfterChangesAndEmptiedOnlyOnScreen) {
    const Outcome outcome = check_on_design(automatic_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t from = outcome.out.find("--- checks");
    // Stops here when the marker is missing, because substr would throw on npos.
    ASSERT_NE(from, std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.substr(from),
              "--- checks\n"
              // The multiple choice is never automatic.
              "automatic: SHOWN HIDDEN\n"
              // The path of /E1 from the world: four lines, the first selected.
              "shown: 4 fields, selected 1, 4 lines, line 1 selected\n"
              "shown after leaving: 0 fields, selected 0, 0 lines, line 1 not selected\n"
              "hidden after leaving: 4 fields, selected 1, 4 lines, line 1 selected\n"
              "queued yes\n"
              "shown after a change: 4 fields, selected 1, 4 lines, line 1 selected\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
