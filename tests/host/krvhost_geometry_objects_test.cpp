// The geometry objects of the macro language through krvhost on a fresh
// sample project: the sample's geometry macro asks a line, an arc and a grid
// and draws a line and an arc as aids, the drawing answering the world copy
// of what it drew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class GeometryObjectsOnTheSample : public ErrorsOnTheSample {
protected:
    void SetUp() override {
        folder = project.run_in_folder("geometry");
        std::filesystem::copy_file(KRV_GEOMETRY_MACRO, std::filesystem::path(folder) / "geometry.mac");
    }
    std::string folder;
};

TEST_F(GeometryObjectsOnTheSample, TheMacroAsksAndDrawsAids) {
    // The answers hold "WRT /* " and so are read from the whole output, not
    // prompt by prompt.
    const HostRun run = run_on_design(project, "$M geometry.mac\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string expected =
         "<BOOLEAN> TRUE\n"
         "<POSITION> E 20000 N 0 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 20000\n"
         "   NORTH <REAL> 0\n"
         "<LINE> LINE  START E 6000 N 0 U 0 WRT /*  END E 10000 N 0 U 0 WRT /* - Unset\n"
         "   STARTPOSITION <POSITION> E 6000 N 0 U 0 WRT /*\n"
         "   ENDPOSITION <POSITION> E 10000 N 0 U 0 WRT /*\n"
         "<LINE> LINE  START E 5000 N 0 U 0 WRT /*  END E 10000 N 0 U 0 WRT /* - Unset\n"
         "   STARTPOSITION <POSITION> E 5000 N 0 U 0 WRT /*\n"
         "   ENDPOSITION <POSITION> E 10000 N 0 U 0 WRT /*\n"
         "<REAL> 355\n"
         "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 355  ENDANGLE 360  RADIUS 5000  SENSE TRUE'\n"
         "<POSITION> E 3000 S 500 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 3000\n"
         "   NORTH <REAL> -500\n"
         "<POSITION> E 1000 S 500 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 1000\n"
         "   NORTH <REAL> -500\n"
         "<POSITION> E 1500 S 250 U 0 WRT /* - Unset\n"
         "   ORIGIN <DBREF> =8193/0\n"
         "   UP <REAL> 0\n"
         "   EAST <REAL> 1500\n"
         "   NORTH <REAL> -250\n"
         "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 355  RADIUS 5000  SENSE TRUE'\n";
    EXPECT_NE(run.out.find("* $M geometry.mac\n" + expected + "* "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace krv::testing
