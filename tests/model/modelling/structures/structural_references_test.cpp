// Structural references on ABC with panels and sections: the edits of
// reference arrays, the repair of back references by SETREF and by the puts
// of given elements through the plugs, the clearing on deletion, and the
// deferred changes of elements that cannot be written.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_user_changes.h"
#include "links_fixture.h"
#include "model/modelling/connect/connection_file.h"
#include "model/modelling/structures/structural_references.h"
#include "module/module_plugs.h"
#include "structure_checks.h"
#include "system/files/binary_files.h"
#include "system/files/file_tokens.h"
#include "system/files/work_files.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kLinkList = name_code("LNFA");
constexpr int32_t kSlotted = name_code("CRFA");
constexpr Ref kNull{};

// The references of the named elements, two words each.
std::vector<int32_t> words_of(std::initializer_list<const char*> names) {
    // A name that begins with "-" stands for an empty entry and gives 0 0, so an array can be
    // stored with a gap. The other names go through element(), which ends the process when nothing
    // has that name, so a misspelt name is not stored as a null.
    std::vector<int32_t> words;
    for (const char* name : names) {
        if (name[0] == '-') {
            words.insert(words.end(), {0, 0});
        } else {
            const Ref reference = element(name);
            words.insert(words.end(), reference.begin(), reference.end());
        }
    }
    return words;
}

// APUTFA is told the number of references, not of words: three names make six words and a count of
// 3. A failed put adds a line that the expected text does not have, and that fails the test.
void store(const char* holder, int32_t attribute, std::initializer_list<const char*> names) {
    const Ref reference = element(holder);
    const std::vector<int32_t> words = words_of(names);
    bool ok = false;
    DGOTO(reference);
    APUTFA(attribute, words, static_cast<int32_t>(words.size() / 2), reference, type_of(reference), ok);
    if (!ok) show(std::string("store failed on ") + holder);
}

Ref ref_or_null(const char* name) { return name[0] == '-' ? kNull : element(name); }

// The array edits, each from its own stored array on the current element.
int reference_array_checks() {
    // The cases share two holders, /PA1 and /LJOINT1, so what one leaves behind is replaced by the
    // store at the start of the next. The expected lines follow the table order; a case added here
    // needs its line at the same place there.
    show("--- checks");
    const struct {
        const char* holder;
        int32_t attribute;
        std::initializer_list<const char*> stored;
        const char* old_value;
        const char* new_value;
        // 0 leaves the place to REPREF. An explicit slot counts from 1: slot 3 on an array holding
        // /PB1 gives /PB1 - /PB3.
        int32_t slot;
    } cases[] = {
        // Removing from a packed list closes the gap; from CRFA it leaves a null.
        {"/PA1", kLinkList, {"/PB1", "/PB2", "/PB3"}, "/PB2", "-", 0},
        {"/LJOINT1", kSlotted, {"/PB1", "/PB2", "/PB3"}, "/PB2", "-", 0},
        // Adding goes after the last entry in use; an entry held already is kept once.
        {"/PA1", kLinkList, {"/PB1"}, "-", "/PB2", 0},
        {"/LJOINT1", kSlotted, {"/PB1", "-", "/PB3"}, "-", "/PB4", 0},
        {"/PA1", kLinkList, {"/PB1", "/PB2"}, "-", "/PB1", 0},
        // Replacing in place, and writing an explicit slot beyond the stored ones.
        {"/PA1", kLinkList, {"/PB1", "/PB2"}, "/PB1", "/PB4", 0},
        {"/PA1", kLinkList, {"/PB1"}, "-", "/PB3", 3},
        // No free slot among ten: refused, the array unchanged.
        {"/LJOINT1", kSlotted, {"/PA1", "/PA2", "/PA3", "/PA4", "/PB1", "/PB2", "/PB3", "/PB4", "/JA1", "/JA2"},
         "-", "/LBEAM1", 0},
        // More entries than the ten edited: refused rather than cut.
        {"/PA1", kLinkList,
         {"/PA2", "/PA3", "/PA4", "/PB1", "/PB2", "/PB3", "/PB4", "/JA1", "/JA2", "/LBEAM1", "/LBEAM2"},
         "/PA2", "-", 0},
    };
    for (const auto& c : cases) {
        store(c.holder, c.attribute, c.stored);
        const Ref holder = element(c.holder);
        DGOTO(holder);
        int32_t status = -5;
        REPREF(type_of(holder), holder, c.attribute, ref_or_null(c.old_value), ref_or_null(c.new_value), c.slot,
               status);
        show(references_line(c.holder, c.attribute == kLinkList ? "LNFA" : "CRFA") + " status " +
             std::to_string(status));
    }
    return 0;
}

// Adding /PB4 to /PB1 - /PB3 makes a fourth entry; the gap at slot 2 is not reused. Status 2
// covers both refusals, the full array of ten and the array of eleven, and the lines are read back
// from the database to show the entries are unchanged.
TEST_F(LinksOnAbc, ReferenceArraysArePackedOrSlotted) {
    EXPECT_EQ(run_checks(reference_array_checks),
              "--- checks\n"
              "/PA1 LNFA: /PB1 /PB3 status 0\n"
              "/LJOINT1 CRFA: /PB1 - /PB3 status 0\n"
              "/PA1 LNFA: /PB1 /PB2 status 0\n"
              "/LJOINT1 CRFA: /PB1 - /PB3 /PB4 status 0\n"
              "/PA1 LNFA: /PB1 /PB2 status 0\n"
              "/PA1 LNFA: /PB4 /PB2 status 0\n"
              "/PA1 LNFA: /PB1 - /PB3 status 0\n"
              "/LJOINT1 CRFA: /PA1 /PA2 /PA3 /PA4 /PB1 /PB2 /PB3 /PB4 /JA1 /JA2 status 2\n"
              "/PA1 LNFA: /PA2 /PA3 /PA4 /PB1 /PB2 /PB3 /PB4 /JA1 /JA2 /LBEAM1 /LBEAM2 status 2\n");
}

// Whether the command so far has written anything.
std::string written() {
    DB_UserChanges* changes = DB_UserChanges::currentInstance();
    std::vector<DB_Element> modified;
    if (changes != nullptr) changes->ElementsModified(modified);
    return modified.empty() ? "nothing written" : std::to_string(modified.size()) + " written";
}

void show_pair() {
    // Dropping the 7 characters of /LBEAM1 from the second line lets both ends share one line. A
    // beam name of another length needs another number here.
    show(references_line("/LBEAM1", "JOIS") + ";" + references_line("/LBEAM1", "JOIE").substr(7));
    show(references_line("/LBEAM2", "JOIS"));
    show(references_line("/LJOINT0", "CREF"));
    show(references_line("/LJOINT1", "CREF"));
}

// The steps build on one another: the joint is repaired in the second, moved to /LBEAM2 in the
// third and released in the fourth, so a change to one step alters the expected lines after it.
// SETREF is called with its element made current first, while BPUTF and BPUTFA are handed the
// element and its type.
int back_reference_checks() {
    show("--- checks");
    DEMPGI();
    const Ref beam1 = element("/LBEAM1");
    const Ref beam2 = element("/LBEAM2");
    const Ref joint1 = element("/LJOINT1");
    const int32_t section = name_code("SCTN");
    bool ok = false;
    show("- a pair already consistent");
    // Changes gathered so far are transmitted first, so that written() reports on SETREF alone.
    DB_UserChanges::TransmitChanges();
    DGOTO(beam1);
    SETREF(beam1, section, joint1, name_code("JOIE"), 0, 0, ok);
    show(std::string(ok ? "ok " : "refused ") + written());
    show("- a partner that does not refer back is repaired");
    // Nulls CREF on the joint alone, so the beam still names the joint but the joint does not name
    // the beam. The SETREF below has to write CREF again.
    BPUTX(name_code("CREF"), kNull, joint1, name_code("PJOI"), ok);
    DGOTO(beam1);
    SETREF(beam1, section, joint1, name_code("JOIE"), 0, 0, ok);
    show_pair();
    show("- a put of a given element moves the joint to the other beam");
    // One put changes three elements: JOIS of /LBEAM2 receives the joint, CREF of the joint turns
    // from /LBEAM1 to /LBEAM2, and JOIE of /LBEAM1, which held the joint until now, becomes null.
    BPUTF(name_code("JOIS"), joint1, beam2, section, ok);
    show_pair();
    show("- a null reference breaks the partner's");
    // The new value is null, so the partner to clear has to come from the value being replaced,
    // /LJOINT1. JOIE of /LBEAM1 stays null: breaking this link does not bring back the earlier
    // one.
    BPUTF(name_code("JOIS"), kNull, beam2, section, ok);
    show_pair();
    show("- a branch head to a branch: two back attributes unless one is named");
    const Ref branch = element("/B1");
    const int32_t branch_type = name_code("BRAN");
    DGOTO(branch);
    // The partner could refer back through HREF or TREF. With 0 as the back attribute neither is
    // chosen, and /P100/B1 keeps HREF at /N1 and a null TREF.
    SETREF(branch, branch_type, element("/P100/B1"), name_code("HREF"), 0, 0, ok);
    show(references_line("/P100/B1", "HREF") + ";" + references_line("/P100/B1", "TREF").substr(8));
    // references_line has made /P100/B1 current, so the branch must be made current again before
    // the next SETREF.
    DGOTO(branch);
    SETREF(branch, branch_type, element("/P100/B1"), name_code("HREF"), name_code("TREF"), 0, ok);
    show(references_line("/P100/B1", "HREF") + ";" + references_line("/P100/B1", "TREF").substr(8));
    show("- link lists put on a given vertex: entries leaving and arriving");
    const Ref vertex = element("/PA1");
    std::vector<int32_t> words = words_of({"/PB1", "/PB2"});
    BPUTFA(kLinkList, words, 2, vertex, name_code("PAVE"), ok);
    // Compared with the first list, /PB2 leaves, /PB3 arrives and /PB1 stays. /PB2 must end with
    // no entry, /PB3 must gain /PA1, and /PB1 must hold /PA1 once, not twice.
    words = words_of({"/PB3", "/PB1"});
    BPUTFA(kLinkList, words, 2, vertex, name_code("PAVE"), ok);
    for (const char* name : {"/PA1", "/PB1", "/PB2", "/PB3"}) show(references_line(name, "LNFA"));
    return 0;
}

TEST_F(LinksOnAbc, BackReferencesFollowEveryReferencePut) {
    EXPECT_EQ(run_checks(back_reference_checks),
              "--- checks\n"
              "- a pair already consistent\n"
              "ok nothing written\n"
              "- a partner that does not refer back is repaired\n"
              "/LBEAM1 JOIS: /LJOINT0; JOIE: /LJOINT1\n"
              "/LBEAM2 JOIS: null\n"
              "/LJOINT0 CREF: /LBEAM1\n"
              "/LJOINT1 CREF: /LBEAM1\n"
              "- a put of a given element moves the joint to the other beam\n"
              // The joint's previous partner loses its reference to it.
              "/LBEAM1 JOIS: /LJOINT0; JOIE: null\n"
              "/LBEAM2 JOIS: /LJOINT1\n"
              "/LJOINT0 CREF: /LBEAM1\n"
              "/LJOINT1 CREF: /LBEAM2\n"
              "- a null reference breaks the partner's\n"
              "/LBEAM1 JOIS: /LJOINT0; JOIE: null\n"
              "/LBEAM2 JOIS: null\n"
              "/LJOINT0 CREF: /LBEAM1\n"
              "/LJOINT1 CREF: null\n"
              "- a branch head to a branch: two back attributes unless one is named\n"
              "/P100/B1 HREF: /N1; TREF: null\n"
              "/P100/B1 HREF: /N1; TREF: /B1\n"
              "- link lists put on a given vertex: entries leaving and arriving\n"
              "/PA1 LNFA: /PB3 /PB1\n"
              "/PB1 LNFA: /PA1\n"
              "/PB2 LNFA:\n"
              "/PB3 LNFA: /PA1\n");
}

int deletion_checks() {
    show("--- checks");
    DEMPGI();
    // ELDEL is given a type but no reference: it deletes the current element, so go_to has to come
    // before it.
    go_to("/LBEAM1");
    int32_t status = -1;
    ELDEL(name_code("SCTN"), status);
    show("deleted, status " + std::to_string(status));
    // The joints are asked, because /LBEAM1 is gone and looking it up by name would end the
    // process.
    show(references_line("/LJOINT0", "CREF"));
    show(references_line("/LJOINT1", "CREF"));
    return 0;
}

TEST_F(LinksOnAbc, DeletingASectionClearsItsPartnersBackReferences) {
    EXPECT_EQ(run_checks(deletion_checks),
              "--- checks\n"
              "deleted, status 0\n"
              "/LJOINT0 CREF: null\n"
              "/LJOINT1 CREF: null\n");
}

// Follows three records through the work file: SETMAC, MPUTR and MPUTRA write them one after
// another, then the words are read back and taken apart by position. The reader searches for no
// marks, so a field read with the wrong width shifts all that follow it.
int deferred_change_checks() {
    show("--- checks");
    // A catalogue element: its database is open for reading only.
    const Ref spec = element("/A1");
    const Ref beam = element("/LBEAM1");
    int32_t type = type_of(spec);
    bool ok = true;
    show("- without the work file");
    DGOTO(spec);
    // Has to come before the token is set below: SETMAC takes no token and depends on the one in
    // connection_file().
    SETMAC(name_code("CREF"), beam, spec, type, name_code("JOIS"), true, ok);
    show(ok ? "recorded" : "not recorded");
    show("- with the work file");
    int32_t token = 0;
    int32_t status = 0;
    FWOPEN(2, 0, token, 22, status);
    BWINIT(token);
    connection_file().token = token;
    DGOTO(spec);
    SETMAC(name_code("CREF"), beam, spec, type, name_code("JOIS"), true, ok);
    show(ok ? "recorded" : "not recorded");
    MPUTR(beam, spec, name_code("BANG"), 2.5F);
    const std::array<float, 2> reals = {1.5F, -4.0F};
    MPUTRA(spec, beam, name_code("DELP"), reals, 2);
    BWEND(token);
    // The three records take 27, 23 and 25 words, 75 in all, so 80 covers them. Longer element
    // names or a further record need a larger count.
    const std::vector<int32_t> words = read_back(token, 80);
    std::size_t at = 0;
    std::string line = words[0] == spec[0] && words[1] == spec[1] ? "element" : "wrong element";
    // characters() moves at past the text it returns, while reference pairs are stepped over by
    // hand. An element name is a length word and then one word a character, so /A1 takes 4 words;
    // attribute names have no length word and fill 5.
    at = 2;
    const int32_t length = words[at++];
    line += " '" + characters(words, at, length) + "'";
    line += words[at] == beam[0] && words[at + 1] == beam[1] ? " value" : " wrong value";
    at += 2;
    const int32_t value_length = words[at++];
    line += " '" + characters(words, at, value_length) + "'";
    line += " '" + characters(words, at, 5) + "'";
    line += " " + std::to_string(words[at++]);
    line += " '" + characters(words, at, 5) + "'";
    show(line);
    // MPUTR and MPUTRA negate the second word of the changed element's reference, while SETMAC
    // leaves its sign as it is.
    line = words[at] == beam[0] && words[at + 1] == -beam[1] ? "negated element" : "wrong element";
    at += 2;
    const int32_t element_length = words[at++];
    line += " '" + characters(words, at, element_length) + "'";
    at += 2;
    const int32_t spec_length = words[at++];
    line += " '" + characters(words, at, spec_length) + "'";
    line += " '" + characters(words, at, 5) + "'";
    line += " " + std::to_string(std::bit_cast<float>(words[at++]));
    line += " " + std::to_string(words[at++]);
    show(line);
    line = words[at] == spec[0] && words[at + 1] == -spec[1] ? "negated element" : "wrong element";
    at += 2;
    at += static_cast<std::size_t>(words[at]) + 1;
    at += 2;
    at += static_cast<std::size_t>(words[at]) + 1;
    line += " '" + characters(words, at, 5) + "'";
    // The count stands before the values and sets where the last word is: with 2 reals, three
    // words after the count.
    const int32_t count = words[at++];
    line += " " + std::to_string(count);
    for (int32_t i = 0; i < count; ++i) line += " " + std::to_string(std::bit_cast<float>(words[at++]));
    line += " " + std::to_string(words[at++]);
    show(line);
    return 0;
}

TEST_F(LinksOnAbc, ChangesOfElementsThatCannotBeWrittenAreRecorded) {
    EXPECT_EQ(run_checks(deferred_change_checks),
              "--- checks\n"
              "- without the work file\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "not recorded\n"
              "- with the work file\n"
              "The database of a connected element is not open for writing: its connection is not changed now\n"
              "recorded\n"
              "element '/A1' value '/LBEAM1' 'CREF ' -998 'STAR '\n"
              "negated element '/LBEAM1' '/A1' 'BANG ' 2.500000 -999\n"
              "negated element 'DELP ' 2 1.500000 -4.000000 -999\n");
}


// A member that could not be made: the owner negated, the section, the
// member's type, its direction and the side, with no end word.
int member_creation_checks() {
    show("--- checks");
    const Ref owner = element("/A1");
    const Ref beam = element("/LBEAM1");
    int32_t token = 0;
    int32_t status = 0;
    FWOPEN(2, 0, token, 22, status);
    BWINIT(token);
    connection_file().token = token;
    const std::array<float, 3> direction = {0.0F, -1.0F, 0.5F};
    record_member_creation(owner, beam, name_code("PJOI"), direction, name_code("END"));
    // A marker written straight after the record. Reading 12345 as the word after the side shows
    // that record_member_creation adds nothing behind it.
    BWINT(12345, token);
    BWEND(token);
    const std::vector<int32_t> words = read_back(token, 60);
    std::size_t at = 0;
    std::string line = words[0] == owner[0] && words[1] == -owner[1] ? "negated owner" : "wrong owner";
    at = 2;
    const int32_t length = words[at++];
    line += " '" + characters(words, at, length) + "'";
    line += words[at] == beam[0] && words[at + 1] == beam[1] ? " section" : " wrong section";
    at += 2;
    const int32_t section_length = words[at++];
    line += " '" + characters(words, at, section_length) + "'";
    line += " '" + characters(words, at, 5) + "'";
    for (int i = 0; i < 3; ++i) line += " " + std::to_string(std::bit_cast<float>(words[at++]));
    line += " '" + characters(words, at, 5) + "'";
    line += " then " + std::to_string(words[at]);
    show(line);
    return 0;
}

TEST_F(LinksOnAbc, AMemberThatCannotBeMadeIsRecorded) {
    EXPECT_EQ(run_checks(member_creation_checks),
              "--- checks\n"
              "negated owner '/A1' section '/LBEAM1' 'PJOI ' 0.000000 -1.000000 0.500000 'END  ' then 12345\n");
}

}  // namespace
}  // namespace krv::testing
