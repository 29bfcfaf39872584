// Element model building on the sample project ABC in the draw list's
// segment forest: a branch's head arrow at both arrow sizes with its tube
// piece, the shell drawn as one faceted body while holes are cut, the
// insulation setting restored after the second pass (a piping
// component's first pass in its translucent companion), a top element's
// segments removed, and the modelling library's message lines and log.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/model_export.h"
#include "support/recording_export_driver.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "language/macro/macro_errors.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "runtime/trace/module_debug_switches.h"
#include "system/process/log_file.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

// The dump lines that follow the segment line of the name, up to the next
// segment line: its primitives.
std::string primitives_of(const Name& name) {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::string out;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        const bool segment = line.find("segment ") != std::string::npos;
        if (segment) inside = line.find(head) != std::string::npos;
        if (inside && !segment) out += line.substr(line.find_first_not_of(' ')) + "\n";
    }
    return out;
}

// Each primitive of the segment: its kind and the words of its line after it.
template <typename Visit>
void each_primitive(const Name& name, Visit visit) {
    std::istringstream lines(primitives_of(name));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        std::string kind;
        words >> word >> kind;
        visit(kind, words);
    }
}

// The primitive's kind and, for a cone, its data and box.
std::string kinds_of(const Name& name) {
    std::string out;
    each_primitive(name, [&](const std::string& kind, std::istringstream&) { out += (out.empty() ? "" : " ") + kind; });
    return out.empty() ? "none" : out;
}

void branch_arrows() {
    const Name branch = sample_element("/P100/B1");
    const Name tube{-branch[0], branch[1]};
    for (const bool large : {false, true}) {
        int32_t& word = representation_settings().words[0];
        word = large ? (word | kRepEndSymbols) : (word & ~kRepEndSymbols);
        drawlist_add_element(branch);
        const std::string prims = primitives_of(branch);
        check_output_line(std::string(large ? "large" : "small") + ": " + prims.substr(0, prims.find('\n')));
        check_output_line(std::string("tube piece ") + (pelvane::GLXIST(tube) == 1 ? "made" : "missing"));
        REMALL();
        check_output_line(std::string("after removal ") + (pelvane::GLXIST(branch) == 1 ? "kept" : "gone"));
    }
    representation_settings().words[0] &= ~kRepEndSymbols;
}

void holes_and_insulation() {
    const Name shell = sample_element("/SHELL");
    representation_settings().words[0] |= kRepHolesCut;
    // ABC's shell is a plain combination with a negative member, no
    // subtraction of its own: it is faceted when the forcing switch asks.
    module_debug_switches().forcing = true;
    drawlist_add_element(sample_element("/VESSEL"));
    check_output_line("forced: /SHELL " + kinds_of(shell));
    module_debug_switches().forcing = false;
    REMALL();
    representation_settings().words[0] &= ~kRepHolesCut;

    // Insulation at the 60 per cent band: built twice, the setting kept.
    int32_t& word = representation_settings().words[0];
    const int32_t before = word | kRepInsulation | (translucency_band_bit(60, kRepFirstInsulationBand));
    word = before;
    drawlist_add_element(sample_element("/VESSEL"));
    check_output_line(std::string("insulation word ") + (word == before ? "restored" : "changed") + ", band " +
                      std::to_string(band_translucency(word, kRepFirstInsulationBand)));
    REMALL();
    // A piping component: the first pass into its companion segment, the
    // second into its own.
    const Name elbow = sample_element("/P100/EL1");
    drawlist_add_element(elbow);
    check_output_line(std::string("elbow word ") + (word == before ? "restored" : "changed"));
    const Name companion{elbow[0], -elbow[1]};
    check_output_line("elbow companion " + segment_line_of(companion) + "\n" + primitives_of(companion) +
                      "elbow own\n" + primitives_of(elbow));
    REMALL();
    word &= ~(kRepInsulation | translucency_band_bit(60, kRepFirstInsulationBand));
    Name reference{};
    GTGMRF(reference);
    check_output_line("model reference after " + std::to_string(reference[0]) + " " + std::to_string(reference[1]));
}

void modeller_messages(const std::string& log_path) {
    log_record().log_state = -1;
    int32_t severity = 1;
    int32_t code = 7;
    const Name shell = sample_element("/SHELL");
    PTGMRF(shell);
    EROVX4(severity, "GM", 2, code, "Facet fault here", 11);
    PTGMRF(Name{});
    for (int i = 0; i < 11; ++i) EROVX4(severity, "GM", 2, code, "Plain", 5);
    std::ifstream log(log_path);
    int lines = 0;
    int notices = 0;
    std::string first;
    for (std::string line; std::getline(log, line);) {
        if (lines++ == 0) first = line.substr(line.find("Facet"));
        if (line.find("[Subsequent OVX messages not recorded]") != std::string::npos) ++notices;
    }
    check_output_line("log " + std::to_string(lines) + " lines, " + std::to_string(notices) + " notice, first " +
                      first);
    const std::string reference = "=" + std::to_string(shell[0]) + "/" + std::to_string(shell[1]);
    check_output_line(first.find("(" + reference + " /SHELL)") != std::string::npos ? "log names /SHELL"
                                                                                      : "log names nothing");
}

// A type of the structure list is built inside its tube-piece segment and
// removed with it; an element gone from the database loses both segments.
void structure_and_removal() {
    const Name elbow = sample_element("/P100/EL1");
    const Name elbow_tube{-elbow[0], elbow[1]};
    TOPCRE(elbow, 5, 0, false);
    const std::string tree = pelvane::pelvane_dump_tree();
    const std::string outer = "segment " + std::to_string(elbow_tube[0]) + " " + std::to_string(elbow_tube[1]) + " ";
    const std::string inner = "segment " + std::to_string(elbow[0]) + " " + std::to_string(elbow[1]) + " ";
    const std::size_t at = tree.find(outer);
    const bool nested = at != std::string::npos && tree.find(inner, at) != std::string::npos &&
                        tree.find(inner) > at;
    check_output_line(std::string("elbow ") + (nested ? "inside its tube piece" : "not nested"));
    TOPDEL(elbow);
    check_output_line(std::string("elbow removed: ") + (pelvane::GLXIST(elbow_tube) == 1 ? "tube kept" : "tube gone") +
                      ", " + (pelvane::GLXIST(elbow) == 1 ? "own kept" : "own gone"));

    const Name shell = sample_element("/SHELL");
    const Name gone{shell[0], shell[1] + 99999};
    const Name gone_tube{-gone[0], gone[1]};
    pelvane::GLGOTO({1, 0});
    SEGNEW(gone);
    pelvane::GLGOTO({1, 0});
    SEGNEW(gone_tube);
    TOPDEL(gone);
    check_output_line(std::string("unknown element: ") +
                      (pelvane::GLXIST(gone) == 1 || pelvane::GLXIST(gone_tube) == 1 ? "segments kept" : "both gone"));
}

// The model export brackets each element: counted open and closed, and the
// primitives sent with the pending count when the export counts them.
void export_brackets() {
    ModelExportRecord& record = model_export();
    ExportDriverCalls& driver = export_driver_calls();
    // The element counter opens groups only while the export writes.
    export_settings().exporting = true;
    const auto run = [&](std::string_view name) {
        driver.counter_calls.clear();
        driver.driver_counts.clear();
        MODCMP(sample_element(name), 0, 0);
        std::string out;
        for (const int32_t call : driver.counter_calls) out += " " + std::to_string(call);
        out += " |";
        for (const int32_t count : driver.driver_counts) out += " " + std::to_string(count);
        return out;
    };
    check_output_line("export /SADDLE1" + run("/SADDLE1"));
    record.counts_primitives = true;
    record.pending_count = 4;
    // The bore's negative belongs to another element and is left out.
    const std::string counted = run("/SHELL");
    check_output_line("counted /SHELL" + counted + ", pending " + std::to_string(record.pending_count));
    // The branch's aligned head tube is one primitive; a driver that
    // refuses the count is named.
    driver.driver_counts.clear();
    BLDIMP(sample_element("/P100/B1"));
    driver.refuse_counts = true;
    BLDIMP(sample_element("/P100/B1"));
    driver.refuse_counts = false;
    // Written out as the command entry does after each line.
    zek_report_pending_error();
    std::string told;
    for (const int32_t count : driver.driver_counts) told += " " + std::to_string(count);
    check_output_line("tube piece counted" + told);
    record.counts_primitives = false;
    export_settings().exporting = false;
    expdriAttach(nullptr);
}

std::string& log_path() {
    static std::string path;
    return path;
}

int model_checks() {
    start_draw_list();
    check_output_line("--- checks");
    branch_arrows();
    holes_and_insulation();
    export_brackets();
    structure_and_removal();
    modeller_messages(log_path());
    check_output_line("--- end");
    return 0;
}

// Of each extrusion outline (kind 16) of the segment, the heights of each
// point's bottom and top, to the millimetre.
std::string outline_heights(const Name& name) {
    std::string out;
    each_primitive(name, [&](const std::string& kind, std::istringstream& words) {
        if (kind != "16") return;
        for (std::string word; words >> word && word != "data";) {
        }
        // Twelve reals a point: bottom (x, y, z), top (x, y, z), two normals.
        std::vector<double> data;
        for (double value = 0; words >> value;) data.push_back(value);
        const auto mm = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
        out += out.empty() ? "" : ",";
        for (std::size_t at = 0; at + 12 <= data.size(); at += 12) out += " " + mm(data[at + 2]) + ".." + mm(data[at + 5]);
    });
    return out;
}

// Generic sections with holes not cut, as at start-up, and cut: the knee's
// two mitred runs and the rail's arc along the section path, then the knee
// faceted.
int generic_section_checks() {
    start_draw_list();
    check_output_line("--- checks");
    const Name knee = sample_element("/KNEE");
    const Name rail = sample_element("/RAIL");
    for (const bool holes : {false, true}) {
        int32_t& word = representation_settings().words[0];
        word = holes ? (word | kRepHolesCut) : (word & ~kRepHolesCut);
        drawlist_add_element(sample_element("/PORTAL"));
        drawlist_add_element(sample_element("/FRAME"));
        check_output_line(std::string(holes ? "holes cut" : "holes not cut") + ": /KNEE " + kinds_of(knee) +
                          ", /RAIL " + kinds_of(rail));
        // The outlines' heights along the knee's two runs: from its square
        // ends up to or down from the mitre between them.
        if (!holes) check_output_line("outline heights" + outline_heights(knee));
        REMALL();
        word &= ~kRepHolesCut;
    }
    return 0;
}

class ElementModelOnAbc : public ProjectCommands {};

TEST_F(ElementModelOnAbc, GenericSectionsAlongTheSectionPathUnlessHolesAreCut) {
    const Outcome outcome = check_on_design(generic_section_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Each run's extrusion and the piece out to its mitre, with
              // the p-lines of both runs; the rail's arc.
              "holes not cut: /KNEE 16 16 16 16 19 19 19 19 19 19 19 19 19 19, /RAIL 20\n"
              "outline heights 0..1100 0..1000 0..1000 0..1100, 0..100 0..0 0..0 0..100,"
              " -100..1000 0..1000 0..1000 -100..1000, 0..100 100..100 100..100 0..100\n"
              "holes cut: /KNEE 18 19 19 19 19 19 19 19 19 19 19, /RAIL 20\n")
        << outcome.err;
}

TEST_F(ElementModelOnAbc, ArrowsHolesInsulationAndMessages) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("krv_model_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + std::to_string(std::rand()));
    std::filesystem::create_directories(dir);
    log_path() = (dir / "krv.log").string();
    ::setenv("MUVOLOG", log_path().c_str(), 1);
    const Outcome outcome = check_on_design(model_checks);
    ::unsetenv("MUVOLOG");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    EXPECT_NE(out.find("small: primitive 7 identifier 100 0 aux - data 0 25 50 "), std::string::npos) << out;
    EXPECT_NE(out.find("large: primitive 7 identifier 100 0 aux - data 0 100 200 "), std::string::npos) << out;
    EXPECT_NE(out.find("tube piece made\nafter removal gone\n"), std::string::npos) << out;
    // The faceted shell, then its three fixed p-points as point markers.
    EXPECT_NE(out.find("forced: /SHELL 18 10 10 10\n"), std::string::npos) << out;
    EXPECT_NE(out.find("insulation word restored, band 75\n"), std::string::npos) << out;
    EXPECT_NE(out.find("model reference after 0 0\n"), std::string::npos) << out;
    // ABC's elbow has no insulation specification: both passes give the
    // same bend, the first into the companion at the band's translucency.
    const std::string bend = "data 152.4 57.15 1.5708 0 box 4942.85 1942.85 2847.6 5152.4 2057.15 3057.15\n";
    EXPECT_NE(out.find("elbow word restored\nelbow companion kind 300 attributes 3=75\n"
                       "primitive 4 identifier 100 44 aux - " + bend + "elbow own\n"
                       "primitive 4 identifier 100 42 aux - " + bend + "primitive 10 identifier 1 0 "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("elbow inside its tube piece\nelbow removed: tube gone, own gone\nunknown element: both gone\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("export /SADDLE1 1 2 |\n"), std::string::npos) << out;
    EXPECT_NE(out.find("counted /SHELL 1 2 | 4 1, pending 0\n"
                       "(75,189)  The export driver did not take the count of primitives\n"
                       "tube piece counted 1 1\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Facet fault ( =" ), std::string::npos) << out;
    EXPECT_NE(out.find("log 11 lines, 1 notice, first Facet fault (="), std::string::npos) << out;
    EXPECT_NE(out.find("log names /SHELL"), std::string::npos) << out;
}

}  // namespace
}  // namespace krv::testing
