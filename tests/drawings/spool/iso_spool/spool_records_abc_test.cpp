// The records of spool drawings written and read back on ABC's spooling
// database: the drawing /P2-SD with its spool /P2-SP1 (/P2-E1 and /P2-T1
// with their tubes, /P2-FL1), its field /P2-FW1 (/P2-FL2) and the welds
// /P2-W1 (real), /P2-W2 (implied), /P2-W3 (additional) and the joint /P2-J1.
// Run in a child on the sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "model/elements/objects/db_object.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "drawings/spool/spool_store.h"
#include "project_commands_fixture.h"
#include "language/macro/macro_errors.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Stands for the implied tube wherever a call takes an element type. The reference stays that of
// the component, so /P2-T1 with TEE and /P2-T1 with this code are two different pieces.
constexpr int32_t kTube = name_code("TUBI");
// Bolts written under this code are read back through ABPA, and material written under the next
// one through ABPB.
constexpr int32_t kBolts = name_code("BOLTPA");
constexpr int32_t kMaterial = name_code("MTOPAR");

// Turns reference words into a sample name. Only the first two words are looked at, so the four
// words of an end can be passed as they are. An element outside the list reads "?", so a check
// that prints a further element has to add its name here.
std::string known(std::span<const int32_t> words) {
    if (words.size() < 2 || (words[0] == 0 && words[1] == 0)) return "null";
    for (const char* name : {"/P2-E1", "/P2-T1", "/P2-FL1", "/P2-FL2", "/P2-G1", "/P2-V1", "/P2-SP1", "/P2-FW1", "/P2-SD"}) {
        const ElementRef r = sample_element(name);
        if (r[0] == words[0] && r[1] == words[1]) return name;
    }
    return "?";
}

// Reads the table back through SPLGET, with room for 500 rows of two reference words and one flag.
// Row i lies at words 2i and 2i + 1 with its flag at i, so row 2 is words 4 and 5 and flag 2. If
// the count is left at -1 the loop does not run and the brackets stay empty beside the status.
std::string spool_rows(std::string_view name) {
    std::vector<int32_t> references(1000);
    std::vector<int32_t> flags(500);
    int32_t count = -1;
    int32_t status = -1;
    SPLGET(sample_element(name), references, flags, count, status);
    std::string text = "status " + std::to_string(status) + " [";
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        text += (i == 0 ? "" : " ") + known(std::span<const int32_t>(references).subspan(2 * at, 2)) +
                (flags[at] != 0 ? "+tube" : "");
    }
    return text + "]";
}

// Anything but exactly one value reads as "none", so a missing number cannot be mistaken for the
// -1 the buffer starts with.
std::string part_number(std::string_view name, int32_t type) {
    std::array<int32_t, 1> value{-1};
    int32_t count = -1;
    int32_t status = -1;
    GATPTN(sample_element(name), type, value, count, status);
    return count == 1 ? std::to_string(value[0]) : "none";
}

// The kind is the name of the attribute to read, ABPA or ABPB. The count covers only the values in
// use: 20 words written as 11, 12 and zeros read back as [11 12].
std::string attachment(std::string_view name, int32_t type, std::string_view kind) {
    std::array<int32_t, 20> values{};
    int32_t count = -1;
    int32_t status = -1;
    GATABP(pack_name(kind), sample_element(name), type, values, count, status);
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + std::to_string(values[static_cast<std::size_t>(i)]);
    return text + "]";
}

// Packs an end as two reference words, a third word and the p-point. The weld and joint tables
// take 0 or 1 for the tube as the third word, whereas GTCKEY takes an element type there.
SpoolEndWords end_of(std::string_view name, int32_t flag, int32_t point) {
    const ElementRef r = sample_element(name);
    return {r[0], r[1], flag, point};
}

// Prints the third and fourth words as stored, so the elbow at point 2 and the tee's tube at point
// 1 read "/P2-E1 0 2, /P2-T1 1 1".
std::string ends_text(const SpoolEndWords& first, const SpoolEndWords& second) {
    return known(first) + " " + std::to_string(first[2]) + " " + std::to_string(first[3]) + ", " + known(second) +
           " " + std::to_string(second[2]) + " " + std::to_string(second[3]);
}

std::string status_text(int32_t status) { return "status " + std::to_string(status); }

// The steps build on each other, so their order is part of the check. The part numbers need the
// tee and its tube listed in the spool, the valve must be in no table by then, and the flange's
// bolts go into the entry that the elbow's bolts gave back. A step moved or added in between can
// change later expected lines.
int record_checks() {
    KRVPPG();
    CATPPG();
    ISOPPG();
    check_output_line("--- checks");
    const ElementRef spool = sample_element("/P2-SP1");
    const ElementRef field = sample_element("/P2-FW1");

    // The spool table: more than it holds is refused with nothing changed;
    // a drawing is no piece; an empty list empties the table.
    std::vector<int32_t> references(2 * 501, 0);
    std::vector<int32_t> flags(501, 0);
    const ElementRef valve = sample_element("/P2-V1");
    // Every row names the same existing valve, so the number of rows, one more than the table's
    // 500, is what gets refused.
    for (std::size_t i = 0; i < 501; ++i) {
        references[2 * i] = valve[0];
        references[2 * i + 1] = valve[1];
    }
    int32_t status = -1;
    // Status 2 refuses the count, and the rows printed with it are the five the sample came with,
    // so nothing was written before the refusal.
    SPLPUT(spool, references, flags, 501, status);
    check_output_line("501 items " + status_text(status) + " " + spool_rows("/P2-SP1"));
    // The spans hold 501 rows, so a count of 600 would read past their end if it were not refused
    // first.
    SPLPUT(spool, references, flags, 600, status);
    check_output_line("count beyond the words " + status_text(status));
    // The count of 1 is acceptable here; status 1 refuses the kind of element, as the weld and
    // joint tables do below.
    SPLPUT(sample_element("/P2-SD"), references, flags, 1, status);
    check_output_line("on the drawing " + status_text(status));
    // The spans still hold 501 rows. The count alone decides how many are stored, and 0 leaves an
    // empty table that reads back with status 0.
    SPLPUT(field, references, flags, 0, status);
    check_output_line("no items " + status_text(status) + " " + spool_rows("/P2-FW1"));
    const ElementRef flange = sample_element("/P2-FL2");
    const std::array<int32_t, 4> two{flange[0], flange[1], valve[0], valve[1]};
    // Neither the order nor the pieces are changed by the table: the valve is stored beside the
    // flange as given.
    SPLPUT(field, two, std::array<int32_t, 2>{0, 0}, 2, status);
    check_output_line("two items " + status_text(status) + " " + spool_rows("/P2-FW1"));
    // An unset table reads the same as one written with no items, status 0 and no rows.
    SPLUNS(field, status);
    check_output_line("unset " + status_text(status) + " " + spool_rows("/P2-FW1"));
    // Gives the field its single flange back. The valve must stay out of both tables from here on,
    // because its part number is expected to be refused as unlisted.
    SPLPUT(field, std::array<int32_t, 2>{flange[0], flange[1]}, std::array<int32_t, 1>{0}, 1, status);

    // Part numbers: written into the row that lists the element, and
    // refused for an element no table lists.
    PTNPUT(sample_element("/P2-T1"), name_code("TEE"), 7, status);
    // The tee and its tube are separate rows. After 7 is written for the tee its tube still reads
    // 4, a number this check did not write, and only the call with the tube's type below changes
    // that to 8.
    check_output_line("part number of the tee " + status_text(status) + " reads " + part_number("/P2-T1", name_code("TEE")) +
                      ", its tube " + part_number("/P2-T1", kTube));
    PTNPUT(sample_element("/P2-T1"), kTube, 8, status);
    check_output_line("part number of its tube " + status_text(status) + " reads " + part_number("/P2-T1", kTube));
    PTNPUT(valve, name_code("VALV"), 3, status);
    check_output_line("part number of the valve " + status_text(status));

    // Welds and joints: each table on its own kind of element only.
    const ElementRef implied = sample_element("/P2-W2");
    const ElementRef joint = sample_element("/P2-J1");
    const SpoolEndWords a = end_of("/P2-E1", 0, 2);
    const SpoolEndWords b = end_of("/P2-T1", 1, 1);
    // The joint table is refused on a weld with status 1. Reading the weld's own table then
    // answers 9, the status of a table with no ends stored, so the refused call left nothing
    // there.
    WJTPUT(name_code("JNTTBL"), implied, a, b, status);
    SpoolEndWords first{};
    SpoolEndWords second{};
    int32_t read = -1;
    WJTGET(name_code("IWDTBL"), implied, first, second, read);
    check_output_line("joint table on a weld " + status_text(status) + ", weld table read " + status_text(read));
    WJTPUT(name_code("IWDTBL"), implied, a, b, status);
    WJTGET(name_code("IWDTBL"), implied, first, second, read);
    check_output_line("weld ends " + status_text(status) + " read " + status_text(read) + " " + ends_text(first, second));
    // The ends are passed the other way round from the weld above. The variables still hold the
    // weld's ends, so a read that filled in nothing would print them in the old order and be
    // noticed.
    WJTPUT(name_code("JNTTBL"), joint, b, a, status);
    WJTGET(name_code("JNTTBL"), joint, first, second, read);
    check_output_line("joint ends " + status_text(status) + " read " + status_text(read) + " " + ends_text(first, second));
    // After the unset, the read has to answer 9 again, as it did for the weld before its ends were
    // written.
    WJTUNS(name_code("JNTTBL"), joint, status);
    WJTGET(name_code("JNTTBL"), joint, first, second, read);
    check_output_line("joint unset " + status_text(status) + " read " + status_text(read));
    WJTPUT(name_code("IWDTBL"), sample_element("/P2-W1"), a, b, status);
    check_output_line("weld table on a real weld " + status_text(status));

    RWDPUT(sample_element("/P2-W1"), sample_element("/P2-E1"), status);
    std::array<int32_t, 2> welded{};
    int32_t got = -1;
    // Reads the reference with the general attribute getter, so the record is checked by a path
    // other than the call that wrote it.
    GATRF1(sample_element("/P2-W1"), name_code("RWELD"), name_code("WLDREF"), welded, got);
    check_output_line("real weld " + status_text(status) + " welds " + known(welded));
    RWDPUT(implied, sample_element("/P2-E1"), status);
    check_output_line("real weld record on an implied weld " + status_text(status));
    AWDPUT(sample_element("/P2-W3"), sample_element("/P2-T1"), 3, status);
    int32_t unset = -1;
    // Has its own status because the results of the write and of the unset are printed on one
    // line.
    AWDUNS(sample_element("/P2-W3"), unset);
    check_output_line("additional weld " + status_text(status) + ", unset " + status_text(unset));

    // Attachments: the holder is made under the drawing for the first, a
    // later one takes the first free entry, zeros remove, a tube never has
    // any.
    std::array<int32_t, 20> values{};
    values[0] = 11;
    values[1] = 12;
    ABPPUT(kBolts, sample_element("/P2-E1"), name_code("ELBO"), values, status);
    check_output_line("elbow's bolts " + status_text(status) + " " + attachment("/P2-E1", name_code("ELBO"), "ABPA"));
    // Assigning a list replaces all 20 words. The 12 of the elbow's bolts is gone and the tee's
    // entry holds 21 and zeros.
    values = {21};
    ABPPUT(kMaterial, sample_element("/P2-T1"), name_code("TEE"), values, status);
    check_output_line("tee's material " + status_text(status) + " " + attachment("/P2-T1", name_code("TEE"), "ABPB"));
    // The same element and kind once more: the entry is replaced, so it reads [31] and the holder
    // does not grow.
    values = {31};
    ABPPUT(kMaterial, sample_element("/P2-T1"), name_code("TEE"), values, status);
    check_output_line("tee's material again " + status_text(status) + " " +
                      attachment("/P2-T1", name_code("TEE"), "ABPB"));
    // All zeros mean removal. The elbow's entry becomes free but stays in the holder, which the
    // flange's bolts make use of below.
    values = {};
    ABPPUT(kBolts, sample_element("/P2-E1"), name_code("ELBO"), values, status);
    check_output_line("elbow's bolts zeroed " + status_text(status) + " " +
                      attachment("/P2-E1", name_code("ELBO"), "ABPA"));
    // A tube is refused with status 6 even for zeros, which would remove the entry of a component.
    ABPPUT(kBolts, sample_element("/P2-E1"), kTube, values, status);
    check_output_line("tube's zeros " + status_text(status));
    ABPPUT(name_code("DESC"), sample_element("/P2-E1"), name_code("ELBO"), values, status);
    check_output_line("no attachment kind " + status_text(status));
    // The flange has no entry yet and takes the one freed by the elbow, ahead of the tee's. The
    // rows therefore start with 41 and 31; an entry added at the end would give 31 and 41.
    values = {41};
    ABPPUT(kBolts, sample_element("/P2-FL1"), name_code("FLAN"), values, status);
    go_to_reference(sample_element("/P2-SD"));
    std::vector<int32_t> rows;
    {
        int32_t count = -1;
        // Room for three rows of 23 words, each with 3 leading words and then the 20 values. The
        // first value of a row is at offset 3, so with two rows the loop picks words 3 and 26.
        std::array<int32_t, 3 * 23> words{};
        // The holder was made during this check and so is the drawing's last member. A step that
        // adds another member to the drawing after it would make this read the wrong element.
        move_down(name_code("LAST"), 1);
        GATITM(name_code("AITEMS"), words, count, read);
        for (int32_t i = 0; i + 2 < count; i += 23) {
            rows.push_back(words[static_cast<std::size_t>(i) + 3]);
        }
        return_up();
    }
    std::string firsts;
    for (int32_t value : rows) firsts += " " + std::to_string(value);
    check_output_line("flange's bolts " + status_text(status) + ", holder rows' first values" + firsts);
    // ABPDEL takes no argument and works from the current element, so the drawing has to be
    // current. The line printed after it shows that the tee's material is gone and the drawing is
    // still current.
    go_to_reference(sample_element("/P2-SD"));
    ABPDEL();
    check_output_line("after ABPDEL " + attachment("/P2-T1", name_code("TEE"), "ABPB") + " current " +
                      known(current_reference()));

    // Connection compatibility: a tube end reads its first p-point whatever
    // number it is given.
    int32_t result = -1;
    // The third word of each end is an element type here, not the 0 or 1 used for the weld and
    // joint tables.
    GTCKEY(end_of("/P2-E1", kTube, 1), end_of("/P2-T1", kTube, 1), result, status);
    int32_t other = -1;
    int32_t other_status = -1;
    GTCKEY(end_of("/P2-E1", kTube, 7), end_of("/P2-T1", kTube, 2), other, other_status);
    check_output_line("tube ends " + status_text(status) + " result " + std::to_string(result) + ", other points " +
                      status_text(other_status) + " result " + std::to_string(other));
    // Result 2 is the kind that bridge_checks gets for the same two ends through
    // spoolConnectionKey.
    GTCKEY(end_of("/P2-FL1", name_code("FLAN"), 2), end_of("/P2-G1", name_code("GASK"), 1), result, status);
    check_output_line("flange to gasket " + status_text(status) + " result " + std::to_string(result));
    // Without the gasket between them the flange and the valve do not match, which is status 3.
    // The result is not printed, since the status refuses the pair.
    GTCKEY(end_of("/P2-FL1", name_code("FLAN"), 2), end_of("/P2-V1", name_code("VALV"), 1), result, status);
    check_output_line("flange to flanged valve " + status_text(status));
    // Point 99 does not exist on the flange, so the call answers 1 and not the 3 of two ends that
    // do not match.
    GTCKEY(end_of("/P2-FL2", name_code("FLAN"), 99), end_of("/P2-FL2", name_code("FLAN"), 1), result, status);
    check_output_line("a p-point the flange lacks " + status_text(status));
    return 0;
}

// The code an operation would hand back for what the body throws, printed
// as the spooling commands print it.
template <typename Body>
void report(const std::string& label, Body body) {
    // Stays 0 when nothing is thrown. A refused change also has the code 0, so the two print alike
    // and the label has to tell them apart.
    int32_t code = 0;
    try {
        body();
    } catch (const SPOOL_Exception& failure) {
        code = spoolExceptionCode(failure);
    }
    check_output_line(label + " " + std::to_string(code));
    // Called after the label line is printed, so the message appears below the label it belongs
    // to.
    spoolReportCode(code);
    // The raised error is shown when the command would end.
    zek_report_pending_error();
    // Pushes out what is still buffered, so the lines of one report are written before the next
    // one starts.
    std::fflush(stdout);
}

int exception_checks() {
    check_output_line("--- checks");
    const DB_Ref drawing(sample_element("/P2-SD").data());
    // A code holds a module and a number as module * 1000 + number: 2007 is shown as (2,7) and
    // 4017 as (4,17). The spooling codes below 1000 carry no module and are shown under 83, such
    // as 14 as (83,14).
    report("library status 7", [] { spoolThrowLibraryError(7); });
    report("taken over", [&] { throw SPOOL_DependantSPLDRG(drawing); });
    report("still two paths", [&] { throw SPOOL_CantUpdate(drawing); });
    report("a module's code", [] { throw SPOOL_VenquorError(4017); });
    report("assertion", [] { spoolAssert(false); });
    report("database", [] { spoolCheckDatabase(false); });
    report("refused change", [] { throw SPOOL_MultiwriteError(); });
    // spoolAssert hands its condition on, so one nested call shows that both helpers let a true
    // condition through.
    report("helpers that hold", [] { spoolCheckDatabase(spoolAssert(true)); });
    // A piece other than the drawing is made current, so the line after the check can show that
    // spoolCheckModifiable left the current element alone.
    go_to_reference(sample_element("/P2-SP1"));
    report("modifiable drawing", [&] { spoolCheckModifiable(drawing, pack_name("MEM")); });
    check_output_line("current " + known(current_reference()));
    return 0;
}


// The engine's items for sample elements, the component or its implied tube.
SpoolItem item_of(std::string_view name, bool tube = false) {
    return SpoolItem(DB_Object::find(DB_Ref(sample_element(name).data())), tube);
}

// Writes the tube as "+tube", the same as spool_rows does, so the engine's items and the stored
// rows can be compared directly in the expected text.
std::string item_name(const SpoolItem& item) {
    if (!item.isValid()) return "none";
    return known(std::span<const int32_t, 2>(item.componentRef().asPointer(), 2)) + (item.isImpliedTube() ? "+tube" : "");
}

std::string items_text(const SpoolItemSet& items) {
    std::string text = "[";
    // A length of 1 means only the opening bracket is there, so the first item gets no space
    // before it.
    for (const SpoolItem& item : items) text += (text.size() == 1 ? "" : " ") + item_name(item);
    return text + "]";
}

// Unlike report, this only returns text and raises no message, and it keeps "nothing thrown" apart
// from a code of 0.
template <typename Body>
std::string thrown(Body body) {
    try {
        body();
    } catch (const SPOOL_Exception& failure) {
        return "code " + std::to_string(spoolExceptionCode(failure));
    }
    return "nothing thrown";
}

// Goes through the engine's bridges and prints the stored rows beside their answers, so a bridge
// is checked against the table and not only against itself. Each section starts from what the one
// before left in the field and the spool.
int bridge_checks() {
    KRVPPG();
    CATPPG();
    ISOPPG();
    check_output_line("--- checks");
    // These pointers are used until the end and compared with objects read back, so the object
    // cache must not be cleared before the last step.
    DB_Object* spool = DB_Object::find(DB_Ref(sample_element("/P2-SP1").data()));
    DB_Object* field = DB_Object::find(DB_Ref(sample_element("/P2-FW1").data()));

    SpoolItemSet items;
    spoolReadItems(spool, items);
    check_output_line("spool's items " + items_text(items));

    // Stored rows are outside input: a tube flag on a component without an
    // implied tube, and a row of an element that is no component, are
    // skipped.
    const ElementRef flange = sample_element("/P2-FL2");
    const ElementRef gasket = sample_element("/P2-G1");
    const ElementRef drawing = sample_element("/P2-SD");
    // Establishes what the next write relies on: the gasket has no implied tube, so a row with its
    // tube flag set names an item that does not exist.
    check_output_line(std::string("gasket's tube ") + (item_of("/P2-G1").hasImpliedTube() ? "yes" : "no"));
    int32_t status = -1;
    // The table stores all three rows with status 0 and does not judge them. It is spoolReadItems
    // that drops the gasket's tube and the drawing, which leaves [/P2-FL2].
    SPLPUT(sample_element("/P2-FW1"), std::array<int32_t, 6>{flange[0], flange[1], gasket[0], gasket[1], drawing[0], drawing[1]},
           std::array<int32_t, 3>{0, 1, 0}, 3, status);
    SpoolItemSet read;
    spoolReadItems(field, read);
    check_output_line("field's rows written " + status_text(status) + ", items " + items_text(read));

    // Written back as read; more than the table holds is refused.
    const int32_t rewritten = spoolWriteItems(field, read);
    // The write stores only the items that were read, so the two skipped rows are now gone from
    // the table too.
    check_output_line("field rewritten " + std::to_string(rewritten) + " " + spool_rows("/P2-FW1"));
    SpoolItemSet many;
    // Relies on the set keeping repeated items: 600 copies of the valve exceed the 500 rows and
    // answer 2, and the field's single row stays as it was.
    for (int i = 0; i < 600; ++i) many.insert(item_of("/P2-V1"));
    const int32_t refused = spoolWriteItems(field, many);
    check_output_line("600 items " + std::to_string(refused) + " " + spool_rows("/P2-FW1"));

    // The related pieces: a longer list than the attribute holds is cut and
    // reported.
    std::vector<DB_Object*> related(1001, spool);
    // The list is cut to 1000 and stored before the failure is thrown. Code 2 therefore does not
    // mean that nothing was written, as the 1000 read back show.
    check_output_line("1001 related " + thrown([&] { spoolWritePieceRefs(field, related); }));
    std::vector<DB_Object*> back;
    spoolReadPieceRefs(field, back);
    check_output_line("related read back " + std::to_string(back.size()));
    spoolWritePieceRefs(field, {spool});
    // Reads into a vector that still holds 1000 entries. The expected count of 1 shows that the
    // reader replaces the contents and does not append.
    spoolReadPieceRefs(field, back);
    check_output_line("one related " + std::to_string(back.size()));

    // Taking over: the spool gives the flange up, and both pieces name each
    // other as related.
    SpoolItemSet taken;
    // The first flange is already the field's and the second belongs to the spool, so the call has
    // to keep one and move the other. The field ends as [/P2-FL2 /P2-FL1] and the spool loses its
    // fifth row.
    taken.insert(item_of("/P2-FL2"));
    taken.insert(item_of("/P2-FL1"));
    const int32_t took = spoolTakeOverItems(field, taken);
    std::vector<DB_Object*> of_spool;
    spoolReadPieceRefs(spool, of_spool);
    spoolReadPieceRefs(field, back);
    // The field already named the spool from the write above, and its count stays 1, so taking
    // over does not add a related piece twice.
    check_output_line("taken over " + std::to_string(took) + " spool " + spool_rows("/P2-SP1") + " field " +
                      spool_rows("/P2-FW1") + ", related of the field " + std::to_string(back.size()) +
                      (back.size() == 1 && back[0] == spool ? " (the spool)" : "") + ", of the spool " +
                      std::to_string(of_spool.size()) + (!of_spool.empty() && of_spool.back() == field ? " (the field last)" : ""));

    // Weld and joint ends: a real weld is refused by the ends' table.
    DB_Object* implied = DB_Object::find(DB_Ref(sample_element("/P2-W2").data()));
    DB_Object* real = DB_Object::find(DB_Ref(sample_element("/P2-W1").data()));
    // One end on a tube and one on a component, so that reading back shows the tube flag and both
    // p-points survive storage.
    const SpoolItemEnd first(item_of("/P2-E1", true), OptionalNumber(2));
    const SpoolItemEnd second(item_of("/P2-T1"), OptionalNumber(1));
    const int32_t on_implied = spoolWriteJointEnds(implied, first, second);
    // WJTPUT answers 1 for a real weld in record_checks; the bridge answers 499 instead.
    const int32_t on_real = spoolWriteJointEnds(real, first, second);
    check_output_line("ends of the implied weld " + std::to_string(on_implied) + ", of the real weld " +
                      std::to_string(on_real));
    SpoolItemEnd a;
    SpoolItemEnd b;
    const int32_t got = spoolReadJointEnds(implied, a, b);
    check_output_line("read back " + std::to_string(got) + " " + item_name(a.item()) + " " +
                      std::to_string(a.point().value()) + ", " + item_name(b.item()) + " " +
                      std::to_string(b.point().value()));
    // The record of a real weld takes one element reference and no tube flag, so a tube cannot be
    // told from its component there. The bridge throws 499 for the tube and accepts the elbow
    // itself.
    const std::string of_tube = thrown([&] { spoolWriteRealWeld(real, item_of("/P2-E1", true)); });
    const std::string of_elbow = thrown([&] { spoolWriteRealWeld(real, item_of("/P2-E1")); });
    check_output_line("real weld of a tube " + of_tube + ", of the elbow " + of_elbow);
    // The end passed is the elbow's tube. This bridge returns its 499, where spoolWriteRealWeld
    // throws it.
    check_output_line("additional weld at a tube end " +
                      std::to_string(spoolWriteAdditionalWeld(
                          DB_Object::find(DB_Ref(sample_element("/P2-W3").data())), first)));

    // What is connected at the elbow's leave point, and the compatibility of
    // a flange and its gasket.
    SpoolItem far;
    OptionalNumber far_point;
    // Both results come back through the last two arguments. Point 2 of the elbow meets point 1 of
    // its own tube, since the implied tube starts where the elbow ends.
    spoolConnectedItem(item_of("/P2-E1"), OptionalNumber(2), far, far_point);
    check_output_line("at the elbow's p2 " + item_name(far) + " " + std::to_string(far_point.value()));
    int32_t kind = -1;
    // The return value is a status, 0 here, and the kind of the connection comes back separately.
    const int32_t key = spoolConnectionKey(SpoolItemEnd(item_of("/P2-FL1"), OptionalNumber(2)),
                                           SpoolItemEnd(item_of("/P2-G1"), OptionalNumber(1)), kind);
    check_output_line("flange to gasket " + std::to_string(key) + " kind " + std::to_string(kind));

    // A failure at an implied tube names the tube of the component.
    report("no path", [&] { throw SPOOL_NoPath(item_of("/P2-E1", true), DB_Ref(drawing.data()), name_code("ZONE")); });
    // Last, because the object pointers and the items made from them are used up to the step
    // before.
    DB_Object::clearCache();
    return 0;
}

class SpoolRecordsOnAbc : public ProjectCommands {};

TEST_F(SpoolRecordsOnAbc, FailuresReportedAsTheCommandsPrintThem) {
    const Outcome outcome = check_on_design(exception_checks);
    // A child that failed may have stopped halfway through its lines, so its status is asserted
    // before the text is compared.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "library status 7 2007\n"
              "(2,7)     A user-defined attribute cannot be named here\n"
              "taken over 14\n"
              "(83,14)   The path of spool drawing SPLDRG /P2-SD belongs to other spool drawings: SPLDRG /P2-SD may "
              "not take it over\n"
              "still two paths 17\n"
              "(83,17)   Spool drawing SPLDRG /P2-SD still has more than one path\n"
              // No module 4 is defined: the pair still shows.
              "a module's code 4017\n"
              "Module not defined in file\n"
              "Message number : (4:17)\n"
              "(4,17)\n"
              "assertion 499\n"
              "(83,499)  Spooling failed inside: the records of the spool drawing could not be used\n"
              "database 2\n"
              "(83,2)    A change of the spooling database failed\n"
              // A refused change reports nothing: the check printed its own refusal.
              "refused change 0\n"
              "helpers that hold 0\n"
              "modifiable drawing 0\n"
              "current /P2-SP1\n")
        << outcome.err;
}

TEST_F(SpoolRecordsOnAbc, TablesWrittenAndReadBack) {
    const Outcome outcome = check_on_design(record_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "501 items status 2 status 0 [/P2-E1 /P2-E1+tube /P2-T1 /P2-T1+tube /P2-FL1]\n"
              "count beyond the words status 2\n"
              "on the drawing status 1\n"
              "no items status 0 status 0 []\n"
              "two items status 0 status 0 [/P2-FL2 /P2-V1]\n"
              "unset status 0 status 0 []\n"
              "part number of the tee status 0 reads 7, its tube 4\n"
              "part number of its tube status 0 reads 8\n"
              "part number of the valve status 2\n"
              "joint table on a weld status 1, weld table read status 9\n"
              "weld ends status 0 read status 0 /P2-E1 0 2, /P2-T1 1 1\n"
              "joint ends status 0 read status 0 /P2-T1 1 1, /P2-E1 0 2\n"
              "joint unset status 0 read status 9\n"
              "weld table on a real weld status 1\n"
              "real weld status 0 welds /P2-E1\n"
              "real weld record on an implied weld status 1\n"
              "additional weld status 0, unset status 0\n"
              // A new holder under the drawing; the tee's entry is replaced in place.
              "elbow's bolts status 0 [11 12]\n"
              "tee's material status 0 [21]\n"
              "tee's material again status 0 [31]\n"
              "elbow's bolts zeroed status 0 []\n"
              "tube's zeros status 6\n"
              "no attachment kind status 1\n"
              // The flange takes the entry the elbow gave back.
              "flange's bolts status 0, holder rows' first values 41 31\n"
              "after ABPDEL [] current /P2-SD\n"
              "tube ends status 0 result 1, other points status 0 result 1\n"
              "flange to gasket status 0 result 2\n"
              "flange to flanged valve status 3\n"
              "a p-point the flange lacks status 1\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(SpoolRecordsOnAbc, BridgesOfTheEngine) {
    const Outcome outcome = check_on_design(bridge_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "spool's items [/P2-E1 /P2-E1+tube /P2-T1 /P2-T1+tube /P2-FL1]\n"
              "gasket's tube no\n"
              "field's rows written status 0, items [/P2-FL2]\n"
              "field rewritten 0 status 0 [/P2-FL2]\n"
              "600 items 2 status 0 [/P2-FL2]\n"
              "1001 related code 2\n"
              "related read back 1000\n"
              "one related 1\n"
              "taken over 0 spool status 0 [/P2-E1 /P2-E1+tube /P2-T1 /P2-T1+tube] field status 0 [/P2-FL2 /P2-FL1], "
              "related of the field 1 (the spool), of the spool 1 (the field last)\n"
              "ends of the implied weld 0, of the real weld 499\n"
              "read back 0 /P2-E1+tube 2, /P2-T1 1\n"
              "real weld of a tube code 499, of the elbow nothing thrown\n"
              "additional weld at a tube end 499\n"
              "at the elbow's p2 /P2-E1+tube 1\n"
              "flange to gasket 0 kind 2\n"
              "no path 4\n"
              "(83,4)    TUBI of ELBO /P2-E1 cannot join the path of spool drawing SPLDRG /P2-SD within the ZONE "
              "constraint\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
