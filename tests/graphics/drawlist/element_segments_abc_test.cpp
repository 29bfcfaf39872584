// Element segments on ABC in the segment library's forest: the fixed tree,
// the structure segment of an added element with its members' segments, the
// routines on missing names, the removal of one member and the debug line.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "draw_list_fixture.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

// Names that named_tree puts in place of segment numbers. A segment of an element not listed here
// keeps its numbers in the dump, and the expected text would then depend on the project's
// references.
constexpr std::array<const char*, 9> kMembers = {"/VESSEL", "/SHELL", "/BORE",     "/SADDLE1", "/SADDLE2",
                                                 "/N1",     "/PUMP",  "/P100/B1", "/P100/EL1"};

// The tree dump with each element's segment words replaced by its name and
// the matrices of the fixed segments (the identity) left out.
std::string named_tree() {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        for (const char* name : kMembers) {
            const std::array<int32_t, 2> ref = sample_element(name);
            for (const bool tube : {false, true}) {
                // A tube's segment has the element's reference with the first word negated. The
                // space at the end keeps 12 3 from matching the start of 12 34.
                const std::string words =
                    "segment " + std::to_string(tube ? -ref[0] : ref[0]) + " " + std::to_string(ref[1]) + " ";
                const std::size_t at = line.find(words);
                if (at != std::string::npos) {
                    line.replace(at, words.size(), std::string("segment ") + (tube ? "tube of " : "") + name + " ");
                }
            }
        }
        const std::size_t identity = line.find(" matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1");
        // Cuts the line from the matrix to its end. A matrix with a turn or an offset does not
        // contain this text and stays, as the one of /SADDLE1 with -1000 0 500 does.
        if (identity != std::string::npos) line.erase(identity);
        out += line + "\n";
    }
    return out;
}

// The steps run in one go and build on each other: later ones need the segments that the add of
// /SHELL built, so moving a step or leaving one out can change the text expected after it.
int segment_checks() {
    start_draw_list();
    check_output_line("--- checks");
    check_output_line(named_tree());
    std::string numbers = "temporary";
    // The number is used up by asking: three calls give -101, -102 and -103.
    for (int i = 0; i < 3; ++i) numbers += " " + std::to_string(css_next_segment_number());
    check_output_line(numbers);

    check_output_line("- an element added by its member");
    // The call names /SHELL, but the segments built are those of the whole /VESSEL with its five
    // members, and /VESSEL is what the add list holds.
    drawlist_add_element(sample_element("/SHELL"));
    // Kept as the text that later dumps are compared with; it holds until the first step that
    // changes a segment.
    const std::string added = named_tree();
    // Starts at segment 1 0, below which the added element hangs, as the segments before it were
    // printed in the first dump. The boxes follow from the matrices: /SADDLE1 sits at -1000 0 500
    // in /VESSEL, whose matrix turns local x into y and places it at 5000 2000 0, so its centre is
    // at 5000 1000 500, and a thickness of 120 gives 940 to 1060.
    check_output_line(added.substr(added.find("  segment 1 0")));
    // A second add, this time by the top element itself, must find the structure and build nothing
    // twice.
    drawlist_add_element(sample_element("/VESSEL"));
    check_output_line(named_tree() == added ? "added again: unchanged" : "added again: changed");

    check_output_line("- missing names change nothing");
    // Opens a known segment first, so that the query at the end can tell whether one of the calls
    // moved away from it.
    pelvane::GLGOTO({4, 0});
    const std::array<int32_t, 2> missing{99999, 1};
    SEGDEL(missing);
    SEGLOL(missing);
    SEGHIL(missing);
    SEGTRN(missing, 50);
    // Starts as true so that the false in the output must come from SEGOPN.
    bool found = true;
    SEGOPN(missing, found);
    pelvane::SegmentName open{};
    pelvane::GLGSEG(pelvane::kQueryOpen, open);
    check_output_line(std::string(named_tree() == added ? "unchanged" : "changed") + ", found " +
                      (found ? "true" : "false") + ", open " + std::to_string(open[0]) + " " +
                      std::to_string(open[1]));

    check_output_line("- colours, translucency and placement of existing segments");
    // Takes a fresh dump at each call and returns the name with what follows the word "attributes"
    // on that segment's line; 10 is the length of that word. The name must be one of kMembers and
    // its segment must exist, or the search finds nothing to cut from.
    const auto attributes = [](const char* name) {
        const std::string tree = named_tree();
        const std::size_t at = tree.find(std::string("segment ") + name + " ");
        const std::size_t from = tree.find("attributes", at);
        return std::string(name) + tree.substr(from + 10, tree.find('\n', from) - from - 10);
    };
    // Attribute 1 is the colour: SEGHIL gives 193, and SEGLOL takes the attribute off again,
    // leaving the 2=1 the segment was built with.
    SEGHIL(sample_element("/SHELL"));
    check_output_line("SEGHIL " + attributes("/SHELL"));
    SEGLOL(sample_element("/SHELL"));
    check_output_line("SEGLOL " + attributes("/SHELL"));
    SEGTRN(sample_element("/SADDLE2"), 50);
    check_output_line("SEGTRN " + attributes("/SADDLE2"));
    // The current element inside the coloured one goes back to its own colour.
    SEGHIL(sample_element("/N1"));
    go_to_reference(sample_element("/N1"));
    // At this point /N1 carries the highlight colour; without it, its missing attribute 1 in the
    // output would prove nothing about SEGCOL. The 194 of /VESSEL becomes 5.
    SEGCOL(sample_element("/VESSEL"), 5);
    check_output_line("SEGCOL " + attributes("/VESSEL") + ", " + attributes("/N1"));
    go_to_reference(sample_element("/SHELL"));
    // The element has not moved since it was built, so its placement has to equal the one in the
    // dump.
    SEGTRA(sample_element("/SHELL"));
    check_output_line("SEGTRA " + attributes("/SHELL"));

    check_output_line("- a rebuilt segment that was missing");
    const std::array<int32_t, 2> elbow = sample_element("/EL1");
    go_to_reference(elbow);
    pelvane::GLGOTO({4, 0});
    // SEGREP has to create what is not there and leave 4 0 open, the segment chosen just before.
    SEGREP(elbow);
    pelvane::GLGSEG(pelvane::kQueryOpen, open);
    check_output_line(std::string("/EL1 ") + (pelvane::GLXIST(elbow) == 1 ? "built" : "missing") + ", open " +
                      std::to_string(open[0]) + " " + std::to_string(open[1]));
    // Takes the elbow out again, so the steps that follow start without it.
    SEGDEL(elbow);

    check_output_line("- a member removed alone");
    // REMELE takes away the one member's segment. The add list holds /VESSEL, not its members, so
    // the count stays at 1.
    ADDREM(sample_element("/SADDLE1"), kDefaultDrawColour, 0, 0, REMELE);
    check_output_line(std::string("/SADDLE1 ") + (pelvane::GLXIST(sample_element("/SADDLE1")) == 1 ? "kept" : "gone") +
                      ", /VESSEL " + (pelvane::GLXIST(sample_element("/VESSEL")) == 1 ? "kept" : "gone") +
                      ", entries " + std::to_string(DRLLEN()));

    check_output_line("- a branch: its component with its tube piece");
    drawlist_add_element(sample_element("/P100/B1"));
    const std::string branch = named_tree();
    const std::size_t at = branch.find("    segment /P100/B1");
    // Prints the branch alone, up to the fixed segment after it. The tube runs from the nozzle's
    // end at 2200 for 647.6 to 2847.6, which is the elbow's centre at 3000 less 152.4. The stub at
    // the other side is 200 long, from 5152.4 to 5352.4.
    check_output_line(branch.substr(at, branch.find("  segment 28 0") - at));

    check_output_line("- the debug line");
    // MTRSFL returns the flag's earlier value, which is put back after one delete. Of the two
    // identical deletes the first prints its line and the second none, so the output holds it
    // once.
    const int32_t flag = MTRSFL(kSegmentGraphicsFlag, 8);
    SEGDEL(std::array<int32_t, 2>{17, 5});
    MTRSFL(kSegmentGraphicsFlag, flag);
    SEGDEL(std::array<int32_t, 2>{17, 5});
    check_output_line("--- end");
    return 0;
}

class ElementSegmentsOnAbc : public ProjectCommands {};

TEST_F(ElementSegmentsOnAbc, FixedTreeStructureSegmentsAndMissingNames) {
    const Outcome outcome = check_on_design(segment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The text is compared whole, so a change in the order of segments or primitives fails as well
    // as a changed number. In the structure, /SHELL has radius 500 and length 3000 about 5000 2000
    // 1500: 4500 to 5500, 500 to 3500 and 1000 to 2000. /BORE, with radius 400 and length 2800
    // about the same centre, stays inside that box: 4600 to 5400, 600 to 3400 and 1100 to 1900.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "segment 0 1000 kind 300 attributes -\n"
              "  segment 2 0 kind 300 attributes -\n"
              "    segment 20 0 kind 300 attributes -\n"
              "    segment 21 0 kind 301 attributes -\n"
              "    segment 22 0 kind 301 attributes -\n"
              "    segment 23 0 kind 301 attributes -\n"
              "    segment 24 0 kind 301 attributes -\n"
              "    segment 25 0 kind 301 attributes -\n"
              "    segment 26 0 kind 301 attributes -\n"
              "  segment 4 0 kind 301 attributes -\n"
              "  segment 1 0 kind 301 attributes -\n"
              "  segment 28 0 kind 301 attributes -\n"
              "  segment 29 0 kind 301 attributes -\n"
              "  segment 30 0 kind 301 attributes -\n"
              "  segment 31 0 kind 301 attributes -\n"
              "\n"
              "temporary -101 -102 -103\n"
              "- an element added by its member\n"
              "  segment 1 0 kind 301 attributes -\n"
              "    segment /VESSEL kind 300 attributes 1=194 matrix 0 1 0 0 -1 0 0 0 0 0 1 0 5000 2000 0 1\n"
              // Each member's primitive, then its fixed p-points as point markers.
              "      segment /SHELL kind 300 attributes 2=1 matrix 0 0 -1 0 0 1 0 0 1 0 0 0 0 0 1500 1\n"
              "        primitive 2 identifier 100 42 aux - data 500 3000 box 4500 500 1000 5500 3500 2000\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 2000 1500 5000 2000 1500\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 3500 1500 5000 3500 1500\n"
              "        primitive 10 identifier 3 0 aux - data 0 0 0 box 5000 500 1500 5000 500 1500\n"
              "      segment /BORE kind 300 attributes 2=3 matrix 0 0 -1 0 0 1 0 0 1 0 0 0 0 0 1500 1\n"
              "        primitive 52 identifier 100 42 aux - data 400 2800 box 4600 600 1100 5400 3400 1900\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 2000 1500 5000 2000 1500\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 3400 1500 5000 3400 1500\n"
              "        primitive 10 identifier 3 0 aux - data 0 0 0 box 5000 600 1500 5000 600 1500\n"
              "      segment /SADDLE1 kind 300 attributes 2=1 matrix 1 0 0 0 0 1 0 0 0 0 1 0 -1000 0 500 1\n"
              "        primitive 1 identifier 100 42 aux - data 120 800 1000 box 4600 940 0 5400 1060 1000\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 1000 500 5000 1000 500\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 1060 500 5000 1060 500\n"
              "        primitive 10 identifier 3 0 aux - data 0 0 0 box 4600 1000 500 4600 1000 500\n"
              "        primitive 10 identifier 4 0 aux - data 0 0 0 box 5000 1000 1000 5000 1000 1000\n"
              "        primitive 10 identifier 5 0 aux - data 0 0 0 box 5000 940 500 5000 940 500\n"
              "        primitive 10 identifier 6 0 aux - data 0 0 0 box 5400 1000 500 5400 1000 500\n"
              "        primitive 10 identifier 7 0 aux - data 0 0 0 box 5000 1000 0 5000 1000 0\n"
              "      segment /SADDLE2 kind 300 attributes 2=1 matrix 1 0 0 0 0 1 0 0 0 0 1 0 1000 0 500 1\n"
              "        primitive 1 identifier 100 42 aux - data 120 800 1000 box 4600 2940 0 5400 3060 1000\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 3000 500 5000 3000 500\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 3060 500 5000 3060 500\n"
              "        primitive 10 identifier 3 0 aux - data 0 0 0 box 4600 3000 500 4600 3000 500\n"
              "        primitive 10 identifier 4 0 aux - data 0 0 0 box 5000 3000 1000 5000 3000 1000\n"
              "        primitive 10 identifier 5 0 aux - data 0 0 0 box 5000 2940 500 5000 2940 500\n"
              "        primitive 10 identifier 6 0 aux - data 0 0 0 box 5400 3000 500 5400 3000 500\n"
              "        primitive 10 identifier 7 0 aux - data 0 0 0 box 5000 3000 0 5000 3000 0\n"
              // The nozzle's catalogue cylinder, its parameters found, and
              // its origin and its catalogue p-point at the cylinder's end.
              "      segment /N1 kind 300 attributes 2=1 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 2000 1\n"
              "        primitive 2 identifier 100 42 aux - data 57.15 200 box 4942.85 1942.85 2000 5057.15 2057.15 "
              "2200\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 2000 2000 5000 2000 2000\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 2000 2200 5000 2000 2200\n"
              "  segment 28 0 kind 301 attributes -\n"
              "  segment 29 0 kind 301 attributes -\n"
              "  segment 30 0 kind 301 attributes -\n"
              "  segment 31 0 kind 301 attributes -\n"
              "\n"
              "added again: unchanged\n"
              "- missing names change nothing\n"
              "unchanged, found false, open 4 0\n"
              "- colours, translucency and placement of existing segments\n"
              "SEGHIL /SHELL 1=193 2=1 matrix 0 0 -1 0 0 1 0 0 1 0 0 0 0 0 1500 1\n"
              "SEGLOL /SHELL 2=1 matrix 0 0 -1 0 0 1 0 0 1 0 0 0 0 0 1500 1\n"
              "SEGTRN /SADDLE2 2=1 3=50 matrix 1 0 0 0 0 1 0 0 0 0 1 0 1000 0 500 1\n"
              "SEGCOL /VESSEL 1=5 matrix 0 1 0 0 -1 0 0 0 0 0 1 0 5000 2000 0 1, /N1 2=1 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 2000 1\n"
              "SEGTRA /SHELL 2=1 matrix 0 0 -1 0 0 1 0 0 1 0 0 0 0 0 1500 1\n"
              "- a rebuilt segment that was missing\n"
              "/EL1 built, open 4 0\n"
              "- a member removed alone\n"
              "/SADDLE1 gone, /VESSEL kept, entries 1\n"
              "- a branch: its component with its tube piece\n"
              "    segment /P100/B1 kind 300 attributes 1=194\n"
              // The head arrow, the tube from the nozzle to the elbow, the
              // elbow with its p-points.
              "      primitive 7 identifier 100 0 aux - data 0 25 50 0 0 0 0 0 0 box 4975 1975 2175 5025 2025 2225\n"
              "      segment tube of /P100/B1 kind 300 attributes 2=1\n"
              "        primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 5057.15 2057.15 "
              "2847.6\n"
              "      segment /P100/EL1 kind 300 attributes 2=1 matrix 0 0 -1 0 1 0 0 0 0 -1 0 0 5000 2000 3000 1\n"
              // The bend about its centre line, its box the element box of the
              // geometry back end.
              "        primitive 4 identifier 100 42 aux - data 152.4 57.15 1.5708 0 box 4942.85 1942.85 2847.6 "
              "5152.4 2057.15 3057.15\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 2000 3000 5000 2000 3000\n"
              "        primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 2000 2847.6 5000 2000 2847.6\n"
              "        primitive 10 identifier 3 0 aux - data 0 0 0 box 5152.4 2000 3000 5152.4 2000 3000\n"
              // A component's piece runs from its leave point to the next arrive
              // point or the tail, the branch's from the head to the first
              // arrive point. No tail end (LTAI unset): a dashed stub of twice
              // the bore from the elbow's leave point.
              "      segment tube of /P100/EL1 kind 300 attributes 2=2 matrix 0 0 -1 0 1 0 0 0 0 -1 0 0 5000 2000 "
              "3000 1\n"
              "        primitive 11 identifier 100 0 aux - data -1.15059e-05 152.4 0 -2.66055e-05 352.4 0 box 5152.4 "
              "2000 3000 5352.4 2000 3000\n"
              "\n"
              "- the debug line\n"
              " Delete segment Refno 17 / 5 \n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
