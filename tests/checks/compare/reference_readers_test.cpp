// The schematic reference database's readers on a copy of ABC whose
// schematic gains user attributes (attribute records) on /V10 and /L1: the
// label-value lists of items, links, connections and pipelines, the name
// maps applied to them, the user attribute lists, and the sheets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/reference_readers.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "project_commands_fixture.h"
#include "support/packed_user_attributes.h"
#include "system/memory/index_records.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "map_entries.h"

namespace krv::testing {
namespace reference_readers_checks {

// Reads schematic elements through the RFGT routines into lists of alternating labels and values,
// and prints those lists for one comparison with an expected text. The same readers run first
// without a name map and then with one, so the two outputs show what the map changes. After them
// come the raw attribute lists, the sheet search and the PIDT pseudo attribute. Several of these
// calls work on the current element, so the code moves there first, and later checks confirm that
// a search leaves it where it was.
void say(const std::string& line) { check_output_line(line); }

using Reader = void (*)(std::span<const int32_t, 2>, int32_t, int32_t, int32_t&);

std::string pairs_of(int32_t list) {
    std::string text;
    // Labels stand at odd positions and values at even ones. The condition asks for a complete
    // pair: with four strings k takes 1 and 3, and a fifth string without a partner would be left
    // out. An emptied value still prints, as in "BORE=".
    for (int32_t k = 1; k + 1 <= HQLNSA(list); k += 2) {
        std::array<char, 120> a{};
        std::array<char, 120> b{};
        int32_t na = 0;
        int32_t nb = 0;
        HGETS1(list, k, a, na);
        HGETS1(list, k + 1, b, nb);
        text += (text.empty() ? "" : " ") + std::string(a.data(), static_cast<std::size_t>(na)) + "=" +
                std::string(b.data(), static_cast<std::size_t>(nb));
    }
    return text;
}

// The reader's pairs of the element, appended to a list that already holds
// the given pairs.
std::string read(Reader reader, const ElementRef& element, int32_t mapping, std::vector<std::string> before = {}) {
    // Each reading gets a list of its own, filled first with the strings given in advance, because
    // the reader appends and also maps what it finds there. A mapping of 0 means no name map. The
    // text is put together before the list is deleted.
    int32_t list = 0;
    HCRTEL(CMSPAR(), 0, 0, list);
    for (const std::string& s : before) HADDS1(list, 0, s, static_cast<int32_t>(s.size()));
    go_to_reference(element);
    int32_t status = -1;
    reader(element, mapping, list, status);
    const std::string text = std::to_string(status) + ": " + pairs_of(list);
    HDLTEL(list);
    return text;
}

// Moves the current element to the member and leaves it there; a caller that depends on the
// current element has to move again.
ElementRef owner_of(std::string_view member) {
    go_to_reference(sample_element(member));
    return current_owner();
}

// A counted text in the 122 words RFGTRT expects: the length, the character codes, then zeros.
// "100" becomes 3, 49, 48, 48. The text must fit the 121 words after the length, as the loop does
// not check it.
std::vector<int32_t> sheet_text(std::string_view text) {
    std::vector<int32_t> words(122, 0);
    words[0] = static_cast<int32_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) words[i + 1] = text[i];
    return words;
}

int reader_checks() {
    say("--- checks");
    const ElementRef tee = owner_of("/T1-C1");
    say("item " + read(RFGTIT, tee, 0));
    say("with attributes " + read(RFGTIT, sample_element("/V10"), 0));
    say("link " + read(RFGTLK, sample_element("/L0"), 0));
    say("link with attributes " + read(RFGTLK, sample_element("/L1"), 0));
    say("connection " + read(RFGTCN, sample_element("/R1-C2"), 0));
    // The model has a /P1 too: the schematic's is the items' line.
    go_to_reference(sample_element("/V10"));
    ElementRef line{};
    // Takes the line from the current element, so the move to /V10 has to come first.
    read_reference(name_code("ITLINE"), line);
    say("pipeline " + read(RFGTPL, line, 0));

    // Name maps: SPEC renamed without an edit, SIZE's value emptied, LKSPE's
    // edited, and two records of one key, of which the later in table order
    // decides; pairs already in the list are mapped too.
    int32_t table = 0;
    int32_t status = -1;
    DXCREA(10, kMapTextWords + 1, kMapTextWords + 2, table, status);
    // TYPE is entered twice, and both entries are accepted with status 0, so a repeated key is no
    // error. The result below reads KIND, the later of the two in table order, and not GENRE,
    // which is written last here.
    say("maps " + std::to_string(entered_map(table, "SPEC", "SPECIFICATION", "")) + " " +
          std::to_string(entered_map(table, "SIZE", "BORE", "*d")) + " " + std::to_string(entered_map(table, "TYPE", "KIND", "")) +
          " " + std::to_string(entered_map(table, "TYPE", "GENRE", "")) + " " +
          std::to_string(entered_map(table, "LKSPE", "LINESPEC", "z\"/\"d")));
    // The SPEC given in advance and the one read from /V10 are both renamed, keeping /B2 and /A1.
    // The edit "*d" deletes the whole value of SIZE, which leaves "BORE=".
    say("mapped " + read(RFGTIT, sample_element("/V10"), table, {"SPEC", "/B2"}));
    // The edit on LKSPE removes the slash, turning /A1 into A1. The user attribute SIZE=DN50 is
    // caught by the SIZE record, while LKSIZ stays as it is: a label must match as a whole.
    say("mapped link " + read(RFGTLK, sample_element("/L1"), table));
    std::string order;
    // There is no count to stop at; the first record number that DXGREC rejects ends the loop. Key
    // and data are decoded into separate buffers, so that one does not overwrite the other.
    for (int32_t r = 1;; ++r) {
        MapText key{};
        MapName data{};
        DXGREC(table, r, key, data, status);
        if (status != 0) break;
        std::array<char, 480> a{};
        std::array<char, 480> b{};
        if (map_text(key, a) == "TYPE") order += " " + std::string(map_text(data, b));
    }
    say("TYPE records in table order:" + order);

    // One pair through the table, and a label no record names.
    std::array<char, 120> label{};
    std::array<char, 120> value{};
    int32_t nl = 0;
    int32_t nv = 0;
    // Without a matching record the pair passes through with status 0. The blanks after COLOUR are
    // not part of the length returned, so the output reads "COLOUR=red".
    RFEDIT(table, "COLOUR  ", "red", label, nl, value, nv, status);
    say("unmapped " + std::to_string(status) + " " + std::string(label.data(), static_cast<std::size_t>(nl)) + "=" +
          std::string(value.data(), static_cast<std::size_t>(nv)));

    // The user attribute lists themselves.
    // A connection's kind has no members at all.
    for (const char* name : {"/V10", "/L0", "/R1-C2"}) {
        go_to_reference(sample_element(name));
        int32_t list = 0;
        // The list belongs to the current element. Counting and freeing report into a separate
        // variable, so the status printed is that of GHRGAL. /V10 has three attributes here but
        // gave only two pairs above: the nameless one is in the list and left out by the reader.
        GHRGAL(list, status);
        int32_t count = -1;
        int32_t ignored = 0;
        ALNATT(list, name_code("CMPATT"), count, ignored);
        say(std::string("attribute list of ") + name + " " + std::to_string(status) + ", " +
              std::to_string(count) + " comparison attributes");
        ALFREE(list, ignored);
    }

    // Sheets: found by their three texts, or not at all, the current
    // element kept; the picture font of a sheet without one.
    MGINIT(CMSPAR(), status);
    go_to_reference(sample_element("/V10"));
    std::array<int32_t, 2> sheet{-1, -1};
    const std::vector<int32_t> a = sheet_text("100");
    const std::vector<int32_t> b = sheet_text("A");
    const std::vector<int32_t> c = sheet_text("1");
    const std::vector<int32_t> d = sheet_text("2");
    RFGTRT(std::span<const int32_t, 122>(a.data(), 122), std::span<const int32_t, 122>(b.data(), 122),
           std::span<const int32_t, 122>(c.data(), 122), sheet);
    say(std::string("sheet 100 A 1 ") + (ElementRef{sheet[0], sheet[1]} == sample_element("/SHEET-1") ? "/SHEET-1" : "other"));
    // The variable still holds /SHEET-1 from the first search, so the null printed next shows that
    // a search without a match resets it.
    RFGTRT(std::span<const int32_t, 122>(a.data(), 122), std::span<const int32_t, 122>(b.data(), 122),
           std::span<const int32_t, 122>(d.data(), 122), sheet);
    say(std::string("sheet 100 A 2 ") + (ElementRef{sheet[0], sheet[1]} == ElementRef{} ? "null" : "found") +
          ", current " + (current_reference() == sample_element("/V10") ? "/V10" : "moved"));
    std::array<char, 120> font{};
    // Both numbers start at -1, so the zeros in the output show that RFGTPC writes them even when
    // it answers status 1 for a sheet without a font.
    int32_t font_length = -1;
    int32_t number = -1;
    RFGTPC(sample_element("/SHEET-1"), font, font_length, number, status);
    say("picture font " + std::to_string(status) + " " + std::to_string(font_length) + " " + std::to_string(number) +
          ", current " + (current_reference() == sample_element("/V10") ? "/V10" : "moved"));

    // Through the comparator family's pseudo attribute, in the ordinary
    // module where the comparison never started.
    CMPPPG();
    // Each entry pairs an element with a label, once as text for the output and once as a name
    // code for the call. The answers must agree with the readers above: 100 for the connection's
    // CSIZE, /A1 and Unset for the item's SPEC and OWNER.
    for (const auto& [element, key, code] : {std::tuple{sample_element("/R1-C2"), "CSIZE", name_code("CSIZE")},
                                             std::tuple{tee, "SPEC", name_code("SPEC")},
                                             std::tuple{tee, "OWNER", name_code("OWNER")}}) {
        std::array<int32_t, 1000> text{};
        int32_t length = 0;
        go_to_reference(element);
        // The type passed is that of the current element, so the move to the element must come
        // directly before. The text comes back as one character code per word, with its length
        // beside it.
        GATTXT(element, current_element_type(), name_code("PIDT"), code, text, length, status);
        std::string value;
        for (int32_t i = 0; i < length; ++i) value += static_cast<char>(text[static_cast<std::size_t>(i)]);
        say(std::string("PIDT ") + key + " " + std::to_string(status) + " " + value);
    }
    say("--- end");
    return 0;
}

class ReferenceReaders : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc004.txt", [](const std::string& text) {
                                std::string edited = text;
                                // Inserts the records below the first line containing the given
                                // text, so they become the element's first members. The blank at
                                // the end of "SCITEM /V10 " keeps longer names from matching. The
                                // line has to exist: without it npos + 1 wraps to 0 and the
                                // records would land at the front of the text.
                                const auto after = [&edited](std::string_view line, const std::string& added) {
                                    const std::size_t at = edited.find(line);
                                    const std::size_t end = edited.find('\n', at);
                                    edited.insert(end + 1, added);
                                };
                                // Two records: the list runs past the first 20 words.
                                after("SCITEM /V10 ",
                                      attribute_record_lines(packed_user_attributes({{"SPREF", "A1-FLAN-50"},
                                                                                     {"PRES", "10"},
                                                                                     {"", "no name"}}),
                                                             "            "));
                                // The link gets a SIZE beside its own LKSIZ, which gives the SIZE
                                // map something to act on in a link as well.
                                after("SCLINK /L1 ", attribute_record_lines(
                                                         packed_user_attributes({{"SIZE", "DN50"}}), "            "));
                                return edited;
                            }}});
    }
};

TEST_F(ReferenceReaders, ElementsAreReadIntoLabelledValuesAndMapped) {
    const Outcome outcome = check_on_design(reader_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "item 0: NAME=/T1 OWNER=Unset TYPE=TEE SPEC=/A1 SIZE=50 REVISION=A\n"
              // The user attributes follow; the one without a name is left out.
              "with attributes 0: NAME=/V10 OWNER=Unset TYPE=VALV SPEC=/A1 SIZE=50 REVISION=A SPREF=A1-FLAN-50 "
              "PRES=10\n"
              "link 0: NAME=/L0 LKLN=/P1 LKIN=Unset LKOUT=/T1-C1 LKSPE=/A1 LKSIZ=50\n"
              "link with attributes 0: NAME=/L1 LKLN=/P1 LKIN=/T1-C2 LKOUT=/V10-C1 LKSPE=/A1 LKSIZ=50 SIZE=DN50\n"
              // Its owner is the item; empty texts read Unset.
              "connection 0: NAME=/R1-C2 CNAME=P1 OWNER=/R1 CLKID=0 CNODE=Unset CFLOW=OUT CSPEC=Unset CSIZE=100 "
              "CPAID=/SHEET-1 CLINK=/L3\n"
              "pipeline 0: NAME=/P1 LNSPC=/A1\n"
              "maps 0 0 0 0 0\n"
              "mapped 0: SPECIFICATION=/B2 NAME=/V10 OWNER=Unset KIND=VALV SPECIFICATION=/A1 BORE= REVISION=A "
              "SPREF=A1-FLAN-50 PRES=10\n"
              "mapped link 0: NAME=/L1 LKLN=/P1 LKIN=/T1-C2 LKOUT=/V10-C1 LINESPEC=A1 LKSIZ=50 BORE=\n"
              "TYPE records in table order: GENRE KIND\n"
              "unmapped 0 COLOUR=red\n"
              "attribute list of /V10 0, 3 comparison attributes\n"
              "attribute list of /L0 0, 0 comparison attributes\n"
              "attribute list of /R1-C2 0, 0 comparison attributes\n"
              "sheet 100 A 1 /SHEET-1\n"
              "sheet 100 A 2 null, current /V10\n"
              "picture font 1 0 0, current /V10\n"
              "PIDT CSIZE 0 100\n"
              "PIDT SPEC 0 /A1\n"
              "PIDT OWNER 0 Unset\n"
              "--- end\n") << outcome.err;
}

}  // namespace reference_readers_checks
}  // namespace krv::testing
