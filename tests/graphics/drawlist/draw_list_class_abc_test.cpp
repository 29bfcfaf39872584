// The draw-list class on ABC: what it adds and removes through the add
// list, the order in which it then tells the observers, the automatic limits
// of a view when the list was empty, and the members' settings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/clash/clash_display.h"
#include "checks/clash/clash_start.h"
#include "draw_list_fixture.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_observable.h"
#include "project_commands_fixture.h"
#include "model/elements/wrappers/muvo_element.h"
#include "module/module_plugs.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {
namespace {

DB_Element element(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

// A view with automatic limits on a form that is defined, not shown, in the
// forms store that a terminal session does not start.
int32_t automatic_view() {
    int32_t status = -1;
    // FMINIT comes first because the form and the view below need the forms store it starts; the
    // later calls work on the form number that FFCREZ hands back.
    FMINIT("KRVTEST", nullptr, status);
    int32_t form = 0;
    FFCREZ("LIMITS", form);
    int32_t dictionary = 0;
    FZAFDY(form, dictionary);
    FZADUD(form);
    int32_t view = 0;
    FDF3DV(form, "VIEW", forms_kind::G3D, view);
    return view;
}

// Prints the six limits as whole numbers, low then high for each axis. The cast drops the fraction
// towards zero, so -5.7 and -5 would read alike.
std::string limits_of(int32_t view) {
    std::array<float, 6> limits{};
    V3XLIM(view, limits);
    std::string text = "limits";
    for (const float value : limits) text += " " + std::to_string(static_cast<int>(value));
    return text;
}

// Counts its notices and the entries the add list held at each.
class ListWatcher : public KRV_Observer {
public:
    // Attaching here and detaching in the destructor ties the registration to the object's life;
    // the shared observable would otherwise keep a pointer to a destroyed watcher.
    ListWatcher() { KRV_Observable::instance()->attach(this); }
    ~ListWatcher() override { KRV_Observable::instance()->detach(this); }
    // A copy would not run the attaching constructor, yet its destructor would detach, so copying
    // is ruled out.
    ListWatcher(const ListWatcher&) = delete;
    ListWatcher& operator=(const ListWatcher&) = delete;
    void Update(KRV_Observable* /*observable*/, KRV_Observer* /*source*/) override {
        // The length is read during the notice, so the number shows whether the add list had
        // already changed when the observers were told.
        seen += " " + std::to_string(DRLLEN());
    }
    std::string seen = "notices:";
};

// One line for the whole list: the number of members, then for each its name, + when visible or -
// otherwise, and colour/translucency/edges. The -1 starting values would show up in the text if
// getVisualProperties left one unset.
std::string members_line() {
    std::vector<KRV_DrawListMember> members;
    KRV_DrawList::instance()->getMembers(members);
    std::string line = "members " + std::to_string(members.size()) + ":";
    for (const KRV_DrawListMember& member : members) {
        int visibility = -1;
        int colour = -1;
        int translucency = -1;
        int edges = -1;
        member.getVisualProperties(visibility, colour, translucency, edges);
        line += " " + member.getElement()->asPrintString() + (visibility == 1 ? " + " : " - ") +
                std::to_string(colour) + "/" + std::to_string(translucency) + "/" + std::to_string(edges);
    }
    return line;
}

std::string segment_colour(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    // The colour is read from the segment that is current in the forest, so the move has to come
    // first. Nothing here moves back afterwards.
    pelvane::GLGOTO({words[0], words[1]});
    return std::to_string(pelvane::VRG_get_attribute(pelvane::kAttributeColour));
}

std::string highlights_line() {
    return "highlighted " + std::to_string(highlight_count()) + ", /PUMP colour " +
           segment_colour("/PUMP") + ", /VESSEL colour " + segment_colour("/VESSEL");
}

int single_element_checks() {
    start_draw_list();
    const int32_t view = automatic_view();
    KRV_DrawList& list = *KRV_DrawList::instance();
    ListWatcher watcher;
    check_output_line("--- checks");
    check_output_line(limits_of(view));

    check_output_line("- an element is listed by its top element; no box below it leaves the limits");
    list.add(element("/SHELL"));
    check_output_line(limits_of(view));
    // Answers 0 though /VESSEL is in the list: the position is known once getMembers has read the
    // list, which members_line does next. Positions count from 1, so /PUMP answers 2 further down.
    check_output_line("index before reading " + std::to_string(list.getIndex(element("/VESSEL"))));
    check_output_line(members_line());
    list.add(element("/PUMP"));
    // Built directly and not by getMembers, this member answers zeros, while the same element
    // prints 194 and visible in the line after.
    const KRV_DrawListMember unread(element("/PUMP"));
    check_output_line("unread member colour " + std::to_string(unread.getColour()) + " visibility " +
                      std::to_string(unread.getVisibility()));
    check_output_line(members_line());
    check_output_line("index " + std::to_string(list.getIndex(element("/PUMP"))));
    bool visible = false;
    // The 7s must be overwritten: /SADDLE1 is inside a listed element, and the answer names that
    // element, /VESSEL.
    int top[2] = {7, 7};
    const bool listed = list.isInDrawList(element("/SADDLE1"), visible, top);
    check_output_line(std::string("/SADDLE1 listed ") + (listed ? "yes" : "no") + (visible ? " visible" : "") +
                      " top " + DB_Element(DB_Ref(top[0], top[1]))->asPrintString());
    const MUVO_Element nothing;
    check_output_line(std::string("a wrapper of nothing listed ") +
                      (list.isInDrawList(&nothing, visible, top) ? "yes" : "no"));
    list.add(&nothing);
    list.add(DB_Element());
    list.remove(DB_Element());
    check_output_line(members_line());

    check_output_line("- settings: translucency clamped alone, passed as given with the others");
    std::vector<KRV_DrawListMember> members;
    list.getMembers(members);
    // Alone, 150 is cut to 99. Together with the other settings further down, the same 150 goes
    // through unchanged, so the two ways in differ in their range.
    list.setTransparency(members, 150);
    list.setColour({members[1]}, 5);
    check_output_line(members_line());
    list.setVisualProperties({members[0]}, 0, 3, 150, 1);
    check_output_line(members_line());
    // Position 3 in a list of two has no entry behind it, and the member answers 0 for its colour
    // and translucency.
    const KRV_DrawListMember beyond(element("/PUMP"), 3);
    check_output_line("beyond the list colour " + std::to_string(beyond.getColour()) + " translucency " +
                      std::to_string(beyond.getTransparency()));
    list.visibleAll();
    check_output_line(members_line());

    check_output_line("- highlighted in the colour phrase's colour, lowlighted one by one back to their drawn colours");
    colour_record().chosen = 7;
    list.highlight(std::vector<DB_Element>{element("/PUMP"), element("/VESSEL")});
    check_output_line(highlights_line());
    // Restores the colour set above and not the default 194: /PUMP goes back to 5, /VESSEL to 3 in
    // the next step, while the count falls from 2 to 1 to 0.
    list.unhighlight(element("/PUMP"));
    check_output_line(highlights_line());
    list.unhighlight(std::vector<DB_Element>{element("/VESSEL")});
    check_output_line(highlights_line());

    check_output_line("- removing");
    // /CASING is not listed itself; naming it takes out /PUMP, the element it is listed under,
    // just as /SHELL brought in /VESSEL.
    list.removeMembers(std::vector<DB_Element>{element("/CASING")});
    check_output_line(members_line());
    list.removeAll();
    check_output_line(members_line());
    // Begins with 1 and 2 for the two adds and ends with 1 and 0 for the two removals; had the
    // notice gone out before the change, the first number would be 0.
    check_output_line(watcher.seen);
    return 0;
}

// A zone of equipment 100 mm apart along east, each a 10 mm cube.
std::vector<DB_Element> equipment_row(int count) {
    type_command_line("/SITEG");
    type_command_line("NEW ZONE /ROW");
    std::vector<DB_Element> row;
    for (int i = 0; i < count; ++i) {
        const std::string name = "/ROW" + std::to_string(i);
        // Back to the zone before each equipment, so that NEW EQUI starts from there and not from
        // the box made last.
        type_command_line("/ROW");
        type_command_line("NEW EQUI " + name + " POS E " + std::to_string(100 * i) + " N 0 U 0");
        type_command_line("NEW BOX XLEN 10 YLEN 10 ZLEN 10");
        row.push_back(element(name));
    }
    return row;
}

int list_limit_checks() {
    start_draw_list();
    // The limits come from the spatial map, which files the new elements
    // through its change list as after the module start.
    DEMPGI();
    MPCNIT();
    const int32_t view = automatic_view();
    KRV_DrawList& list = *KRV_DrawList::instance();
    const std::vector<DB_Element> row = equipment_row(600);
    check_output_line("--- checks");
    check_output_line("- the first 500 of 600 give the limits");
    // One call with 600 entries, all of which are added, but the limits stop at the 500th: it is
    // centred at 100 * 499 = 49900, and half the 10 mm cube makes 49905. With the last one counted
    // the limit would be 59905.
    list.addMembers(row);
    check_output_line("entries " + std::to_string(DRLLEN()));
    check_output_line(limits_of(view));
    check_output_line("- a list that was not empty keeps them");
    // The list holds 600 entries now, so this add leaves the limits alone, even though /PUMP lies
    // outside them.
    list.addMembers({element("/PUMP")});
    check_output_line(limits_of(view));
    check_output_line("- an empty list takes the box of what is added");
    // Emptying comes first, as an add sets the limits when the list was empty. The box spans both
    // elements: 2200 is the top of nozzle /N1 on /VESSEL, and 4300 lies past the 3500 where its
    // shell ends, so it comes from /PUMP.
    list.removeAll();
    list.addMembers({element("/PUMP"), element("/VESSEL")});
    check_output_line(limits_of(view));
    return 0;
}

class DrawListClassOnAbc : public ProjectCommands {};

TEST_F(DrawListClassOnAbc, AddsRestylesAndRemovesThroughTheAddListBeforeTellingTheObservers) {
    const Outcome outcome = check_on_design(single_element_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "limits 0 1000 0 1000 0 1000\n"
              "- an element is listed by its top element; no box below it leaves the limits\n"
              "limits 0 1000 0 1000 0 1000\n"
              "index before reading 0\n"
              "members 1: /VESSEL + 194/0/0\n"
              "unread member colour 0 visibility 0\n"
              "members 2: /VESSEL + 194/0/0 /PUMP + 194/0/0\n"
              "index 2\n"
              "/SADDLE1 listed yes visible top /VESSEL\n"
              "a wrapper of nothing listed no\n"
              "members 2: /VESSEL + 194/0/0 /PUMP + 194/0/0\n"
              "- settings: translucency clamped alone, passed as given with the others\n"
              "members 2: /VESSEL + 194/99/0 /PUMP + 5/99/0\n"
              "members 2: /VESSEL - 3/150/1 /PUMP + 5/99/0\n"
              "beyond the list colour 0 translucency 0\n"
              "members 2: /VESSEL + 3/150/1 /PUMP + 5/99/0\n"
              "- highlighted in the colour phrase's colour, lowlighted one by one back to their drawn colours\n"
              "highlighted 2, /PUMP colour 7, /VESSEL colour 7\n"
              "highlighted 1, /PUMP colour 5, /VESSEL colour 7\n"
              "highlighted 0, /PUMP colour 5, /VESSEL colour 3\n"
              "- removing\n"
              "members 1: /VESSEL + 3/150/1\n"
              "members 0:\n"
              "notices: 1 2 2 2 2 2 2 2 1 0\n");
}

TEST_F(DrawListClassOnAbc, AListAddedToAnEmptyListGivesTheViewsTheBoxOfItsFirst500) {
    const Outcome outcome = check_on_design(list_limit_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- the first 500 of 600 give the limits\n"
              "entries 600\n"
              "limits -5 49905 -5 5 -5 5\n"
              "- a list that was not empty keeps them\n"
              "limits -5 49905 -5 5 -5 5\n"
              "- an empty list takes the box of what is added\n"
              "limits 4500 5500 500 4300 0 2200\n");
}

}  // namespace
}  // namespace krv::testing
