// The users of ABC's catalogue elements: the flange p-point set is used by
// every design element whose component's catalogue component names it,
// found through the catalogue's chain; the elements that refer to one
// element directly; the work lists' buckets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "model/catalogue/catalogue_queries.h"
#include "model/catalogue/catalogue_users.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

// Reads a reference attribute of the current element. The callers take {0,0} to mean that nothing
// is referred to. The error is cleared so that an attribute the element lacks is not taken by a
// later db_last_error test, such as the one that ends walk's loop.
Reference read_reference(int32_t attribute) {
    Reference value{};
    DGETF(attribute, value);
    db_clear_error();
    return value;
}

// Every element of the design databases, with its component's p-point set.
void walk(const std::function<void()>& visit) {
    // The visit comes before the members, and must leave the current element where it found it,
    // because DBEFOR and the finds after it work from there.
    visit();
    DBEFOR();
    // DFIND's error is the only way out of the loop below, so one left over from here would end
    // the walk before its first member.
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        // The member found becomes the current element, and its own members are walked before its
        // next neighbour. DRETUR then goes back from it, so that the next DFIND goes on in this
        // list.
        walk(visit);
        DRETUR();
        db_clear_error();
    }
}

// Finds the users without the catalogue queries, as a check on GATDDP. It follows the chain
// forwards from each design element: /FL1 has the SPRE /A1-FLAN-50, whose CATR is /C-FLAN-50,
// whose PTRE is the p-point set asked for.
std::set<Reference> scanned_users(const Reference& ppoint_set) {
    // The pairs are gathered first and followed afterwards, because following one moves the
    // current element with DGOTO, which the walk depends on.
    std::vector<std::pair<Reference, Reference>> specified;  // element, specification component
    // Zero says that no further database is usable; the search goes on from the number after the
    // last one found.
    for (int32_t at = mdb_usable_from(1, 1, 1); at != 0; at = mdb_usable_from(at + 1, 1, 1)) {
        go_to_world_of(MDBINO(at));
        walk([&] {
            const Reference spec = read_reference(name_code("SPRE"));
            if (spec != Reference{}) specified.emplace_back(read_reference(name_code("REF")), spec);
        });
    }
    std::set<Reference> users;
    for (const auto& [element, spec] : specified) {
        DGOTO(spec);
        const Reference component = read_reference(name_code("CATR"));
        // A specification component without a catalogue component ends the chain, so its element
        // uses no p-point set.
        if (component == Reference{}) continue;
        DGOTO(component);
        if (read_reference(name_code("PTRE")) == ppoint_set) users.insert(element);
    }
    db_clear_error();
    return users;
}

// An entry takes three words, counted from 1, and the first two are the reference: entry 0 is read
// from words 1 and 2, entry 1 from words 4 and 5. The third word is passed over.
std::vector<Reference> listed(int32_t list, int32_t count) {
    std::vector<Reference> found;
    for (int32_t n = 0; n < count; ++n) found.push_back({HGETI1(list, 3 * n + 1), HGETI1(list, 3 * n + 2)});
    return found;
}

// Writes the references by name in sorted order, so that the expected text does not depend on the
// order in which they were found. Duplicates stay: an element listed twice is shown twice. One
// that is not among the known names appears as = and its second word.
std::string names(const std::vector<Reference>& found) {
    std::vector<std::string> shown;
    for (const Reference& reference : found) {
        std::string name = "=" + std::to_string(reference[1]);
        for (const char* known : {"/FL1", "/P2-FL1", "/P2-FL2", "/ISO-FL1", "/ISO-FL2", "/ISO-FL3", "/A1-FLAN-50", "/G1"}) {
            if (sample_element(known) == reference) name = known;
        }
        shown.push_back(name);
    }
    std::sort(shown.begin(), shown.end());
    std::string text;
    for (const std::string& name : shown) text += (text.empty() ? "" : " ") + name;
    return text;
}

// Runs under check_on_design and prints one line for each check; the test compares the whole text,
// so a check added here needs its line there in the same place.
int users_checks() {
    check_output_line("--- checks");
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    const Reference ppoints = sample_element("/C-FLAN-PTS");
    int32_t count = 0;
    int32_t status = -1;
    GATDDP(ppoints, name_code("PTSE"), list, count, status);
    const std::vector<Reference> users = listed(list, count);
    check_output_line("GATDDP " + std::to_string(status) + ": " + names(users));
    // The sizes are compared as well as the sets, since a set hides duplicates: with /FL1 listed
    // twice the sets would still agree, but the sizes would be 7 and 6.
    check_output_line(std::string("as scanned: ") +
                      (std::set<Reference>(users.begin(), users.end()) == scanned_users(ppoints) &&
                               users.size() == scanned_users(ppoints).size()
                           ? "same"
                           : "differ"));
    // The list is used again for the next query, so its length and the count go back to zero
    // together.
    HLENIR(list, 0);
    count = 0;
    // GATGDP gives only the direct users of an element. The component /C-FLAN-50 is referred to by
    // the CATR of /A1-FLAN-50; asked for SPRE, which names specification components, it answers
    // 242 and lists nothing.
    GATGDP(sample_element("/C-FLAN-50"), name_code("SCOM"), name_code("CATR"), list, count, status);
    check_output_line("GATGDP CATR " + std::to_string(status) + ": " + names(listed(list, count)));
    count = 0;
    GATGDP(sample_element("/C-FLAN-50"), name_code("SCOM"), name_code("SPRE"), list, count, status);
    check_output_line("GATGDP SPRE " + std::to_string(status) + ": " + std::to_string(count));
    // A category is refused here with 201, while GATDDP below accepts it and finds no users.
    GATGDP(sample_element("/C-FLAN"), name_code("CATE"), 0, list, count, status);
    check_output_line("GATGDP of a category " + std::to_string(status) + ": " + std::to_string(count));
    count = 0;
    GATDDP(sample_element("/C-FLAN"), name_code("CATE"), list, count, status);
    check_output_line("GATDDP of a category " + std::to_string(status) + ": " + std::to_string(count));
    // /FL1 refers to its specification component by two attributes.
    DGOTO(sample_element("/FL1"));
    // Written to /FL1, the current element since the DGOTO. It already has this component as its
    // SPRE, so the query below, with attribute 0, lists it twice.
    DPUTF(name_code("LSTU"), sample_element("/A1-FLAN-50"));
    check_output_line("put " + std::to_string(db_last_error()));
    db_clear_error();
    HLENIR(list, 0);
    count = 0;
    GATGDP(sample_element("/A1-FLAN-50"), name_code("SPCO"), 0, list, count, status);
    check_output_line("listed " + std::to_string(status) + ": " + names(listed(list, count)));
    WorkLists lists;
    lists.area = area;
    MUINWL(false, lists);
    // The same query entered into the work lists: the four entries listed above become three,
    // because /FL1 is entered once.
    MUPELE(sample_element("/A1-FLAN-50"), name_code("SPCO"), 0, false, 0, false, list, count, lists, status);
    std::vector<Reference> entered;
    // Which column an entry is in depends on its reference, so each column is read up to its own
    // count. Rows are numbered from 1 and the arrays from 0, hence the subtraction.
    for (std::size_t c = 0; c < kWorkColumns; ++c) {
        for (int32_t n = 0; n < lists.counts[kFoundUsersRow - 1][c]; ++n) {
            entered.push_back({HGETI1(lists.handles[kFoundUsersRow - 1][c], 3 * n + 1),
                               HGETI1(lists.handles[kFoundUsersRow - 1][c], 3 * n + 2)});
        }
    }
    check_output_line("entered " + std::to_string(status) + ": " + names(entered) + ", found " +
                      std::to_string(lists.result));
    // Eleven elements whose sequence numbers differ by 20 share a bucket,
    // which grows before its eleventh entry.
    MUINWL(false, lists);
    bool all = true;
    // The call stands before "&& all" so that it is made even after an earlier entry has failed;
    // the other way round, the rest would be skipped.
    for (int32_t n = 0; n < 11; ++n) all = MUAEWL(Reference{8193, 7 + 20 * n}, 5, true, false, lists) && all;
    // The sequence numbers run 7, 27, 47 up to 207, and each leaves 7 when divided by 20, which is
    // the column read here.
    const int32_t bucket = lists.handles[kFoundUsersRow - 1][7];
    std::string kept;
    // Reading back the eleven sequence numbers in order shows that growing the bucket lost and
    // moved none of them. They need 33 words, and the bucket is 60 long by then.
    for (int32_t n = 0; n < 11; ++n) kept += std::to_string(HGETI1(bucket, 3 * n + 2)) + " ";
    check_output_line("bucket " + std::to_string(all) + " " + std::to_string(lists.counts[kFoundUsersRow - 1][7]) +
                      " words " + std::to_string(HQLNIR(bucket)) + ": " + kept);
    MUINWL(true, lists);
    check_output_line("kept row emptied: " + std::to_string(lists.counts[kFoundUsersRow - 1][7]) + " " +
                      std::to_string(lists.result));
    return 0;
}

class CatalogueUsersOnAbc : public ProjectCommands {};

TEST_F(CatalogueUsersOnAbc, DesignElementsAreFoundThroughTheCatalogueChain) {
    const Outcome outcome = check_on_design(users_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Through /C-FLAN-50 and /A1-FLAN-50, the design elements that
              // a plain scan of the design database finds too.
              "GATDDP 0: /FL1 /ISO-FL1 /ISO-FL2 /ISO-FL3 /P2-FL1 /P2-FL2\n"
              "as scanned: same\n"
              "GATGDP CATR 0: /A1-FLAN-50\n"
              "GATGDP SPRE 242: 0\n"
              "GATGDP of a category 201: 0\n"
              "GATDDP of a category 0: 0\n"
              "put 0\n"
              // Listed once for each referring attribute, entered once.
              "listed 0: /FL1 /FL1 /P2-FL1 /P2-FL2\n"
              "entered 0: /FL1 /P2-FL1 /P2-FL2, found 3\n"
              "bucket 1 11 words 60: 7 27 47 67 87 107 127 147 167 187 207 \n"
              "kept row emptied: 0 0\n");
}

}  // namespace
}  // namespace krv::testing
