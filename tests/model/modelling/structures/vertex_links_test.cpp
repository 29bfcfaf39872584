// Vertex links on ABC with two panels of four loop vertices and a linear
// joint: linking groups and the refusal of two vertices of one panel, the
// growth of link lists, unlinking, the edge test and the journal's undo.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "links_fixture.h"
#include "model/modelling/structures/structural_references.h"
#include "module/module_plugs.h"
#include "model/modelling/structures/vertex_links.h"
#include "structure_checks.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// "<vertex> MVER: <leader> LNFA: <partners>" of each vertex.
void show_vertices(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Drops the name and the blank after it, so "/PA2 LNFA: /PB3" becomes "LNFA: /PB3"; the
        // name already stands in front of MVER.
        show(references_line(name, "MVER") + " " + references_line(name, "LNFA").substr(std::string(name).size() + 1));
    }
}

// The leaders and the used entries of the link lists (a list keeps the
// length it grew to when partners leave it).
std::string state_of(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        // Trailing nulls are cut below so that a list grown to 15 empty entries compares equal to
        // one that holds no value. A null between two entries stays, so a gap still counts as a
        // difference.
        std::string partners = references_line(name, "LNFA");
        while (partners.ends_with(" -")) partners.resize(partners.size() - 2);
        text += references_line(name, "MVER") + " " + partners + "\n";
    }
    return text;
}

void link(const char* a, const char* b) {
    int32_t status = -1;
    MKLINK(element(a), element(b), status);
    show(std::string("MKLINK ") + a + " " + b + ": " + std::to_string(status));
}

int linking_checks() {
    show("--- checks");
    show("- a group of three joins another vertex's group");
    link("/PB2", "/PB3");
    link("/PB2", "/PB4");
    // /PB2 already leads /PB3 and /PB4. This call makes /PA2 the leader of all three, and the
    // lists of /PB3 and /PB4 hold /PA2 in place of /PB2. The old leader comes last in the new
    // list: /PB3 /PB4 /PB2.
    link("/PA2", "/PB2");
    show_vertices({"/PA2", "/PB2", "/PB3", "/PB4"});
    show("- a group holding a vertex of the panel is refused, as is a vertex itself");
    link("/PB1", "/PA1");
    // Taken after /PB1 has become the leader of /PA1, so the two refusals are measured against
    // that link. /PA3 cannot join, as /PA1 is in its own panel, which gives status 14; a vertex
    // with itself gives 6.
    const std::string before = state_of({"/PA1", "/PA3", "/PB1"});
    link("/PA3", "/PB1");
    link("/PB1", "/PB1");
    show(state_of({"/PA1", "/PA3", "/PB1"}) == before ? "unchanged" : "changed");
    show("- unlinking the leader frees every follower");
    int32_t status = -1;
    // Clears MVER of the followers as well as the lists on both sides. The lists keep their 15
    // entries, which is why the expected lines show nulls and not an empty list.
    UNLVER(element("/PA2"), false, status);
    show("UNLVER /PA2: " + std::to_string(status));
    show_vertices({"/PA2", "/PB2", "/PB3", "/PB4"});
    show("- unlinking under a panel, and what cannot be unlinked");
    link("/PA3", "/PB3");
    link("/PA4", "/PB4");
    UNLALL(element("/PA"), status);
    show("UNLALL /PA: " + std::to_string(status));
    show_vertices({"/PA3", "/PA4", "/PB3", "/PB4"});
    // A section is neither a panel nor a linear joint; the message printed is what shows the
    // refusal, not the status.
    UNLALL(element("/LBEAM1"), status);
    show("- a deleted loop takes its vertices out of their partners' lists");
    DEMPGI();
    link("/PA3", "/PB3");
    go_to("/PB-LOOP");
    ELDEL(kPanelLoop, status);
    show("deleted, status " + std::to_string(status));
    // The vertices of /PB went with their loop, so what can still be looked at is their former
    // partners in /PA.
    show_vertices({"/PA1", "/PA3"});
    return 0;
}

TEST_F(LinksOnAbc, LinkingKeepsOneLeaderPerGroup) {
    EXPECT_EQ(run_checks(linking_checks),
              "--- checks\n"
              "- a group of three joins another vertex's group\n"
              "MKLINK /PB2 /PB3: 0\nMKLINK /PB2 /PB4: 0\nMKLINK /PA2 /PB2: 0\n"
              "/PA2 MVER: null LNFA: /PB3 /PB4 /PB2 - - - - - - - - - - - -\n"
              "/PB2 MVER: /PA2 LNFA: /PA2 - - - - - - - - - - - - - -\n"
              "/PB3 MVER: /PA2 LNFA: /PA2 - - - - - - - - - - - - - -\n"
              "/PB4 MVER: /PA2 LNFA: /PA2 - - - - - - - - - - - - - -\n"
              "- a group holding a vertex of the panel is refused, as is a vertex itself\n"
              "MKLINK /PB1 /PA1: 0\n"
              "MKLINK /PA3 /PB1: 14\n"
              "MKLINK /PB1 /PB1: 6\n"
              "unchanged\n"
              "- unlinking the leader frees every follower\n"
              "UNLVER /PA2: 0\n"
              "/PA2 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PB2 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PB3 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PB4 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "- unlinking under a panel, and what cannot be unlinked\n"
              "MKLINK /PA3 /PB3: 0\nMKLINK /PA4 /PB4: 0\n"
              "UNLALL /PA: 0\n"
              "/PA3 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PA4 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PB3 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PB4 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "Only the vertices of panels and linear joints are linked\n"
              "- a deleted loop takes its vertices out of their partners' lists\n"
              "MKLINK /PA3 /PB3: 0\n"
              "deleted, status 0\n"
              // /PB1 led /PA1.
              "/PA1 MVER: null LNFA: - - - - - - - - - - - - - - -\n"
              "/PA3 MVER: null LNFA: - - - - - - - - - - - - - - -\n");
}

// The stored and used entries of the current element's link list.
std::string list_size(const Ref& vertex) {
    DGOTO(vertex);
    // Room for one entry more than the limit, so a list that grew too far would show as 481 stored
    // and not be cut to 480.
    std::vector<int32_t> words(2 * kLinkListLimit + 2, 0);
    int32_t count = kLinkListLimit + 1;
    DGETFA(kLinkListAttribute, words, count);
    db_clear_error();
    // The count ends at the first null, so it equals the number of entries in use as long as the
    // list is packed.
    int32_t used = 0;
    while (used < count && (words[2 * used] != 0 || words[2 * used + 1] != 0)) ++used;
    return std::to_string(count) + " stored, " + std::to_string(used) + " used";
}

int growth_checks() {
    show("--- checks");
    std::vector<Ref> partners;
    // Runs up to and including the limit, which makes 481 vertices, one more than a list can hold.
    // The new vertex is current right after DCREAT, and that is when its reference is read.
    for (int32_t i = 0; i <= kLinkListLimit; ++i) {
        go_to("/PB-LOOP");
        DAFTER();
        DCREAT(kDbDirectionForward, kPanelVertex);
        DGETF(name_code("REF"), partners.emplace_back());
        if (db_last_error() != 0) return 91;
    }
    const Ref vertex = element("/PA1");
    int32_t status = 0;
    for (std::size_t i = 0; i < partners.size(); ++i) {
        PTLNRF(vertex, kPanelVertex, partners[i], status);
        const std::size_t n = i + 1;
        // These counts lie on either side of a growth step: 15 entries fill the first length, the
        // 16th doubles it to 30 and the 31st to 60. The 480th fills the last length, and the 481st
        // is refused with status 11 with the list left as it was.
        if (n == 15 || n == 16 || n == 31 || n == 480 || n == 481) {
            show(std::to_string(n) + ": status " + std::to_string(status) + ", " + list_size(vertex));
        }
    }
    // The list is full at this point, so status 0 shows that an entry already held is accepted
    // without needing room.
    PTLNRF(vertex, kPanelVertex, partners[7], status);
    show("held already: status " + std::to_string(status) + ", " + list_size(vertex));
    go_to("/PA1");
    // Works on the current element, hence the go_to. The entry removed is the first one and
    // list_size stops at the first null, so 479 used shows that the rest moved up; a gap left at
    // the front would give 0 used.
    DLLNRF(partners[0], status);
    show("removed: status " + std::to_string(status) + ", " + list_size(vertex));
    return 0;
}

TEST_F(LinksOnAbc, LinkListsGrowToTheirLimit) {
    EXPECT_EQ(run_checks(growth_checks),
              "--- checks\n"
              "15: status 0, 15 stored, 15 used\n"
              "16: status 0, 30 stored, 16 used\n"
              "31: status 0, 60 stored, 31 used\n"
              "480: status 0, 480 stored, 480 used\n"
              "481: status 11, 480 stored, 480 used\n"
              "held already: status 0, 480 stored, 480 used\n"
              "removed: status 0, 480 stored, 479 used\n");
}

int vertex_query_checks() {
    show("--- checks");
    const struct {
        const char* x;
        const char* y;
    } edges[] = {{"/PA1", "/PA2"}, {"/PA1", "/PA4"}, {"/PA4", "/PA1"}, {"/PA1", "/PA3"},
                 {"/PA1", "/PA1"}, {"/PA1", "/PB2"}, {"/JA1", "/JA2"}, {"/PA2", "/JA1"}};
    for (const auto& e : edges) {
        show(std::string("ISEDGE ") + e.x + " " + e.y + ": " + (ISEDGE(element(e.x), element(e.y)) ? "yes" : "no"));
    }
    Ref found{};
    GTJTVT(element("/PA-JOINT"), 1, found);
    show("first of the joint: " + name_of(found));
    GTJTVT(element("/PA-JOINT"), 2, found);
    show("last of the joint: " + name_of(found));
    GTOWN(element("/JA1"), kPanelType, found);
    show("panel of /JA1: " + name_of(found));
    // found still holds /PA from the call before, so "null" in the last line shows that GTOWN
    // clears it when there is no owner of that type.
    GTOWN(element("/PA1"), kSectionJoint, found);
    show("section joint of /PA1: " + name_of(found));
    return 0;
}

TEST_F(LinksOnAbc, EdgesAreNeighboursOfOneOwner) {
    EXPECT_EQ(run_checks(vertex_query_checks),
              "--- checks\n"
              "ISEDGE /PA1 /PA2: yes\n"
              // The loop closes: its last vertex is next to its first.
              "ISEDGE /PA1 /PA4: yes\n"
              "ISEDGE /PA4 /PA1: yes\n"
              "ISEDGE /PA1 /PA3: no\n"
              "ISEDGE /PA1 /PA1: no\n"
              "ISEDGE /PA1 /PB2: no\n"
              "ISEDGE /JA1 /JA2: yes\n"
              "ISEDGE /PA2 /JA1: no\n"
              "first of the joint: /JA1\n"
              "last of the joint: /JA2\n"
              "panel of /JA1: /PA\n"
              "section joint of /PA1: null\n");
}

int32_t members_of(const char* name) {
    go_to(name);
    DAFTER();
    int32_t state = 0;
    int32_t count = 0;
    DLOCN(state, count);
    db_clear_error();
    return count;
}

int journal_checks() {
    show("--- checks");
    const std::initializer_list<const char*> vertices = {"/PA1", "/PA3", "/PB1", "/PB2", "/PB3"};
    link("/PA3", "/PB3");
    link("/PA3", "/PB2");
    // Taken after the first two links and before LJSAVE, so it is the state that LJREST has to
    // bring back.
    const std::string before = state_of(vertices);
    LJSAVE();
    link("/PA1", "/PB1");
    int32_t status = -1;
    UNLNK(element("/PA3"), element("/PB3"), true, status);
    show("UNLNK /PA3 /PB3: " + std::to_string(status));
    // A group that moves under another leader journals each of its links.
    link("/PB1", "/PA3");
    go_to("/PA-LOOP");
    DAFTER();
    DCREAT(kDbDirectionForward, kPanelVertex);
    Ref created{};
    DGETF(name_code("REF"), created);
    // The vertex was made with a plain DCREAT, so it is entered in the journal here for LJREST to
    // undo. The loop has 5 members with it and 4 once the undo has removed it.
    RECVER(kJournalAppend, created, element("/PA"), status);
    show("members of the loop: " + std::to_string(members_of("/PA-LOOP")));
    LJREST();
    show("members of the loop: " + std::to_string(members_of("/PA-LOOP")));
    // On a difference both states go into the output, so the failed comparison shows which link is
    // off.
    show(state_of(vertices) == before ? "restored" : "not restored:\n" + state_of(vertices) + "before:\n" + before);
    // The undo's own journalling went with the lists: a second undo does nothing.
    LJREST();
    show(state_of(vertices) == before ? "unchanged" : "changed");
    // The journal has no mode 7, and the call answers with the message that ends the expected
    // text.
    RECULK(7, element("/PA1"), element("/PB1"), status);
    return 0;
}

TEST_F(LinksOnAbc, TheJournalUndoesLinksAndUnlinks) {
    EXPECT_EQ(run_checks(journal_checks),
              "--- checks\n"
              "MKLINK /PA3 /PB3: 0\nMKLINK /PA3 /PB2: 0\n"
              "MKLINK /PA1 /PB1: 0\n"
              "UNLNK /PA3 /PB3: 0\n"
              "MKLINK /PB1 /PA3: 0\n"
              "members of the loop: 5\n"
              "members of the loop: 4\n"
              "restored\n"
              "unchanged\n"
              "The journal of links removed has no mode 7\n");
}

}  // namespace
}  // namespace krv::testing
