// Implied tubes of the sample pipe /P2 typed into krvhost: the tube after
// /P2-E1 is 385.7 mm long and level, the flanges, gaskets and valve butt onto
// each other with no tube between them; the branch totals of /P2/B1; the
// elements connected at p-points.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

using ImpliedTubesOnTheSample = ExchangeOnTheSample;

TEST_F(ImpliedTubesOnTheSample, TubesAreReachedWhereTheGeometryHasThem) {
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"Q TEXIST", "TEXIST true\n"},
        {"Q CLLE", "CLLE 3956mm\n"},
        {"Q TUCL", "TUCL 3396mm\n"},
        {"Q TEXIST OF /P2-FL1", "TEXIST false\n"},
        // No tube after the flange: refused as shorter than the tolerance,
        // with nothing moved.
        {"/P2-FL1", "/P2-FL1\n"},
        {"ILEAVE TUBE", "(2,121)   The implied tube is shorter than the tolerance 1\n"
                        " In line 10 of Command/Form Input\nILEAVE TUBE\n"},
        {"Q NAME", "NAME /P2-FL1\n"},
        {"/P2-E1", "/P2-E1\n"},
        {"ILEAVE TUBE", "ileave tube of /P2-E1\n"},
        {"Q ITLE", "ITLE 386mm\n"},
        {"Q GRDE", "GRDE 0\n"},
        {"Q MTLE", "MTLE 386mm\n"},
        // Only length, qualified length and slope are the tube's own
        // values: its surface and weight are not the slope.
        {"Q ITAREA", "(2,222)   Attribute ITAREA is not valid for an implied tube\n"
                     " In line 17 of Command/Form Input\nQ ITAREA\n"},
        {"Q ITWGT", "(2,222)   Attribute ITWGT is not valid for an implied tube\n"
                    " In line 18 of Command/Form Input\nQ ITWGT\n"},
        // Fabricated with the elbow it leaves, which the sample makes in the shop.
        {"Q TUSHOP", "TUSHOP TRUE\n"},
    });
}

TEST_F(ImpliedTubesOnTheSample, TheNextTubeIsWhereTheGeometryHasOne) {
    expect_answers({
        // The flange, gaskets and valve after /P2-T1's tube butt onto each
        // other: from the valve the next tube is the one after /P2-FL2.
        {"/P2-V1", "/P2-V1\n"},
        {"NEXT TUBI", "ileave tube of /P2-FL2\n"},
        {"Q ITLE", "ITLE 875mm\n"},
    });
}

TEST_F(ImpliedTubesOnTheSample, ConnectedElementsPrintWithThePpointTheyMeet) {
    expect_answers({
        // The tee's branch p-point meets the head tube of /P2/B2.
        {"Q PCREF 3 OF /P2-T1", "PCREF P1 of ILeave tube of /P2/B2\n"},
        {"/P2-V1", "/P2-V1\n"},
        {"Q PCREF 1", "PCREF P2 of /P2-G1\n"},
        {"/P2-T1", "/P2-T1\n"},
        {"Q PCREF 4", "(2,256)   The element has no connection at p-point 4\n"
                      " In line 8 of Command/Form Input\nQ PCREF 4\n"},
    });
}

// With the valve made a fabricated tube its centre line counts with the
// tubes of the branch, and with all its components as before.
TEST(FabricatedTubeOnTheSample, ItsCentreLineCountsAsTube) {
    const SampleProject project(SampleProject::password(), {{"VALV /P2-V1 ", "FTUB /P2-V1 "}});
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/P2/B1", "/P2/B1\n"},
        {"Q TUCL", "TUCL 3574mm\n"},
        {"Q CLLE", "CLLE 3956mm\n"},
        {"Q TULIKE OF /P2-V1", "TULIKE true\n"},
        {"Q TULIKE OF /P2-FL1", "TULIKE false\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
