// The add list on ABC: entries made by the object layer's add, kept on a
// second add, closed up on a removal; the walk of a catalogue element; the
// removal of everything and the change kinds the observers are told.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "draw_list_fixture.h"
#include "graphics/drawlist/krv_draw_list_refresh.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Elements that are on the add list but not named here print as "another", as two of the six tops
// below /SITEG do at the end of the checks.
constexpr std::array<const char*, 10> kNames = {"/VESSEL", "/SHELL",    "/SADDLE1",   "/PUMP",  "/P100/B1",
                                                "/P2/B1",  "/P2/B2",    "/P100/EL1", "/C-TUBE-50", "/FRAME1"};

// The null reference is tested before any lookup, so it prints as "null" whatever the names
// resolve to. The names are then tried in order and the first match wins.
std::string name_of(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    for (const char* name : kNames) {
        if (sample_element(name) == std::array<int32_t, 2>{reference[0], reference[1]}) return name;
    }
    return "another";
}

// The draw-list changes the client observer is handed.
class KeptRefreshes : public KRV_DrawListRefresh {
public:
    std::vector<KRV_DrawListChange> kinds;
    void refresh(KRV_DrawListChange change) override { kinds.push_back(change); }
};

// Positions count from 1 to DRLLEN() inclusive. Edges and hidden are printed when they apply, so a
// bare "/VESSEL 194 0" means colour 194, translucency 0, no edges and visible.
void show_entries() {
    std::string line = "entries " + std::to_string(DRLLEN()) + ":";
    for (int32_t k = 1; k <= DRLLEN(); ++k) {
        std::array<int32_t, 2> element{};
        // The starting values differ from those expected of an entry: if QDLIST left them alone,
        // the line would read "-1 -1 edges hidden".
        int32_t colour = -1;
        int32_t translucency = -1;
        bool edges = true;
        bool visible = false;
        QDLIST(k, element, colour, translucency, edges, visible);
        line += " " + name_of(element) + " " + std::to_string(colour) + " " + std::to_string(translucency) +
                (edges ? " edges" : "") + (visible ? "" : " hidden");
    }
    check_output_line(line);
}

// It lives at namespace scope because the routine handed to ADDREM is a lambda without captures.
int routine_calls = 0;

// The steps build on one another: each starts from the list the step before has left, so adding or
// moving one changes the expected text of those after it.
int add_list_checks() {
    start_draw_list();
    check_output_line("--- checks");
    check_output_line("- a member puts its top element on the list, once");
    // /SHELL is a member of /VESSEL, so the entry made is /VESSEL. Adding /VESSEL itself
    // afterwards finds that entry and the count stays 1.
    drawlist_add_element(sample_element("/SHELL"));
    show_entries();
    drawlist_add_element(sample_element("/VESSEL"));
    show_entries();
    std::array<int32_t, 2> top{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    // The answer is kept in a variable first, because within one expression name_of(top) might be
    // evaluated before LADITM has filled top.
    const bool on_list = LADITM(sample_element("/SADDLE1"), top, colour, translucency, edges, visible);
    check_output_line(std::string("LADITM /SADDLE1 ") + (on_list ? "true " : "false ") + name_of(top));

    check_output_line("- removing the third of five closes the gap");
    // These four join /VESSEL to make five, with /P100/B1 at position 3.
    for (const char* name : {"/PUMP", "/P100/B1", "/P2/B1", "/P2/B2"}) drawlist_add_element(sample_element(name));
    show_entries();
    // The element named is a member of /P100/B1, and it is the entry of that top that goes. /P2/B1
    // and /P2/B2 move down to positions 3 and 4.
    drawlist_remove_element(sample_element("/P100/EL1"));
    show_entries();

    check_output_line("- a member removed alone leaves its top element listed");
    // ADDREM with REMELE works on the given element and does not touch the add list, unlike
    // drawlist_remove_element above, so all four entries remain.
    ADDREM(sample_element("/SADDLE1"), kDefaultDrawColour, 0, 0, REMELE);
    show_entries();

    check_output_line("- positions outside the list read nothing");
    // With four entries, 0 lies just before the first and 5 just past the last.
    for (const int32_t position : {0, 5, -3}) {
        // Everything is preset to 7 or true so that the zeros expected show that QDLIST clears its
        // outputs for a bad position instead of leaving them.
        std::array<int32_t, 2> element{7, 7};
        colour = 7;
        translucency = 7;
        edges = true;
        visible = true;
        QDLIST(position, element, colour, translucency, edges, visible);
        check_output_line("QDLIST " + std::to_string(position) + ": " + name_of(element) + " " +
                          std::to_string(colour) + " " + std::to_string(translucency) + " " +
                          std::to_string(edges) + " " + std::to_string(visible));
    }

    check_output_line("- a catalogue element is walked alone");
    // The routine runs once, for the tube itself, and the walk list has no words afterwards.
    ADDREM(sample_element("/C-TUBE-50"), 0, 0, 0, [](DrawListRef, int32_t, int32_t, int32_t) { ++routine_calls; });
    check_output_line("calls " + std::to_string(routine_calls) + ", walk list " +
                      std::to_string(HQLNIR(draw_list_record().walk_list)) + " words");

    check_output_line("- only a catalogue component is drawn as one");
    ADDCAT(sample_element("/PUMP"), kDefaultDrawColour);
    ADDCAT(sample_element("/C-TUBE-50"), kDefaultDrawColour);
    check_output_line("catalogue drawn " + name_of(draw_list_record().catalogue_drawn));

    check_output_line("- everything off");
    KeptRefreshes refreshes;
    KRV_DrawListRefresh::setCallBack(&refreshes);
    // This update and the clear after it drop whatever the earlier steps had reported, so that the
    // notices counted below belong to REMALL.
    KRV_DrawListRefresh::update();
    refreshes.kinds.clear();
    REMALL();
    show_entries();
    KRV_DrawListRefresh::update();
    // The observer is a local object, so it is taken off before the function returns and its
    // address goes stale.
    KRV_DrawListRefresh::setCallBack(nullptr);
    // An emptied add list keeps a length of one word, and removing four entries gives a single
    // notice.
    check_output_line("add list words " + std::to_string(HQLNIR(draw_list_record().add_list)) + ", notices " +
                      std::to_string(refreshes.kinds.size()));

    check_output_line("- a site adds the list tops below it and removes them");
    drawlist_add_element(sample_element("/SITEG"));
    show_entries();
    // The same site reference takes all six entries off again, though the site itself was never an
    // entry.
    drawlist_remove_element(sample_element("/SITEG"));
    show_entries();
    return 0;
}

class AddListOnAbc : public ProjectCommands {};

TEST_F(AddListOnAbc, EntriesAreAddedOnceClosedUpAndEmptied) {
    const Outcome outcome = check_on_design(add_list_checks);
    // A failed run stops here and shows both outputs, which say more than a mismatch in the text
    // below.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a member puts its top element on the list, once\n"
              "entries 1: /VESSEL 194 0\n"
              "entries 1: /VESSEL 194 0\n"
              "LADITM /SADDLE1 true /VESSEL\n"
              "- removing the third of five closes the gap\n"
              "entries 5: /VESSEL 194 0 /PUMP 194 0 /P100/B1 194 0 /P2/B1 194 0 /P2/B2 194 0\n"
              "entries 4: /VESSEL 194 0 /PUMP 194 0 /P2/B1 194 0 /P2/B2 194 0\n"
              "- a member removed alone leaves its top element listed\n"
              "entries 4: /VESSEL 194 0 /PUMP 194 0 /P2/B1 194 0 /P2/B2 194 0\n"
              "- positions outside the list read nothing\n"
              "QDLIST 0: null 0 0 0 0\n"
              "QDLIST 5: null 0 0 0 0\n"
              "QDLIST -3: null 0 0 0 0\n"
              "- a catalogue element is walked alone\n"
              "calls 1, walk list 0 words\n"
              "- only a catalogue component is drawn as one\n"
              "catalogue drawn /C-TUBE-50\n"
              "- everything off\n"
              "entries 0:\n"
              "add list words 1, notices 1\n"
              "- a site adds the list tops below it and removes them\n"
              "entries 6: /VESSEL 194 0 /PUMP 194 0 /P100/B1 194 0 /FRAME1 194 0 another 194 0 another 194 0\n"
              "entries 0:\n");
}

}  // namespace
}  // namespace krv::testing
