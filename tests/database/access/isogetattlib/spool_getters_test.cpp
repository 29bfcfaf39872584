// The spool, weld and item getters and the isometric family on ABC's
// spooling database, whose spool /P2-SP1 lists /P2-E1 and /P2-T1 with their
// implied tubes and /P2-FL1; run in a child on the sample project that prints
// one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Runs the spool, weld and item getters one after another on the sample project and compares all
// the printed lines with one expected text. The helpers turn references, type codes and counts
// into readable words. The run also changes the database as it goes: it clears a shop flag, adds a
// table row and makes a spool, a weld and an item element, so later lines depend on earlier ones.
// Getters and writes that take no element work on the current one, which has to be set before
// them.
constexpr int32_t kTube = name_code("TUBI");

// The names of references, "-" for one that names nothing known here.
std::string names_of(const std::vector<int32_t>& words, std::size_t stride) {
    const std::vector<std::pair<std::string, ElementRef>> known{
        {"/P2-E1", sample_element("/P2-E1")}, {"/P2-T1", sample_element("/P2-T1")}, {"/P2-FL1", sample_element("/P2-FL1")}, {"/P2-FL2", sample_element("/P2-FL2")},
        {"/P2-SP1", sample_element("/P2-SP1")}, {"/P2-FW1", sample_element("/P2-FW1")}};
    std::string text;
    // Steps one row at a time and needs both words of a reference, so a lone last word is dropped.
    for (std::size_t at = 0; at + 1 < words.size(); at += stride) {
        std::string name = "-";
        for (const auto& [n, r] : known) {
            // An element and its implied tube share one reference, so both print the same name;
            // only the type word after it tells them apart.
            if (r[0] == words[at] && r[1] == words[at + 1]) name = n;
        }
        text += (text.empty() ? "" : " ") + name;
        // Stops at the end of the words as well as of the row. With 7 words and a stride of 4 the
        // second row has only three, and prints as "/P2-E1 TUBI" without a piece number.
        for (std::size_t i = 2; i < stride && at + i < words.size(); ++i) {
            const int32_t w = words[at + i];
            text += " " + (w == kTube ? std::string("TUBI") : w == name_code("ELBO") ? std::string("ELBO")
                                                          : w == name_code("TEE")    ? std::string("TEE")
                                                          : w == name_code("FLAN")   ? std::string("FLAN")
                                                                                     : std::to_string(w));
        }
    }
    return text;
}

std::string spool_rows(std::string_view name, std::size_t rows) {
    // A reference takes two words and a flag one, so the two arrays differ in length for the same
    // number of rows.
    std::vector<int32_t> references(2 * rows);
    std::vector<int32_t> flags(rows);
    int32_t count = -1;
    int32_t status = -1;
    SPLGET(sample_element(name), references, flags, count, status);
    // Cuts the room down to the rows answered, so unused zero pairs are not printed as "-". max
    // covers a count still at -1.
    references.resize(2 * static_cast<std::size_t>(std::max(count, 0)));
    std::string text = "status " + std::to_string(status) + " count " + std::to_string(count) + " [" +
                       names_of(references, 2) + "] flags";
    for (int32_t i = 0; i < count; ++i) text += " " + std::to_string(flags[static_cast<std::size_t>(i)]);
    return text;
}

// words_a_count: the words each counted value takes.
template <typename Get>
std::string answer(Get get, std::size_t room, std::size_t stride, int32_t words_a_count = 1) {
    std::vector<int32_t> words(room);
    int32_t count = -1;
    int32_t status = -1;
    get(std::span<int32_t>(words), count, status);
    // Some getters count words and some count references. GATSPT's count of 20 means 20 words,
    // GATSFR's count of 1 means 2, hence the factor.
    words.resize(static_cast<std::size_t>(std::max(count, 0) * words_a_count));
    return "status " + std::to_string(status) + " count " + std::to_string(count) + " [" + names_of(words, stride) +
           "]";
}

// Room, stride and words a count are all 2: there is space for exactly one spool reference.
std::string spool_of(std::string_view name, int32_t type) {
    return answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATSFR(sample_element(name), type, v, c, s); }, 2, 2,
                  2);
}

std::string piece_of(std::string_view name, int32_t type) {
    // Stays at -1 when the getter finds no piece, as for the valve, whose line reads "count 0
    // piece -1".
    std::array<int32_t, 1> value{-1};
    int32_t count = -1;
    int32_t status = -1;
    GATPTN(sample_element(name), type, value, count, status);
    return "status " + std::to_string(status) + " count " + std::to_string(count) + " piece " +
           std::to_string(value[0]);
}

// The type chooses between the element and its implied tube: pass kTube to ask for the tube of the
// same reference.
std::string spool_name(std::string_view name, int32_t type = name_code("ELBO")) {
    std::array<int32_t, 20> text{};
    int32_t length = -1;
    int32_t status = -1;
    GATSPN(sample_element(name), type, text, length, status);
    std::string s;
    for (int32_t i = 0; i < length; ++i) s += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return "status " + std::to_string(status) + " [" + s + "]";
}

// The spool rows as (reference, type) triples in a memory area, from the
// getter or through the family's identified-element row.
std::string shop_of(std::string_view name, int32_t type) {
    int32_t status = -1;
    // The flag and the status are separate answers: false with status 0 means not shop-made, not a
    // failed read.
    const bool shop = GTSHOP(sample_element(name), type, status);
    return std::string(shop ? "true" : "false") + " status " + std::to_string(status);
}

// Reads the same list in two ways, directly through GATSTB or through the family's SPLIDS, so that
// the two printed lines can be compared.
std::string spool_entries(std::string_view name, int32_t type, bool through_family = false) {
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    // GATSTB is given a type but no element and so reads the current one.
    go_to_reference(sample_element(name));
    int32_t count = -1;
    int32_t status = -1;
    if (through_family) {
        GATIDR(sample_element(name), type, name_code("SPLIDS"), 0, list, count, status);
    } else {
        GATSTB(type, list, count, status);
    }
    // The count is in entries of three words, a reference and a type, so 5 entries take 15 words.
    std::vector<int32_t> words(3 * static_cast<std::size_t>(std::max(count, 0)));
    // An empty answer skips the read, as there are no words to copy. The words are copied out
    // before the area that holds the list is deleted.
    if (!words.empty()) HGETIA(list, 1, words, static_cast<int32_t>(words.size()));
    HDLTAR(area);
    return "status " + std::to_string(status) + " count " + std::to_string(count) + " [" + names_of(words, 3) + "]";
}

std::string family_integers(std::string_view name, int32_t type, std::string_view attribute, int32_t last,
                            std::size_t stride) {
    // last is both the size of the room and the end of the range asked for, so the getter is never
    // asked for more than fits.
    std::vector<int32_t> words(static_cast<std::size_t>(last));
    int32_t count = -1;
    int32_t status = -1;
    GATINT(sample_element(name), type, pack_name(attribute), 1, last, 0, words, count, status);
    words.resize(static_cast<std::size_t>(std::max(count, 0)));
    return "status " + std::to_string(status) + " count " + std::to_string(count) + " [" + names_of(words, stride) +
           "]";
}

int spool_checks() {
    // A tube's shop flag is a modelling row.
    KRVPPG();
    ISOPPG();
    check_output_line("--- checks");
    check_output_line("spool " + spool_rows("/P2-SP1", 500));
    check_output_line("field " + spool_rows("/P2-FW1", 500));
    // The spool has five rows: with room for two, the first two are kept and the status is 154.
    check_output_line("two rows' room " + spool_rows("/P2-SP1", 2));
    // An element of the wrong type and a name that finds nothing have different statuses, 9 here
    // and 7 on the next line.
    check_output_line("drawing " + spool_rows("/P2-SD", 500));
    check_output_line("nothing " + spool_rows("/NOSUCH", 500));

    const int32_t spool = name_code("SPOOL");
    go_to_reference(sample_element("/P2-SP1"));
    check_output_line("quadruples " + answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATSPT(spool, v, c, s); },
                                    100, 4));
    // Made current again before each read, so that no read relies on where the one before left the
    // current element.
    go_to_reference(sample_element("/P2-SP1"));
    // Six words hold one quadruple and half of the next. Only whole quadruples are answered, so
    // the count is 4 with status 154.
    check_output_line("room for one and a half " +
             answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATSPT(spool, v, c, s); }, 6, 4));
    check_output_line("entries " + spool_entries("/P2-SP1", spool));
    check_output_line("entries of a drawing " + spool_entries("/P2-SD", name_code("SPLDRG")));
    check_output_line("family entries " + spool_entries("/P2-SP1", spool, true));
    // The current element is still the spool; the type that is passed in is what gets refused with
    // 201.
    check_output_line("not a spool " + answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) {
                 GATSPT(name_code("SPLDRG"), v, c, s);
             }, 100, 4));

    check_output_line("elbow's spool " + spool_of("/P2-E1", name_code("ELBO")));
    check_output_line("its tube's spool " + spool_of("/P2-E1", kTube));
    // The flange is listed without a tube, so the answer is empty with status 0. The branch below
    // is refused with 201 instead.
    check_output_line("flange's tube " + spool_of("/P2-FL1", kTube));
    check_output_line("valve " + spool_of("/P2-V1", name_code("VALV")));
    check_output_line("branch " + spool_of("/P2/B1", name_code("BRAN")));
    // The pieces agree with the quadruples above: the tee is piece 3 and its tube piece 4.
    check_output_line("tee piece " + piece_of("/P2-T1", name_code("TEE")));
    check_output_line("tee tube piece " + piece_of("/P2-T1", kTube));
    check_output_line("valve piece " + piece_of("/P2-V1", name_code("VALV")));

    // The sample stores /P2-E1 as shop-made.
    check_output_line("name, shop " + spool_name("/P2-E1"));
    check_output_line("tube's shop " + shop_of("/P2-E1", kTube));
    check_output_line("tube's name, shop " + spool_name("/P2-E1", kTube));
    go_to_reference(sample_element("/P2-E1"));
    // DPUTL writes to the current element, set just above. The names and flags for the shop-made
    // case have to be read before this line, as the change stays for the rest of the run.
    DPUTL(name_code("SHOP"), 0);
    check_output_line("shop flag cleared " + std::to_string(db_last_error()));
    db_clear_error();
    check_output_line("name, not shop " + spool_name("/P2-E1"));
    // The tube's flag follows the elbow's: clearing the elbow's alone turns the tube's answer to
    // false and empties the name for both.
    check_output_line("tube's shop cleared " + shop_of("/P2-E1", kTube));
    check_output_line("tube's name, not shop " + spool_name("/P2-E1", kTube));
    // The valve is in no spool, which gives 201, unlike the empty name with status 0 of a listed
    // element that is not shop-made.
    check_output_line("name of the valve " + spool_name("/P2-V1"));

    // A row of an element that is not there: SPLGET reads it, the getters
    // that name types skip it.
    go_to_reference(sample_element("/P2-FW1"));
    // The first word comes from a real element and the second is 99999, so the reference is well
    // formed but finds nothing. The third word is the row's flag.
    const std::array<int32_t, 3> gone{sample_element("/P2-E1")[0], 99999, 0};
    const std::array<int32_t, 1> piece{2};
    // Goes in as row 2, after the flange that the field already lists, so the readers below meet a
    // good row before the bad one.
    DPUTIT(name_code("SPLTBL"), 2, gone, 3, piece, 1);
    check_output_line("row of nothing added " + std::to_string(db_last_error()));
    db_clear_error();
    // SPLGET answers both rows, and the missing element prints as "-".
    check_output_line("field now " + spool_rows("/P2-FW1", 500));
    go_to_reference(sample_element("/P2-FW1"));
    check_output_line("field's quadruples " + answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) {
                 // One quadruple is left, for the flange: the row without an element has no type
                 // to name.
                 GATSPT(name_code("FIELD"), v, c, s);
             }, 100, 4));

    check_output_line("field's entries " + spool_entries("/P2-FW1", name_code("FIELD")));

    // A spool made here, read bare and then with the 500 rows its table
    // holds, into room for more.
    {
        go_to_reference(sample_element("/P2-SD"));
        DCREAT(kDbDirectionFromEnd, spool);
        // The new element is the current one after DCREAT. Its reference is kept here, because the
        // lines below move elsewhere.
        const ElementRef made = current_reference();
        // Room for 600 rows, so the 500 answered later is the length of the table and not the
        // limit of the room.
        std::vector<int32_t> references(2 * 600);
        std::vector<int32_t> flags(600);
        int32_t count = -1;
        int32_t status = -1;
        SPLGET(made, references, flags, count, status);
        check_output_line("bare spool status " + std::to_string(status) + " count " + std::to_string(count));
        const ElementRef flange = sample_element("/P2-FL2");
        // Finding the flange and reading the spool came in between, so the new spool is made
        // current again before its rows are written.
        go_to_reference(made);
        for (int32_t row = 1; row <= 500; ++row) {
            // The row number serves as the piece number. The key is the same flange in every row,
            // so all 500 rows must be kept although their keys are equal.
            const std::array<int32_t, 1> piece{row};
            DPUTIT(name_code("SPLTBL"), row, std::array<int32_t, 3>{flange[0], flange[1], 0}, 3, piece, 1);
        }
        check_output_line("500 rows made " + std::to_string(db_last_error()));
        db_clear_error();
        // Reads into the same arrays as the bare read, whose count was 0, so the 500 can come only
        // from this call.
        SPLGET(made, references, flags, count, status);
        check_output_line("long spool status " + std::to_string(status) + " count " + std::to_string(count));
    }

    check_output_line("family rows " + family_integers("/P2-SP1", spool, "SPLLST", 2000, 4));
    // The family cuts at the word asked for: 7 words give one full row and three words of the next
    // with status 0, where GATSPT above keeps to whole rows and answers 154.
    check_output_line("family rows, 7 words " + family_integers("/P2-SP1", spool, "SPLLST", 7, 4));
    check_output_line("family of a drawing " + family_integers("/P2-SD", name_code("SPLDRG"), "SPLLST", 2000, 4));

    // A single weld of the elbow, made here.
    go_to_reference(sample_element("/P2-SD"));
    // Made under the drawing, which was made current just before; without that it would be made
    // from wherever the last read had gone.
    DCREAT(kDbDirectionFromEnd, name_code("RWELD"));
    const ElementRef weld = current_reference();
    const ElementRef elbow = sample_element("/P2-E1");
    // This table's key is the bare reference of two words, without the third word that the spool
    // table has.
    const std::array<int32_t, 2> key{elbow[0], elbow[1]};
    const std::array<int32_t, 1> data{0};
    DPUTIT(name_code("RWDTBL"), 1, key, 2, data, 1);
    check_output_line("single weld made " + std::to_string(db_last_error()));
    db_clear_error();
    std::array<int32_t, 2> words{};
    int32_t count = -1;
    int32_t status = -1;
    // Asks for words 1 to 2, the one reference. The count is in words here, so one weld gives 2.
    GATINT(weld, name_code("RWELD"), name_code("RWDLST"), 1, 2, 0, words, count, status);
    check_output_line("single weld words status " + std::to_string(status) + " count " + std::to_string(count) + " [" +
             names_of({words.begin(), words.end()}, 2) + "]");
    std::array<int32_t, 2> reference{};
    // The same element must come back as a plain reference attribute.
    GATRF1(weld, name_code("RWELD"), name_code("WLDREF"), reference, status);
    check_output_line("welded element status " + std::to_string(status) + " [" +
             names_of({reference.begin(), reference.end()}, 2) + "]");

    // Item rows 1 and 3: two records; the data of the elbow's row without
    // its trailing zero words.
    go_to_reference(sample_element("/P2-SD"));
    DCREAT(kDbDirectionFromEnd, name_code("AITEMS"));
    const ElementRef items = current_reference();
    // The four values are followed by 16 zeros. The zero between 7 and 9 is there to show that
    // only trailing zeros are dropped later.
    std::array<int32_t, 20> item_data{5, 7, 0, 9};
    // The key is the reference and a kind, 1 for the elbow and 2 for the tee; the 20 data words
    // follow.
    DPUTIT(name_code("ITMTBL"), 1, std::array<int32_t, 3>{elbow[0], elbow[1], 1}, 3, item_data, 20);
    const ElementRef tee = sample_element("/P2-T1");
    // Assigns the whole array, so the other 19 words become zero and the elbow's 7 and 9 do not
    // reach the tee's row.
    item_data = {1};
    // Row 2 is left out on purpose of the check below: the gap must not end the read or produce an
    // empty record.
    DPUTIT(name_code("ITMTBL"), 3, std::array<int32_t, 3>{tee[0], tee[1], 2}, 3, item_data, 20);
    check_output_line("items made " + std::to_string(db_last_error()));
    db_clear_error();
    go_to_reference(items);
    // A record is 23 words, two for the reference, one for the kind and 20 of data, so two records
    // give a count of 46.
    check_output_line("item records " + answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) {
                 GATITM(name_code("AITEMS"), v, c, s);
             }, 100, 23));
    go_to_reference(items);
    // 30 words hold one record of 23 but not a second, so the count is 23 with status 154.
    check_output_line("room for one record " + answer([&](std::span<int32_t> v, int32_t& c, int32_t& s) {
                 GATITM(name_code("AITEMS"), v, c, s);
             }, 30, 23));
    const auto item_words = [&](std::string_view attribute) {
        std::array<int32_t, 20> values{};
        int32_t held = -1;
        int32_t read = -1;
        // Goes from the elbow to the item row that names it, and so takes the elbow's reference
        // rather than the item element.
        GATABP(pack_name(attribute), elbow, name_code("ELBO"), values, held, read);
        std::string text = "status " + std::to_string(read) + " count " + std::to_string(held);
        for (int32_t i = 0; i < held; ++i) text += " " + std::to_string(values[static_cast<std::size_t>(i)]);
        return text;
    };
    // The row's 20 words are cut after the last that is not zero, leaving 5 7 0 9 and a count of
    // 4.
    check_output_line("elbow's item data " + item_words("ABPA"));
    // The elbow's only row is of kind 1, so the second kind is empty with status 0. The two lines
    // below are refusals, with 201 for ABPC and 1 for an attribute that is no item attribute.
    check_output_line("second kind " + item_words("ABPB"));
    check_output_line("attach kind " + item_words("ABPC"));
    check_output_line("no item attribute " + item_words("DESC"));
    return 0;
}

class SpoolGettersOnAbc : public ProjectCommands {};

TEST_F(SpoolGettersOnAbc, TablesAndReverseLookUps) {
    const Outcome outcome = check_on_design(spool_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // One comparison covers the whole run, so a check that is added, removed or moved in
    // spool_checks needs the same change in this text.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "spool status 0 count 5 [/P2-E1 /P2-E1 /P2-T1 /P2-T1 /P2-FL1] flags 0 1 0 1 0\n"
              "field status 0 count 1 [/P2-FL2] flags 0\n"
              "two rows' room status 154 count 2 [/P2-E1 /P2-E1] flags 0 1\n"
              "drawing status 9 count 0 [] flags\n"
              "nothing status 7 count 0 [] flags\n"
              "quadruples status 0 count 20 [/P2-E1 ELBO 1 /P2-E1 TUBI 2 /P2-T1 TEE 3 /P2-T1 TUBI 4 /P2-FL1 FLAN 5]\n"
              "room for one and a half status 154 count 4 [/P2-E1 ELBO 1]\n"
              "entries status 0 count 5 [/P2-E1 ELBO /P2-E1 TUBI /P2-T1 TEE /P2-T1 TUBI /P2-FL1 FLAN]\n"
              "entries of a drawing status 201 count 0 []\n"
              "family entries status 0 count 5 [/P2-E1 ELBO /P2-E1 TUBI /P2-T1 TEE /P2-T1 TUBI /P2-FL1 FLAN]\n"
              "not a spool status 201 count 0 []\n"
              "elbow's spool status 0 count 1 [/P2-SP1]\n"
              "its tube's spool status 0 count 1 [/P2-SP1]\n"
              "flange's tube status 0 count 0 []\n"
              "valve status 0 count 0 []\n"
              "branch status 201 count 0 []\n"
              "tee piece status 0 count 1 piece 3\n"
              "tee tube piece status 0 count 1 piece 4\n"
              "valve piece status 0 count 0 piece -1\n"
              "name, shop status 0 [P2-SD12]\n"
              "tube's shop true status 0\n"
              "tube's name, shop status 0 [P2-SD12]\n"
              "shop flag cleared 0\n"
              "name, not shop status 0 []\n"
              "tube's shop cleared false status 0\n"
              "tube's name, not shop status 0 []\n"
              "name of the valve status 201 []\n"
              "row of nothing added 0\n"
              "field now status 0 count 2 [/P2-FL2 -] flags 0 0\n"
              "field's quadruples status 0 count 4 [/P2-FL2 FLAN 1]\n"
              "field's entries status 0 count 1 [/P2-FL2 FLAN]\n"
              "bare spool status 0 count 0\n"
              "500 rows made 0\n"
              "long spool status 0 count 500\n"
              "family rows status 0 count 20 [/P2-E1 ELBO 1 /P2-E1 TUBI 2 /P2-T1 TEE 3 /P2-T1 TUBI 4 /P2-FL1 FLAN 5]\n"
              "family rows, 7 words status 0 count 7 [/P2-E1 ELBO 1 /P2-E1 TUBI]\n"
              "family of a drawing status 201 count 0 []\n"
              "single weld made 0\n"
              "single weld words status 0 count 2 [/P2-E1]\n"
              "welded element status 0 [/P2-E1]\n"
              "items made 0\n"
              "item records status 0 count 46 [/P2-E1 1 5 7 0 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 /P2-T1 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0]\n"
              "room for one record status 154 count 23 [/P2-E1 1 5 7 0 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0]\n"
              "elbow's item data status 0 count 4 5 7 0 9\n"
              "second kind status 0 count 0\n"
              "attach kind status 201 count 0\n"
              "no item attribute status 1 count 0\n");
}

}  // namespace
}  // namespace krv::testing
