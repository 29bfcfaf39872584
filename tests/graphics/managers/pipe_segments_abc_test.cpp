// Pipe segments on a fixture leg built in the sample's /P100: a new branch
// from (0 0 0) to (1000 0 0) as the leg and valves of /A1 placed beside it
// as the occupants. Table cases of the span test, the free tube pieces, the
// order of constraints and the snapping of a span, then random legs and
// occupants against a direct interval computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Constraint = MUVO_PipeBranchConstraintSegment;

// The fixture: the leg's branch, from its head to its tail, and valves
// whose arrive and leave points bound the pieces they occupy: three of
// /A1-VALV-100 (229 mm face to face) and four of other sizes.
struct SegmentFixture {
    DB_Element leg_branch;
    std::vector<DB_Element> valves;

    SegmentFixture() {
        DB_Element pipe = routing_named("/P100");
        leg_branch = pipe->create(2, NOUN_BRAN);
        for (const char* spec : {"/A1-VALV-100", "/A1-VALV-100", "/A1-VALV-100", "/A1-VALV-25", "/A1-VALV-50",
                                 "/A1-VALV-80", "/A1-VALV-150"}) {
            valves.push_back(leg_branch->create(static_cast<int>(valves.size()) + 1, NOUN_VALV));
            valves.back()->putAtt(*ATT_SPRE, routing_named(spec));
        }
        setLeg({0, 0, 0}, {1000, 0, 0});
    }

    void setLeg(const D3_Point& from, const D3_Point& to) {
        leg_branch->putAtt(*ATT_HPOS, from);
        leg_branch->putAtt(*ATT_TPOS, to);
    }

    std::unique_ptr<MUVO_PipeBranchSegment> leg() const {
        const MUVO_HposElement head(leg_branch);
        const MUVO_TposElement tail(leg_branch);
        return std::make_unique<MUVO_PipeBranchSegment>(&head, &tail, 0);
    }

    // Valve i at the point, as the route makes its constraints: from the
    // component to itself.
    Constraint* valve(int i, const D3_Point& position) {
        valves.at(static_cast<std::size_t>(i))->putAtt(*ATT_POS, position);
        const MUVO_PipeElement component(valves.at(static_cast<std::size_t>(i)));
        auto* made = new Constraint(&component, &component);
        made->setComponent(&component);
        return made;
    }
    Constraint* valve(int i, double x) { return valve(i, D3_Point(x, 0, 0)); }

    // A constraint between two valves.
    Constraint* between(int first, int second) {
        const MUVO_PipeElement from(valves.at(static_cast<std::size_t>(first)));
        const MUVO_PipeElement to(valves.at(static_cast<std::size_t>(second)));
        return new Constraint(&from, &to);
    }
};

D3_Point at(double x) { return {x, 0, 0}; }

std::string pieces_of(const MUVO_PipeBranchSegment& leg, double minimum) {
    std::vector<std::unique_ptr<MUVO_PipeSegment>> pieces;
    leg.getTubeSegments(pieces, minimum);
    std::string text = std::to_string(pieces.size()) + ":";
    for (const auto& piece : pieces) {
        text += " " + routing_text(piece->storedStart().x()) + "-" + routing_text(piece->storedEnd().x());
    }
    return text;
}

std::string table_checks(SegmentFixture& fixture) {
    std::string out;
    // A valve at 335.5 to 564.5.
    auto leg = fixture.leg();
    leg->addConstraint(fixture.valve(0, 450));
    struct Span {
        double q;
        double r;
    };
    const Span spans[] = {{100, 325}, {100, 335.1}, {575, 900},  {600, 1000.6}, {600, 1000.4},
                          {450, 450}, {325, 100},   {0, 1000.4}, {565.2, 565.2}};
    out += "spans";
    for (const Span& s : spans) out += " " + std::to_string(leg->satisfyConstraints(at(s.q), at(s.r)));
    out += "; points";
    for (const double p : {450.0, 300.0, 1000.6, 565.0, 565.2}) {
        out += " " + std::to_string(leg->satisfyConstraints(at(p)));
    }
    out += "\n";

    // Valves at 135.5 to 364.5 and 535.5 to 764.5: free pieces of 135.5,
    // 171 and 235.5 mm.
    auto two = fixture.leg();
    two->addConstraint(fixture.valve(1, 650));
    two->addConstraint(fixture.valve(0, 250));
    out += "pieces for 200 " + pieces_of(*two, 200) + ", for 150 " + pieces_of(*two, 150) + ", for 100 " +
           pieces_of(*two, 100) + ", empty leg for 5000 " + pieces_of(*fixture.leg(), 5000) + "\n";
    // A span 0.8 mm longer than the last piece snaps into it; 1.2 mm
    // longer, nothing takes it. Against the leg the span goes into the
    // middle piece, its downstream end first.
    D3_Point a;
    D3_Point b;
    const bool snapped = two->findAlternativePosition({1, 0, 0}, at(800), at(800), at(1036.3), a, b);
    D3_Point c;
    D3_Point d;
    const bool too_long = two->findAlternativePosition({1, 0, 0}, at(800), at(800), at(1036.7), c, d);
    D3_Point e;
    D3_Point f;
    const bool back = two->findAlternativePosition({-1, 0, 0}, at(500), at(500), at(328.5), e, f);
    out += "snapped " + std::to_string(snapped) + " " + routing_text(a.x()) + " " + routing_text(b.x()) +
           ", 1.2 mm too long " + std::to_string(too_long) + " " + routing_text(c.x()) + ", back " +
           std::to_string(back) + " " + routing_text(e.x()) + " " + routing_text(f.x()) + "\n";

    // A constraint given against the leg is turned round; one added twice is
    // listed once; equal distances keep the order of adding.
    auto order = fixture.leg();
    fixture.valve(2, 900);
    Constraint* reversed = fixture.between(2, 0);
    order->addConstraint(reversed);
    order->addConstraint(reversed);
    Constraint* same_start = fixture.between(0, 1);
    order->addConstraint(same_start);
    order->firstConstraint();
    const bool first_is_reversed = order->currentConstraint() == reversed;
    order->nextConstraint();
    const bool then_same = order->currentConstraint() == same_start;
    order->nextConstraint();
    out += "reversed runs " + routing_text(reversed->storedStart().x()) + "-" +
           routing_text(reversed->storedEnd().x()) + ", constraints " + std::to_string(order->constraintCount()) +
           " in order " + std::to_string(first_is_reversed) + std::to_string(then_same) + " done " +
           std::to_string(order->constraintsDone()) + "\n";
    const bool removed = order->removeConstraint(same_start);
    const bool again = order->removeConstraint(same_start);
    delete same_start;
    const bool by_ends = order->removeConstraint(reversed->startElement(), reversed->endElement());
    out += "removed " + std::to_string(removed) + std::to_string(again) + " by ends " + std::to_string(by_ends) +
           " left " + std::to_string(order->constraintCount()) + "\n";

    std::ostringstream dumped;
    two->dump(dumped);
    dumped << '\n';
    two->firstConstraint();
    two->currentConstraint()->dump(dumped);
    out += dumped.str();
    const MUVO_PipeSegment copy(*two);
    out += "copy " + routing_text(copy.storedLength()) + " contains the piece " +
           std::to_string(two->containsSegment(*two->currentConstraint(), 0.5)) + "\n";
    return out;
}

// Whether the two closed intervals come within the tolerance of each other.
double gap(double a0, double a1, double b0, double b1) {
    return std::max({0.0, std::min(b0, b1) - std::max(a0, a1), std::min(a0, a1) - std::max(b0, b1)});
}

// Legs along X either way and valves of four sizes beside them, off the
// leg's line by up to 30 mm, against spans on the leg.
std::string random_checks(SegmentFixture& fixture) {
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> tenths(-5000, 25000);
    std::uniform_real_distribution<double> offset(-30.0, 30.0);
    int cases = 0;
    int free = 0;
    int mismatches = 0;
    std::string first_mismatch;
    while (cases < 150) {
        const double x0 = tenths(random) / 10.0;
        const double x1 = tenths(random) / 10.0;
        if (std::abs(x1 - x0) < 300.0) continue;
        fixture.setLeg(at(x0), at(x1));
        auto leg = fixture.leg();
        std::vector<std::pair<double, double>> occupied;
        for (int i = 3; i < 7; ++i) {
            Constraint* c = fixture.valve(i, D3_Point(tenths(random) / 10.0, offset(random), offset(random)));
            occupied.emplace_back(c->storedEnd().x(), c->storedStart().x());
            leg->addConstraint(c);
        }
        const double tq = tenths(random) / 10.0;
        const double tr = tenths(random) / 10.0;
        if (std::abs(tq - tr) < 1.0) continue;
        const double low = std::min(x0, x1) - 0.5;
        const double high = std::max(x0, x1) + 0.5;
        bool expected = tq >= low && tq <= high && tr >= low && tr <= high;
        bool borderline = false;
        for (const double t : {tq, tr})
            borderline = borderline || std::abs(t - low) < 1e-3 || std::abs(t - high) < 1e-3;
        for (const auto& [t0, t1] : occupied) {
            const double g = gap(tq, tr, t0, t1);
            borderline = borderline || std::abs(g - 0.5) < 1e-3;
            expected = expected && g > 0.5;
        }
        if (borderline) continue;
        ++cases;
        const bool answer = leg->satisfyConstraints(at(tq), at(tr));
        if (answer) ++free;
        if (answer != expected) {
            ++mismatches;
            if (first_mismatch.empty()) first_mismatch = " first at span " + routing_text(tq) + "-" + routing_text(tr);
        }
    }
    fixture.setLeg({0, 0, 0}, {1000, 0, 0});
    // Some of either answer, so that the comparison means something.
    return "random spans " + std::to_string(cases) + " mismatches " + std::to_string(mismatches) + first_mismatch +
           " both answers " + std::to_string(free > 10 && free < cases - 10) + "\n";
}

// Legs of 16 constraints (valves off the line by up to 30 mm, some
// overlapping), along X either way and slanted, against spans on and near
// the leg, askew and across it, and ending at the constraints' ends and a
// tolerance from them: the span test looking only at the constraints a
// span can reach answers as the one that looks at each.
std::string indexed_checks(SegmentFixture& fixture) {
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> along(-200.0, 2200.0);
    std::uniform_real_distribution<double> offset(-30.0, 30.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const D3_Point ends[][2] = {{at(0), at(2000)}, {at(2000), at(0)}, {{0, 0, 0}, {1600, 1200, 0}}};
    int spans = 0;
    int free = 0;
    int differ = 0;
    for (const auto& end : ends) {
        fixture.setLeg(end[0], end[1]);
        auto leg = fixture.leg();
        const D3_Vector u = (end[1] - end[0]).unit();
        const D3_Vector side = D3_Vector(0, 0, 1).cross(u);
        std::vector<D3_Point> marks;
        for (int i = 0; i < 16; ++i) {
            const double t = along(random) * 0.9;
            Constraint* c = fixture.valve(3 + i % 4, end[0] + u * t + side * offset(random) +
                                                         D3_Vector(0, 0, offset(random)));
            marks.push_back(c->storedStart());
            marks.push_back(c->storedEnd());
            leg->addConstraint(c);
        }
        for (int i = 0; i < 3000; ++i) {
            D3_Point q = end[0] + u * along(random);
            if (i % 3 == 0) {
                // From a constraint's end, or a tolerance from it along the leg.
                q = marks[static_cast<std::size_t>(i / 3) % marks.size()] + u * ((i % 9 == 0 ? 0.0 : 0.5) +
                                                                                   (i % 2 == 0 ? 1e-9 : -1e-9));
            }
            D3_Vector way = u * (unit(random) < 0.5 ? 1.0 : -1.0);
            if (i % 5 == 1) way = (way + side * (unit(random) * 0.02)).unit();
            if (i % 11 == 2) way = side;
            if (i % 7 == 3) q = q + side * offset(random);
            const D3_Point r = q + way * (20.0 + 400.0 * unit(random));
            const bool indexed = leg->satisfyConstraints(q, r);
            MUVO_PipeBranchSegment::setIndexedSpanTests(false);
            const bool each = leg->satisfyConstraints(q, r);
            MUVO_PipeBranchSegment::setIndexedSpanTests(true);
            ++spans;
            if (each) ++free;
            if (indexed != each) ++differ;
        }
    }
    fixture.setLeg({0, 0, 0}, {1000, 0, 0});
    return "indexed spans " + std::to_string(spans) + " differing " + std::to_string(differ) + " both answers " +
           std::to_string(free > 100 && free < spans - 100) + "\n";
}

int pipe_segment_checks() {
    prepare_routing_checks();
    SegmentFixture fixture;
    check_output_line("--- checks");
    std::string out = table_checks(fixture);
    out += random_checks(fixture);
    out += indexed_checks(fixture);
    out.pop_back();
    check_output_line(out);
    return 0;
}

class PipeSegmentsOnAbc : public ProjectCommands {};

TEST_F(PipeSegmentsOnAbc, SpansPiecesAndSnapping) {
    const Outcome outcome = check_on_design(pipe_segment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "spans 1 0 1 0 1 0 1 0 1; points 0 1 0 0 1\n"
              "pieces for 200 1: 764.50-1000.00, for 150 2: 364.50-535.50 764.50-1000.00, for 100 3: 0.00-135.50 "
              "364.50-535.50 764.50-1000.00, empty leg for 5000 1: 0.00-1000.00\n"
              "snapped 1 764.50 1000.80, 1.2 mm too long 0 800.00, back 1 535.50 364.00\n"
              "reversed runs 364.50-785.50, constraints 2 in order 11 done 1\n"
              "removed 10 by ends 1 left 0\n"
              "MUVO_PipeBranchSegment \n"
              "HPOS of Branch BRAN 2 of PIPE /P100  D3_Point[0, 0, 0]\n"
              "TPOS of Branch BRAN 2 of PIPE /P100  D3_Point[1000, 0, 0]\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[364.5, 0, 0]\n"
              "Tail: D3_Point[135.5, 0, 0]\n"
              "copy 1000.00 contains the piece 1\n"
              "random spans 150 mismatches 0 both answers 1\n"
              "indexed spans 9000 differing 0 both answers 1\n");
}

}  // namespace
}  // namespace krv::testing
