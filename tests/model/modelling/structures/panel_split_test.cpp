// SPLIT typed on the plates of data/links: /PL1 cut by the plane x = 400 into
// itself and a new panel after it, its joint split at the cut, its hole
// moved into the piece that holds it and the hole across the cut kept and
// copied into the new piece, the pieces' references in an array; along the
// section /CUT1; and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "links_fixture.h"
#include "model/modelling/split/panel_split.h"
#include "structure_checks.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void split_typed(std::string_view line) {
    show("> " + std::string(line));
    type_command_line(line);
}

// "(x y)" of each member of the element.
std::string vertices_of(const Ref& element) {
    DGOTO(element);
    std::string text;
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        std::array<float, 3> p{};
        int32_t count = 3;
        DGETRA(pack_name("POS"), p, count);
        text += " (" + std::to_string(static_cast<int>(p[0])) + " " + std::to_string(static_cast<int>(p[1])) + ")";
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    return text;
}

// The members of the element: "PLOO", "PALJ", the name or "unnamed"; the
// first loop's and the first joint's references.
std::string split_members_of(const Ref& element, Ref& loop, Ref& joint) {
    std::string text;
    for (int32_t i = 1;; ++i) {
        DGOTO(element);
        DFIND(kDbDirectionFromStart, i);
        if (db_last_error() != 0) break;
        Ref r{};
        DGETF(pack_name("REF"), r);
        const int32_t type = type_of(r);
        if (type == pack_name("PLOO") && loop == Ref{}) loop = r;
        if (type == pack_name("PALJ") && joint == Ref{}) joint = r;
        const std::string name = name_of(r);
        text += " " + (type == pack_name("PLOO")   ? std::string("PLOO")
                       : type == pack_name("PALJ") ? "PALJ"
                       : name.starts_with("=")     ? "unnamed"
                                                   : name);
    }
    db_clear_error();
    return text;
}

// The member of the element at the position, as "TYPE name".
std::string member_at(const Ref& owner, int32_t position) {
    DGOTO(owner);
    DFIND(kDbDirectionFromStart, position);
    Ref r{};
    DGETF(pack_name("REF"), r);
    const bool there = db_last_error() == 0;
    db_clear_error();
    return there ? name_of(r) : "none";
}

int panel_split_checks() {
    // The set-operation library as the module's start leaves it.
    INIGM2();
    show("--- checks");
    split_typed("/PL1");
    split_typed("SPLIT E THROUGH E 400 INTO !P");
    split_typed("Q VAR !P");
    const SplitRecord& record = SPLCOM();
    show("pieces " + std::to_string(record.pieces_count));
    if (record.pieces_count != 2) return 0;
    const Ref piece = record.pieces[1];
    Ref loop{};
    Ref joint{};
    show("/PL1 members:" + split_members_of(element("/PL1"), loop, joint));
    show("/PL1 loop:" + vertices_of(loop));
    loop = joint = {};
    show("new members:" + split_members_of(piece, loop, joint));
    show("new loop:" + vertices_of(loop));
    show("new joint:" + vertices_of(joint));
    show("after /PL1 in /FRAME-P: " + std::string(member_at(element("/FRAME-P"), 2) == name_of(piece) ? "the new panel" : "?"));
    show("/PL1-J:" + vertices_of(element("/PL1-J")));
    // The plate fitting (nothing to box, so in every piece) stays and the
    // new piece holds a reference member to it, entered in its back
    // references.
    DGOTO(element("/PL1-F"));
    std::array<int32_t, 20> back{};
    int32_t entries = 10;
    DGETFA(pack_name("CFRA"), back, entries);
    db_clear_error();
    DGOTO(piece);
    DFIND(kDbDirectionFromStart, 1);
    Ref first{};
    DGETF(pack_name("REF"), first);
    const int32_t first_type = type_of(first);
    db_clear_error();
    show(std::string("back reference to the new piece's reference member: ") +
         (entries >= 1 && back[0] == first[0] && back[1] == first[1] && first_type == pack_name("COFI") ? "yes" : "no"));
    // Along a section at x = 500 of the new piece's frame.
    split_typed("/PL2");
    split_typed("SPLIT ALONG /CUT1");
    show("/PL2 pieces " + std::to_string(SPLCOM().pieces_count));
    split_typed("/FRAME-P");
    split_typed("SPLIT ALONG /CUT1");
    split_typed("/PL2");
    split_typed("SPLIT ALONG /PL1");
    return 0;
}

TEST_F(LinksOnAbc, SplitCutsAPanelIntoPiecesWithItsJointAndHole) {
    const std::string out = run_checks(panel_split_checks);
    const std::string expected_split = "pieces 2\n"
                                       "/PL1 members: PLOO PALJ /PL1-H2 /PL1-F\n"
                                       "/PL1 loop: (0 0) (400 0) (400 600) (0 600)\n"
                                       "new members: unnamed unnamed /PL1-H PALJ PLOO\n"
                                       "new loop: (400 0) (1000 0) (1000 600) (400 600)\n"
                                       "new joint: (400 0) (900 0)\n"
                                       "after /PL1 in /FRAME-P: the new panel\n"
                                       "/PL1-J: (100 0) (400 0)\n"
                                       "back reference to the new piece's reference member: yes\n";
    EXPECT_NE(out.find(expected_split), std::string::npos) << out;
    EXPECT_NE(out.find("[1]  <STRING> '="), std::string::npos) << out;
    EXPECT_NE(out.find("[2]  <STRING> '="), std::string::npos) << out;
    EXPECT_NE(out.find("/PL2 pieces 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("(73,32)   FRMW is not a panel"), std::string::npos) << out;
    EXPECT_NE(out.find("(73,33)"), std::string::npos) << out;
}

// /PB's west edge follows /PA's joint: /PB4 follows /JA2 and /PB1 /JA1. A cut
// across that edge gives the joint a vertex at the cut, and both new panel
// vertices follow it; the edge's leaders are the joint's last and first
// vertex, so the new one is appended at the joint's end.
int joint_at_cut_checks() {
    INIGM2();
    show("--- checks");
    split_typed("LINK VERTEX /PB1 TO VERTEX /JA1");
    split_typed("LINK VERTEX /PB4 TO VERTEX /JA2");
    split_typed("/PB");
    split_typed("SPLIT N THROUGH N 500");
    show("pieces " + std::to_string(SPLCOM().pieces_count));
    show("/PA-JOINT:" + vertices_of(element("/PA-JOINT")));
    // The new joint vertex is the last; its followers are the cut vertices.
    DGOTO(element("/PA-JOINT"));
    DFIND(kDbDirectionFromEnd, 1);
    Ref middle{};
    DGETF(pack_name("REF"), middle);
    db_clear_error();
    DGOTO(middle);
    std::array<int32_t, 30> words{};
    int32_t count = 15;
    DGETFA(pack_name("LNFA"), words, count);
    db_clear_error();
    int followers = 0;
    for (int32_t i = 0; i < count; ++i) followers += words[static_cast<std::size_t>(2 * i)] != 0 ? 1 : 0;
    show("followers of the cut vertex: " + std::to_string(followers));
    return 0;
}

TEST_F(LinksOnAbc, AJointAlongACutEdgeGainsAVertexAtTheCut) {
    const std::string out = run_checks(joint_at_cut_checks);
    EXPECT_NE(out.find("pieces 2\n/PA-JOINT: (1000 0) (1000 1000) (1000 500)\nfollowers of the cut vertex: 2\n"),
              std::string::npos)
        << out;
}

// Refusals of the outline itself, and a variable named whole replaced by
// the array of the pieces.
int split_outline_refusal_checks() {
    INIGM2();
    show("--- checks");
    split_typed("/PL3");
    split_typed("SPLIT E THROUGH E 400");
    show("/PL3 pieces " + std::to_string(SPLCOM().pieces_count));
    split_typed("!A = object ARRAY()");
    split_typed("!A[1] = 'replaced'");
    split_typed("!A[5] = 'replaced'");
    split_typed("/PL2");
    split_typed("SPLIT E THROUGH E 400 INTO !A");
    split_typed("Q VAR !A.size()");
    // An array element takes the pieces from its index on; the rest of the
    // array stays.
    split_typed("!B = object ARRAY()");
    split_typed("!B[1] = 'first'");
    split_typed("!B[5] = 'fifth'");
    split_typed("SPLIT E THROUGH E 200 INTO !B[2]");
    split_typed("Q VAR !B");
    return 0;
}

TEST_F(LinksOnAbc, CoincidentVerticesAreRefusedAndAVariableTakesThePieces) {
    const std::string out = run_checks(split_outline_refusal_checks);
    const std::size_t coincident = out.find("(73,36)");
    EXPECT_NE(coincident, std::string::npos) << out;
    EXPECT_NE(out.find("(73,34)", coincident), std::string::npos) << out;
    EXPECT_NE(out.find("/PL3 pieces 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("> Q VAR !A.size()\n<REAL> 2\n"), std::string::npos) << out;
    const std::size_t b = out.find("> Q VAR !B\n");
    ASSERT_NE(b, std::string::npos) << out;
    EXPECT_NE(out.find("[1]  <STRING> 'first'\n   [2]  <STRING> '=", b), std::string::npos) << out;
    EXPECT_NE(out.find("[3]  <STRING> '=", b), std::string::npos) << out;
    EXPECT_NE(out.find("[5]  <STRING> 'fifth'", b), std::string::npos) << out;
    EXPECT_EQ(out.find("[4]", b), std::string::npos) << out;
}

}  // namespace
}  // namespace krv::testing
