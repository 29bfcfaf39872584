// Reference dimensions from the sample's valve /ISO-V1 to the tank and to a
// beam: which pairs of references and types give which dimensions, their
// points, lines and sectors; detail plots: plot files collected once per
// run, a leading slash dropped when only the name without it exists.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The section's records: a fixed record as its kind and the words that
// matter to the dimension (point, line, sector), a text as kind=text.
std::string pipe_records() {
    std::string line;
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::size_t at = 0;
    while (at < words.size()) {
        const int32_t kind = words[at];
        // A negative kind marks a text record: the kind, a character count n, then n words holding
        // one character each. The walk therefore steps 2 + n words, so the kind -37 text
        // "ISO-TANK" takes 2 + 8 = 10 words. Reading it with the fixed length would put every
        // later record out of step.
        if (kind < 0) {
            const auto n = static_cast<std::size_t>(words[at + 1]);
            line += std::to_string(kind) + "=" + std::string(words.begin() + at + 2, words.begin() + at + 2 + n) + " ";
            at += 2 + n;
            continue;
        }
        line += std::to_string(kind) + "(";
        if (kind == 149) line += std::to_string(words[at + 4]);
        if (kind == 151) {
            line += std::to_string(words[at + 4]) + "," + std::to_string(words[at + 5]) + "," + std::to_string(words[at + 6]);
        }
        // Words 1 to 6 are the two ends of the dimensioned line and word 13 carries the sector. A
        // dimension to the tank leaves the line at zero and shows 500 in word 13; one to a skewed
        // beam fills the line and leaves word 13 at 0.
        if (kind == 153) {
            for (std::size_t w = 1; w <= 6; ++w) line += std::to_string(words[at + w]) + ",";
            line += std::to_string(words[at + 13]);
        }
        if (kind == 5072) line += std::to_string(words[at + 1]) + "," + std::to_string(words[at + 2]);
        line += ") ";
        at += kIsoRecordWords;
    }
    return line;
}

// In millimetres. Records hold hundredths, so an unchanged y of -18337.5 is printed as -1833750
// and an unchanged x of 1500 as 150000.
const std::array<float, 3> kValvePosition{1500.0F, -18337.5F, 1000.0F};

// The valve's dimensions with these references and types.
std::string dimensions_with(const std::vector<std::string_view>& references, const std::vector<int32_t>& types) {
    go_to_reference(sample_element("/ISO-V1"));
    std::vector<int32_t> words;
    for (std::string_view name : references) {
        const std::array<int32_t, 2> element = sample_element(name);
        // Two words per reference, laid end to end. The put below counts references, not words:
        // two references make four words and a count of 2.
        words.insert(words.end(), element.begin(), element.end());
    }
    // The valve is made current again after the name lookups, because both puts and REFDM work on
    // the current element.
    go_to_reference(sample_element("/ISO-V1"));
    DPUTFA(name_code("DMFA"), words, static_cast<int32_t>(references.size()));
    DPUTIA(name_code("DMTY"), types, static_cast<int32_t>(types.size()));
    // The error has to be read before it is cleared. A refused put then shows up in the output as
    // "put failed" with its number, and cannot pass for a case that draws nothing.
    const int32_t error = db_last_error();
    db_clear_error();
    // Emptied for each case, so that the returned string holds the records of this call alone. The
    // 7 passed to REFDM comes back as word 4 of the kind 149 record.
    reset_transfer_section(kPipeSection);
    REFDM(0, kValvePosition, 7);
    return error == 0 ? pipe_records() : "put failed " + std::to_string(error);
}

int dimension_checks() {
    ISSARE();
    DATINI();
    check_output_line("--- checks");
    // The sample's own dimension: east to the tank, whose axis is +Z.
    go_to_reference(sample_element("/ISO-V1"));
    reset_transfer_section(kPipeSection);
    REFDM(0, kValvePosition, 7);
    check_output_line(pipe_records());

    constexpr int32_t kEast = name_code("EAST");
    constexpr int32_t kNorth = name_code("NORT");
    constexpr int32_t kNone = name_code("NULL");
    constexpr int32_t kPlain = name_code("POS");
    // Two types naming the same tank combine into one dimension. EAST takes x from the tank and
    // NORT takes y, while z stays the valve's: (0, -20000, 1000) mm, printed as 0,-2000000,100000.
    check_output_line(dimensions_with({"/ISO-TANK", "/ISO-TANK"}, {kEast, kNorth}));
    // Repeating a type adds nothing: the result equals the sample's own single EAST dimension.
    check_output_line(dimensions_with({"/ISO-TANK", "/ISO-TANK"}, {kEast, kEast}));
    // The NULL entry contributes no coordinate, so x stays at the valve's 150000 and y alone moves
    // to the tank.
    check_output_line(dimensions_with({"/ISO-TANK", "/ISO-TANK"}, {kNone, kNorth}));
    // POS takes the whole position of the tank, z included, so the point becomes 0,-2000000,0
    // whatever NORT asked for.
    check_output_line(dimensions_with({"/ISO-TANK", "/ISO-TANK"}, {kNorth, kPlain}));
    // A lone NULL gives no record at all. The appended bar keeps the empty result visible as a
    // line of its own.
    check_output_line(dimensions_with({"/ISO-TANK"}, {kNone}) + "|");
    // A skewed beam gets a line of 200 mm centred on its start; a beam
    // along x dimensioned along x is refused.
    go_to_reference(sample_element("/BEAM1"));
    // The beam starts at (0, 0, 3000), so this end makes a 3-4-5 direction of (0.6, 0.8, 0). Half
    // of the 200 mm line is 10000 hundredths, which gives ends at -6000,-8000 and 6000,8000 about
    // the start.
    const std::array<float, 3> skewed{2400.0F, 3200.0F, 3000.0F};
    DPUTRA(name_code("POSE"), skewed, 3);
    db_clear_error();
    check_output_line(dimensions_with({"/BEAM1"}, {kPlain}));
    go_to_reference(sample_element("/BEAM3"));
    check_output_line(dimensions_with({"/BEAM3"}, {kNorth}) + "|");
    check_output_line("--- end");
    return 0;
}

class ReferenceDimensions : public ProjectCommands {};

TEST_F(ReferenceDimensions, PairsOfReferencesAndTypesGiveTheirDimensions) {
    const Outcome outcome = check_on_design(dimension_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Points in hundredths of a millimetre: the valve at (1500, -18337.5,
    // 1000), the tank at (0, -20000, 0) with its axis +Z (sector 5).
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "149(7) 151(0,-1833750,100000) 153(0,0,0,0,0,0,500) -37=ISO-TANK \n"
              "149(7) 151(0,-2000000,100000) 153(0,0,0,0,0,0,500) -37=ISO-TANK \n"
              "149(7) 151(0,-1833750,100000) 153(0,0,0,0,0,0,500) -37=ISO-TANK \n"
              "149(7) 151(150000,-2000000,100000) 153(0,0,0,0,0,0,500) -37=ISO-TANK \n"
              "149(7) 151(0,-2000000,0) 153(0,0,0,0,0,0,500) -37=ISO-TANK \n"
              "|\n"
              "149(7) 151(0,0,300000) 153(-6000,-8000,300000,6000,8000,300000,0) -37=BEAM1 \n"
              "(33:269) The reference dimension to =8193/86 runs along its own axis and is not drawn\n"
              "|\n"
              "--- end\n");
}

int plot_checks() {
    ISSARE();
    DATINI();
    const TempDir folder;
    // Declared after the temporary folder, so it is destroyed before it. While it lives, the bare
    // name "plotA" is found in that folder.
    const WorkingFolder inside(folder.path());
    write_whole_file(folder.path() / "plotA", "A");
    write_whole_file(folder.path() / "plotB", "B");
    IsoUserPosition table;
    table.words[1] = 1;
    table.words[2] = -5;
    store_user_positions({table});
    check_output_line("--- checks");
    // Gives one component a plot file name and returns the records DPLREC writes for it. The first
    // number in a 5072 record is the file's place in the list of collected names, counted from 1.
    const auto plot_of = [](std::string_view component, const std::string& name) {
        go_to_reference(sample_element(component));
        int32_t characters = 0;
        DPUTS(name_code("DPFN"), name, characters);
        db_clear_error();
        reset_transfer_section(kPipeSection);
        DPLREC();
        return pipe_records();
    };
    // No file /plotA exists but plotA does in the working folder, so the slash is dropped and the
    // file is collected as number 1. The second flange names the same file and gets 1 again
    // instead of a new entry.
    check_output_line(plot_of("/ISO-FL1", "/plotA"));
    check_output_line(plot_of("/ISO-FL2", "/plotA"));
    // A full path that exists as written keeps its leading slash, and being a new file it becomes
    // number 2.
    check_output_line(plot_of("/ISO-FL3", folder.file("plotB")));
    // Neither /nosuch nor nosuch exists: a message is printed, no record is written and the list
    // of names does not grow, as the listing below confirms.
    check_output_line(plot_of("/ISO-G1", "/nosuch") + "|");
    std::string names;
    const int32_t list = iso_shared().detailPlotNames;
    for (int32_t s = 1; s <= HQLNSA(list); ++s) {
        std::array<char, 200> text{};
        int32_t length = 0;
        HGETS1(list, s, text, length);
        // The temporary folder's path differs between runs, so it is replaced by a fixed word
        // before the comparison.
        names += std::string(text.data(), static_cast<std::size_t>(length)) == folder.file("plotB")
                     ? "<folder>/plotB "
                     : std::string(text.data(), static_cast<std::size_t>(length)) + " ";
    }
    check_output_line(names);
    check_output_line("--- end");
    return 0;
}

TEST_F(ReferenceDimensions, APlotFileIsCollectedOnceAndItsIndexReused) {
    const Outcome outcome = check_on_design(plot_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "5072(1,0) \n"
              "5072(1,0) \n"
              "5072(2,0) \n"
              "(33:151) The plot file /nosuch of =8193/207 does not exist\n"
              "|\n"
              "plotA <folder>/plotB \n"
              "--- end\n");
}

// The attributes the isometric texts and dimensions read answer queries on
// the sample's elements that carry them.
int query_checks() {
    check_output_line("--- checks");
    // A line with a name alone makes that element current, and the queries after it are answered
    // for it, so the order of this list matters. An attribute without a value must answer "unset"
    // and not fail.
    for (const char* line : {"/ISO-V1", "Q DMFA", "Q DMTY", "Q DPFN", "/ISO-P1/B1", "Q HDMF", "/C-GASK-100", "Q SKEY",
                             "Q DTXR", "Q MTXX", "Q MTXY", "/A1-GASK-100", "Q DETA"}) {
        type_command_line(line);
    }
    check_output_line("--- end");
    return 0;
}

TEST_F(ReferenceDimensions, TheNewAttributesAnswerQueries) {
    const Outcome outcome = check_on_design(query_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n/ISO-V1\nDMFA /ISO-TANK\nDMTY EAST\nDPFN unset\n/ISO-P1/B1\nHDMF unset\n/C-GASK-100\n"
              "SKEY GASK\nDTXR GASKET\nMTXX Flat ring gasket, 3 mm, DN100\nMTXY NAF\n/A1-GASK-100\nDETA /C-GASK-100\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
