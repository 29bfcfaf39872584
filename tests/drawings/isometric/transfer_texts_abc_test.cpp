// The text writers of the transfer records: attribute values as the drawing
// shows them, read from the sample's components, with the dimension point
// before an element's first text; names, references and the highlight
// marker; the numbering values of the header.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "model/modelling/structures/structure_reads.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

TEST(TransferTextHelpers, BoresInInchesAndFractionsAndAppendedTexts) {
    struct Bore {
        int32_t sixteenths;
        const char* text;
    };
    // Whole inches and the rest are split by a point, and the fraction is reduced: 40 is 2 * 16 +
    // 8, and 8/16 gives 1/2, so "2.1/2"; 100 is 6 * 16 + 4, so "6.1/4". Without whole inches the
    // fraction stands alone, and zero gives an empty text.
    for (const Bore& b : {Bore{40, "2.1/2"}, Bore{8, "1/2"}, Bore{48, "3"}, Bore{3, "3/16"}, Bore{0, ""},
                          Bore{100, "6.1/4"}}) {
        EXPECT_EQ(inch_fraction_text(b.sixteenths), b.text) << b.sixteenths;
    }
    struct Append {
        std::string buffer;
        const char* text;
        int32_t separator;
        const char* result;
    };
    // Separator 1 puts " $" between the texts, -1 a new line, 2 a blank and 0 nothing; 47 is the
    // code of '/' and puts that character. When either text is empty no separator is written.
    for (const Append& a : {Append{"", "B", 1, "B"}, Append{"A", "", 1, "A"}, Append{"A", "B", 1, "A $B"},
                            Append{"A", "B", -1, "A\nB"}, Append{"A", "B", 2, "A B"}, Append{"A", "B", 0, "AB"},
                            Append{"A", "B", 47, "A/B"}}) {
        std::string buffer = a.buffer;
        APPREC(buffer, a.text, a.separator);
        EXPECT_EQ(buffer, a.result) << a.buffer << "+" << a.text << " " << a.separator;
    }
}

// Runs inside the program through check_on_design and reports by printing, since the test compares
// the printed lines. All the writers put their records into the same pipe section, emptied first,
// and the loop near the end prints its texts in the order written. A call added or moved here
// therefore shifts the expected output.
int attribute_value_checks() {
    ISSARE();
    DATINI();
    reset_transfer_section(kPipeSection);
    check_output_line("--- checks");
    IsoOptions& options = ISOOPT();
    options.trueWord.assign("Y");
    options.falseWord.assign("NO");
    const std::array<int32_t, 2> valve = sample_element("/P3-V1");
    const std::array<int32_t, 2> elbow = sample_element("/P2-E1");
    const int32_t valve_type = name_code("VALV");
    const std::array<float, 3> at{1.0F, 2.0F, 3.0F};
    bool dimension = false;
    int32_t length = 0;
    go_to_reference(valve);
    // Each call is given a record kind of its own, -37, -70 and so on, by which its text is found
    // in the printed list. The text before the value, such as "AT ", becomes part of the record.
    ATTOUT(valve, valve_type, name_code("ORI"), 0, 9, -37, 0, "", &dimension, at, 1, length);
    ATTOUT(valve, valve_type, name_code("POS"), 0, 8, -70, 0, "AT ", &dimension, at, 1, length);
    ATTOUT(elbow, name_code("ELBO"), name_code("SHOP"), 0, 3, -71, 5, "", &dimension, at, 1, length);
    // Too long for its maximum: cut, with the message.
    ATTOUT(elbow, name_code("ELBO"), name_code("ANGL"), 0, 2, -72, 3, "ANGLE ", &dimension, at, 1, length);
    // A value that cannot be read writes nothing.
    ATTOUT(elbow, name_code("ELBO"), name_code("NOSUCH"), 0, 1, -73, 0, "X", &dimension, at, 1, length);
    check_output_line("unread length " + std::to_string(length));
    // A named element is written without its leading slash. The reference 12/345 is written as
    // "=12/345" when the last argument is false and leaves no record when it is true.
    DNAME(-23, elbow, kPipeSection, true);
    DNAME(-23, std::array<int32_t, 2>{12, 345}, kPipeSection, false);
    DNAME(-23, std::array<int32_t, 2>{12, 345}, kPipeSection, true);  // nothing
    SYSREC(elbow);
    HIGREC();
    // The link point at the elbow's position, its text naming it; joint
    // letters run on, an end without a joint number has no label.
    options.IOPT[74] = 1;
    options.jointNumbering = -1;
    go_to_reference(elbow);
    // The size before the call marks where HYPDET's records start. HQIXIR is called again
    // afterwards so that the span covers the words just added.
    const std::size_t before = HQIXIR(ISOSEC(kPipeSection)).size();
    HYPDET(false);
    const std::span<const int32_t> link = HQIXIR(ISOSEC(kPipeSection)).subspan(before);
    check_output_line("link " + std::to_string(link[0]) + " " + std::to_string(link[1]) + " " +
                      std::to_string(link[2]) + " " + std::to_string(link[3]) + " " + std::to_string(link[4]));
    // The three calls leave two -74 records, A and B.
    JNTREC(at, -1);
    JNTREC(at, 1);
    JNTREC(at, -2);
    // The pipe's name at its end; a drawing reference that cannot be read
    // falls back to it, and an element under no pipe has none.
    go_to_reference(elbow);
    const std::array<int32_t, 2> none{};
    // The two calls for the elbow both leave P2. The one for /PUMPA, made after it becomes the
    // current element, leaves an empty -30 text and a message.
    CNTREC(1, none, none);
    CNTREC(2, none, none);
    go_to_reference(sample_element("/PUMPA"));
    CNTREC(1, none, none);
    const auto members = structures::members_of(sample_element("/P2/B1"));
    // The check for an empty list comes first because back() must not be called on one.
    check_output_line("members " + std::to_string(members.size()) + " last " +
                      std::string(members.empty() || members.back() != sample_element("/P2-E2") ? "wrong" : "/P2-E2"));
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::size_t dimension_points = 0;
    // A word of zero or more starts a record of fixed length; a negative one starts a text record
    // of kind, length and one word for each character. The step must match the record exactly, or
    // the next word read as a kind would be the middle of a record.
    for (std::size_t at_word = 0; at_word < words.size();) {
        if (words[at_word] >= 0) {
            if (words[at_word] == 149) ++dimension_points;
            at_word += kIsoRecordWords;
        } else {
            at_word += 2 + static_cast<std::size_t>(words[at_word + 1]);
        }
    }
    check_output_line("dimension points " + std::to_string(dimension_points));
    for (const auto& [kind, text] : section_texts(kPipeSection)) {
        // Parts of two texts are masked. The -39 text is replaced whole, and the -73 text loses
        // what stands between its third character and its first blank, so "##=12/345 'P2-E1'"
        // would print as "##= 'P2-E1'".
        check_output_line(std::to_string(kind) + "=[" + (kind == -39 ? std::string("a/b") : kind == -73 ? text.substr(0, 3) + text.substr(text.find(' ')) : text) + "]");
    }
    // Called after the section has been printed, as the last step before the end mark.
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class TransferTexts : public ProjectCommands {};

TEST_F(TransferTexts, AttributeValuesAreShownAsTheDrawingReadsThem) {
    const Outcome outcome = check_on_design(attribute_value_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The messages stand before the texts because they are printed while the writers run, whereas
    // the texts are listed from the section at the end.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(33:534) The text ANGLE 90.00 is longer than 3 characters: it is cut\n"
              "unread length 1\n"
              "link 149 0 200000 100000 1\n"
              "(33:523) No pipe of ELBO /P2-E1 gives its DRRF\n"
              "(33:523) No pipe of EQUI /PUMPA gives its DRRF\n"
              "members 8 last /P2-E2\n"
              "dimension points 4\n"
              "-37=[Y IS N AND Z IS U]\n"
              "-70=[AT E 500 N 4000 EL + 0]\n"
              "-71=[  Y]\n"
              "-72=[ANG]\n"
              "-23=[P2-E1]\n"
              "-23=[=12/345]\n"
              "-39=[a/b]\n"
              "-253=[]\n"
              "-73=[##= 'P2-E1']\n"
              "-74=[A]\n"
              "-74=[B]\n"
              "-30=[P2]\n"
              "-30=[P2]\n"
              "-30=[]\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
