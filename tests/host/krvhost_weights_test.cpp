// Weights, surface areas and centres of gravity of the sample's piping,
// asked for through their pseudo attributes in krvhost on ABC.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// /P2/B1 holds two elbows of 1.2 kg, a tee of 2.0, two flanges of 3.1, two
// gaskets of 0.1 and a valve of 12.0 (22.8 kg) and 3,396 mm of tube of
// 0.00544 kg/mm between its head, its components and its tail (18.47 kg).
TEST(BranchWeightsOnTheSample, ComponentsTubesBranchesAndPipesAddUp) {
    SampleProject project;
    const HostRun run = run_on_design(project,
                                      "/V1\nQ BRWEIG\nQ BRIWEI\nQ BRWWEI\nQ BREARE\n"
                                      "/P2/B1\nQ BRWEIG\nQ BRCOG\n/P2/B2\nQ BRWEIG\n/P2\nQ BRWEIG\n"
                                      "/PDC/B1\nQ BRWEIG\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string& out = run.out;
    // The valve alone: 178 mm between its faces, a 50 mm bore, and the
    // water of /P1 (1000 kg/m3) in it: pi / 4 x 50^2 x 178 x 1e-6 kg.
    EXPECT_TRUE(has(out, "* Q BRWEIG\nBRWEIG 12\n* Q BRIWEI\nBRIWEI 12\n* Q BRWWEI\nBRWWEI 12.35\n")) << out;
    // Its outside surface: pi x 50 x 178.
    EXPECT_TRUE(has(out, "* Q BREARE\nBREARE 27960\n")) << out;
    EXPECT_TRUE(has(out, "/P2/B1\n* Q BRWEIG\nBRWEIG 41.273\n* Q BRCOG\nBRCOG E 958mm N 2000mm U 869mm\n")) << out;
    // A pipe weighs what its branches weigh.
    EXPECT_TRUE(has(out, "/P2/B2\n* Q BRWEIG\nBRWEIG 23.949\n")) << out;
    EXPECT_TRUE(has(out, "/P2\n* Q BRWEIG\nBRWEIG 65.222\n")) << out;
    // An empty branch weighs its head tube: 50 mm.
    EXPECT_TRUE(has(out, "/PDC/B1\n* Q BRWEIG\nBRWEIG 0.272\n")) << out;
}

// What cannot be weighed says why, as the weighing found it: a branch whose
// head tube has no specification, equipment, and a fluid the pipe does not
// name; a zone that holds no piping weighs nothing and has no centre.
TEST(BranchWeightsOnTheSample, WhatCannotBeWeighedSaysWhy) {
    SampleProject project;
    const HostRun run = run_on_design(project, "/B1\nQ BRWEIG\n/EQUIP\nQ BRWEIG\n/P2-V1\nQ BRWWEI\nQ BRWEIG\n"
                                               "/ZONEA\nQ BRWEIG\nQ BRCOG\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string& out = run.out;
    EXPECT_TRUE(has(out, "/B1\n* Q BRWEIG\n(2,244)   BRWEIG of =8193/22 is not set\n")) << out;
    EXPECT_TRUE(has(out, "/EQUIP\n* Q BRWEIG\n(2,563)   The element is not of a type that can be used here")) << out;
    EXPECT_TRUE(has(out, "/P2-V1\n* Q BRWWEI\n(2,244)   BRWWEI of =8193/36 is not set\n")) << out;
    EXPECT_TRUE(has(out, "Q BRWWEI\n* Q BRWEIG\nBRWEIG 12\n")) << out;
    EXPECT_TRUE(has(out, "/ZONEA\n* Q BRWEIG\nBRWEIG 0\n* Q BRCOG\nBRCOG unset\n")) << out;
}

}  // namespace
}  // namespace krv::testing
