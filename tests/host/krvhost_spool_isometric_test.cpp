// Spool isometrics end to end on the sample: a drawing spooled by command
// on /P2/B2, whose elbows are made in the shop, is detailed as a drawing
// and as one of its spools; the sample's own /P2-SD, whose pieces do not
// make one path, is reported and not drawn until the spooling commands
// have made its pieces again and generated its welds. The spooling commands
// do not name the branches of what they make: the run names them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

std::string transfer_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The transfer file's text lines end in CR LF.
    std::string whole = text.str();
    std::erase(whole, '\r');
    return whole;
}

const std::string kSpooledRun =
    "/P2-E3\nSHOP true\n/P2-E4\nSHOP true\n/P2-ISO\nNEW SPLDRG /P2-SDB\n"
    "NETSPOOL SPLDRG /P2-SDB ADD /P2-E3\nNETSPOOL ADD /P2-V2\nNETSPOOL ADD /P2-E4\n"
    "NETSPOOL BOTH UPDATE /P2-SDB\n";

std::string detail_options(std::string_view file) {
    return "ISODRAFT\n"
           "OPTION PLOTFILE /%MUVOWK%/sp\n"
           "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
           "OPTION MESSAGES ON\n"
           "OPTION TRANSFERFILE /%MUVOWK%/" + std::string(file) + "\n"
           "OPTION ITEMLIST ON\n";
}

bool has_line(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        l.erase(l.find_last_not_of(" \r") + 1);
        if (l == line) return true;
    }
    return false;
}

// The drawing is drawn whole, from its branch, with its header and the
// connection text at its start; its first spool alone (an unnamed piece,
// named by its reference) leaves the valve's field out and ends with a
// connection text. The sample's /P2-SD does not pass its check and is
// reported as not drawn.
TEST(SpoolIsometricsOnTheSample, ASpooledDrawingAndOneOfItsSpoolsAreDrawn) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work;
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work = value;
    }
    ASSERT_FALSE(work.empty());
    const HostRun run = run_on_design(project, kSpooledRun + detail_options("sd.txt") +
                                                   "DETAIL CHECK /P2-SDB\n"
                                                   "OPTION TRANSFERFILE /%MUVOWK%/s1.txt\n"
                                                   "DETAIL CHECK =8195/13\n"
                                                   "OPTION TRANSFERFILE /%MUVOWK%/s0.txt\n"
                                                   "DETAIL CHECK /P2-SD\n"
                                                   "EXIT\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string drawing = transfer_text(std::filesystem::path(work) / "sd.txt");
    const std::string piece = transfer_text(std::filesystem::path(work) / "s1.txt");
    if (std::getenv("KRV_SHOW")) std::cout << run.out << "\n----\n" << drawing << "\n----\n" << piece;

    EXPECT_TRUE(has_line(drawing, "   -6 P2-SDB")) << drawing;
    // The branch's head meets the tee of /P2/B1, which lies in no piece:
    // the text names its pipe.
    EXPECT_NE(drawing.find("  -14  "), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("\n  -30 P2\n", drawing.find("  -14  ")), std::string::npos) << drawing;
    EXPECT_TRUE(has_line(drawing, "  -22 P2-V2")) << drawing;

    EXPECT_TRUE(has_line(piece, "   -6 =8195/13")) << piece;
    EXPECT_FALSE(has_line(piece, "  -22 P2-V2")) << piece;
    EXPECT_EQ(count_of(piece, "\n  -30 P2\n"), 2U) << piece;

    EXPECT_TRUE(has(run.out, "(33:258) ")) << run.out;
    EXPECT_TRUE(has(run.out, "(33:160) Pipe =8195/2 is not drawn")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(work) / "s0.txt"));
}

// The sample's own /P2-SD spooled by command: its hand-made pieces do not
// match what the spooling makes of their items, so the commands replace
// them (the shop elbow /P2-E1 a spool of its own, the rest of /P2 a field)
// and generate its welds. The new spool takes the old spool's name once the
// drawing is finished.
std::string sample_drawing_spooled() {
    std::string commands =
        "NETSPOOL UPDATE /P2-SD\nNETSPOOL BOTH UPDATE /P2-SD\nNETSPOOL FINISH /P2-SD\n"
        "/P2-SD\nSPOOL 1\nNAME /P2-SP1\n";
    // The spooling makes twelve welds; part numbering stops short of this
    // drawing (it has no spool maximum), so they are numbered in their order.
    for (int k = 1; k <= 12; ++k) {
        commands += "/P2-SD\nWLDGRP 1\nIWELD " + std::to_string(k) + "\nIMPNUM " + std::to_string(k) + "\n";
    }
    return commands;
}

TEST(SpoolIsometricsOnTheSample, TheSampleDrawingSpooledByCommandIsDrawnWithItsWelds) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work;
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work = value;
    }
    ASSERT_FALSE(work.empty());
    const HostRun run = run_on_design(project, sample_drawing_spooled() + detail_options("sd.txt") +
                                                   "WELDS NUMBERS ON\nWELDS NUMBERS RAISED\n"
                                                   "OPTION CONTINUATION BOTH\n"
                                                   "DETAIL CHECK /P2-SD\n"
                                                   "OPTION TRANSFERFILE /%MUVOWK%/s1.txt\n"
                                                   "DETAIL CHECK /P2-SP1\n"
                                                   "EXIT\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string drawing = transfer_text(std::filesystem::path(work) / "sd.txt");
    const std::string spool = transfer_text(std::filesystem::path(work) / "s1.txt");
    if (std::getenv("KRV_SHOW")) std::cout << run.out << run.err << "\n----\n" << drawing << "\n----\n" << spool;

    // Every weld met has its number: no weld stops a pipe.
    EXPECT_FALSE(has(run.out, "(33:618)")) << run.out;
    EXPECT_FALSE(has(run.out, "(33:619)")) << run.out;
    EXPECT_FALSE(has(run.out, "(33:160)")) << run.out;

    // The drawing: its header, the valve of its field, and the site welds
    // of the drawing written as spool welds with their numbers.
    EXPECT_TRUE(has_line(drawing, "   -6 P2-SD")) << drawing;
    EXPECT_TRUE(has_line(drawing, "  -22 P2-V1")) << drawing;
    EXPECT_NE(drawing.find(",WS  ,"), std::string::npos) << drawing;

    // The shop spool alone: the elbow and its tube, ended by the shop weld
    // of its leave tube and the text naming the field beyond; the tee and
    // the valve are left out.
    EXPECT_TRUE(has_line(spool, "   -6 P2-SP1")) << spool;
    EXPECT_NE(spool.find("  -39 8193/32\n"), std::string::npos) << spool;
    EXPECT_EQ(spool.find("  -39 8193/33\n"), std::string::npos) << spool;
    EXPECT_FALSE(has_line(spool, "  -22 P2-V1")) << spool;
    const std::size_t weld = spool.find(",WW  ,");
    ASSERT_NE(weld, std::string::npos) << spool;
    EXPECT_EQ(spool.find("\n  -30 ", weld), spool.find('\n', weld)) << spool;
    EXPECT_NE(spool.find("  -30 =8195/13 $PIP"), std::string::npos) << spool;
}

}  // namespace
}  // namespace krv::testing
