// The LINK command typed on ABC with the panels of data/links: vertices
// linked to a target, the refusals of two vertices of one panel and of
// operands that are no edge or too many, panel vertices made to follow a
// joint and a single vertex where the place in the loop says, and
// everything under a panel unlinked.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "links_fixture.h"
#include "model/modelling/structures/panel_vertex_links.h"
#include "structure_checks.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void link_typed(std::string_view line) {
    show("> " + std::string(line));
    type_command_line(line);
}

// The loop's vertices in order, each with its leader; a vertex the command
// made shows as "new".
void show_link_loop(std::string_view loop) {
    go_to(loop);
    std::string text = std::string(loop) + ":";
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        Ref self{};
        Ref leader{};
        DGETF(pack_name("REF"), self);
        DGETF(pack_name("MVER"), leader);
        db_clear_error();
        std::string name = name_of(self);
        if (name.starts_with("=")) name = "new";
        text += " " + name + (leader == Ref{} ? "" : "<" + name_of(leader));
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    show(text);
}

int link_command_checks() {
    show("--- checks");
    // A vertex of the target's own panel, and of the joint's own panel.
    link_typed("LINK VERTEX /PA1 TO VERTEX /PA2");
    link_typed("LINK VERTEX /PA1 TO VERTEX /JA1");
    show(references_line("/PA1", "MVER"));
    // Not neighbours, and eleven vertices.
    link_typed("LINK EDGE /PA1 /PA3 TO VERTEX /PB1");
    link_typed("LINK VERTEX /PB1 VERTEX /PB2 VERTEX /PB3 VERTEX /PB4 VERTEX /PB1 VERTEX /PB2 VERTEX /PB3 "
               "VERTEX /PB4 VERTEX /PB1 VERTEX /PB2 VERTEX /PB3 TO VERTEX /JA1");
    show(references_line("/PB1", "MVER"));
    // A vertex linked and unlinked again.
    link_typed("LINK VERTEX /PB4 TO VERTEX /JA2");
    show(references_line("/PB4", "MVER"));
    link_typed("LINK UNLINK /JA2 VERTEX /PB4");
    show(references_line("/PB4", "MVER"));
    // Before the first vertex is at the start of the loop.
    link_typed("LINK CREATE PANEL /PB BEFORE /PB1 VERTEX /JA2");
    show_link_loop("/PB-LOOP");
    // A vertex for each of the joint's after /PB2; then from its end
    // forwards, round the end of its list once, to its start.
    link_typed("LINK CREATE PANEL /PB AFTER /PB2 JOINT /PA-JOINT FROM START TO END");
    show_link_loop("/PB-LOOP");
    link_typed("LINK CREATE PANEL /PB BEFORE /PB4 JOINT /PA-JOINT FROM END TO START FORWARDS");
    show_link_loop("/PB-LOOP");
    // The joint of a panel does not give that panel vertices.
    link_typed("LINK CREATE PANEL /PA AT START JOINT /PA-JOINT");
    show_link_loop("/PA-LOOP");
    // Everything under /PB unlinked, then two of its vertices follow the
    // joint's start.
    link_typed("/PB");
    link_typed("LINK UNLINK");
    show_link_loop("/PB-LOOP");
    link_typed("LINK VERTEX /PB1 VERTEX /PB4 TO VERTEX /JA1");
    show_link_loop("/PB-LOOP");
    return 0;
}

TEST_F(LinksOnAbc, TheLinkCommandLinksMakesFollowersAndUnlinks) {
    const std::string eleven = "LINK VERTEX /PB1 VERTEX /PB2 VERTEX /PB3 VERTEX /PB4 VERTEX /PB1 VERTEX /PB2 "
                               "VERTEX /PB3 VERTEX /PB4 VERTEX /PB1 VERTEX /PB2 VERTEX /PB3 TO VERTEX /JA1";
    const std::string joint = "LINK CREATE PANEL /PB AFTER /PB2 JOINT /PA-JOINT FROM START TO END";
    EXPECT_EQ(run_checks(link_command_checks),
              "--- checks\n"
              "> LINK VERTEX /PA1 TO VERTEX /PA2\n"
              "(73,316)  PAVE /PA2 is linked to a vertex of its own panel PANE /PA\n"
              "LINK VERTEX /PA1 TO VERTEX /PA2\n"
              "> LINK VERTEX /PA1 TO VERTEX /JA1\n"
              "(73,323)  PAVE /PA1 and PAVE /JA1 are vertices of one panel\n"
              "LINK VERTEX /PA1 TO VERTEX /JA1\n"
              "/PA1 MVER: null\n"
              "> LINK EDGE /PA1 /PA3 TO VERTEX /PB1\n"
              "(73,321)  PAVE /PA1 and PAVE /PA3 are not an edge\n"
              "LINK EDGE /PA1 /PA3 TO VERTEX /PB1\n"
              "> " + eleven + "\n"
              "(73,301)  No more than ten vertices are listed\n" + eleven + "\n"
              "/PB1 MVER: null\n"
              "> LINK VERTEX /PB4 TO VERTEX /JA2\n"
              "/PB4 MVER: /JA2\n"
              "> LINK UNLINK /JA2 VERTEX /PB4\n"
              "/PB4 MVER: null\n"
              "> LINK CREATE PANEL /PB BEFORE /PB1 VERTEX /JA2\n"
              "/PB-LOOP: new</JA2 /PB1 /PB2 /PB3 /PB4\n"
              "> " + joint + "\n"
              "/PB-LOOP: new</JA2 /PB1 /PB2 new</JA1 new</JA2 /PB3 /PB4\n"
              "> LINK CREATE PANEL /PB BEFORE /PB4 JOINT /PA-JOINT FROM END TO START FORWARDS\n"
              "/PB-LOOP: new</JA2 /PB1 /PB2 new</JA1 new</JA2 /PB3 new</JA2 new</JA1 /PB4\n"
              "> LINK CREATE PANEL /PA AT START JOINT /PA-JOINT\n"
              "(73,318)  The panel PANE /PA cannot follow a joint of its own panel PANE /PA\n"
              "LINK CREATE PANEL /PA AT START JOINT /PA-JOINT\n"
              "/PA-LOOP: /PA1 /PA2 /PA3 /PA4\n"
              "> /PB\n"
              "/PB\n"
              "> LINK UNLINK\n"
              "/PB-LOOP: new /PB1 /PB2 new new /PB3 new new /PB4\n"
              "> LINK VERTEX /PB1 VERTEX /PB4 TO VERTEX /JA1\n"
              "/PB-LOOP: new /PB1</JA1 /PB2 new new /PB3 new new /PB4</JA1\n");
}

// The first vertex of the loop's position.
void show_first_position(std::string_view loop) {
    go_to(loop);
    DFIND(kDbDirectionFromStart, 1);
    std::array<float, 3> p{};
    int32_t count = 3;
    DGETRA(pack_name("POS"), p, count);
    db_clear_error();
    show("first of " + std::string(loop) + " at " + std::to_string(static_cast<int>(p[0])) + " " +
         std::to_string(static_cast<int>(p[1])) + " " + std::to_string(static_cast<int>(p[2])));
}

int link_edge_checks() {
    show("--- checks");
    link_typed("LINK EDGE /PB1 /PB2 TO EDGE /JA1 /JA2");
    show_link_loop("/PB-LOOP");
    link_typed("LINK EDGE /PB3 /PB4 TO EDGE /JA1 /PA3");
    link_typed("LINK CREATE PANEL /PB AT START EDGE /JA1 /JA2");
    show_link_loop("/PB-LOOP");
    show_first_position("/PB-LOOP");
    return 0;
}

// An edge of /PB follows the joint's edge vertex by vertex; a target that
// is no edge is refused; a new edge at the start of /PB's loop copies the
// joint's vertices, their positions too.
TEST_F(LinksOnAbc, EdgesAreLinkedAndMadeToFollowAnEdge) {
    EXPECT_EQ(run_checks(link_edge_checks),
              "--- checks\n"
              "> LINK EDGE /PB1 /PB2 TO EDGE /JA1 /JA2\n"
              "/PB-LOOP: /PB1</JA1 /PB2</JA2 /PB3 /PB4\n"
              "> LINK EDGE /PB3 /PB4 TO EDGE /JA1 /PA3\n"
              "(73,321)  PAVE /JA1 and PAVE /PA3 are not an edge\n"
              "LINK EDGE /PB3 /PB4 TO EDGE /JA1 /PA3\n"
              "> LINK CREATE PANEL /PB AT START EDGE /JA1 /JA2\n"
              "/PB-LOOP: new</JA1 new</JA2 /PB1</JA1 /PB2</JA2 /PB3 /PB4\n"
              "first of /PB-LOOP at 1000 0 0\n");
}

}  // namespace
}  // namespace krv::testing
