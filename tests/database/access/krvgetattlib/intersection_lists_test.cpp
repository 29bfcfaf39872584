// Intersection-point lists written to and read from ABC's branch /B1, their
// fields, the fields' positions and the router text, and damaged lists read
// without leaving the stored words; run in a child on the sample project
// that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/position_actions.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/language/values/identifier_blocks.h"

namespace krv::testing {
namespace {

using List = std::array<int32_t, kIntersectionListWords>;
using Words = std::vector<int32_t>;

// Builds an element identifier as the word block the lists store. Its first word counts the whole
// block, that word included: 7 words for /V1, 8 for /FL1. The offsets worked out further down rest
// on these sizes.
Words named(std::string_view name) { return Block(Block::kLook).name(name).words(); }
// The compass direction E as the position compiler writes it.
const Words kEast{6, kPositionStreamKind, 2, 21, 11, 61};

// The item must start at its own length word, so callers cut it out as item[0] words from there.
// The returned length, not a terminator, ends the text.
std::string identifier_text(const Words& item) {
    std::array<char, 200> text{};
    int32_t length = 0;
    int32_t status = 0;
    IDRTXT(item, text, 200, length, status);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

std::string direction_text(const Words& item) {
    std::array<char, 200> text{};
    int32_t length = 0;
    int32_t status = 0;
    DORTXT(item, 1, text, length, status);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// The two vectors must be distinct: inserting a vector's own range into itself is undefined, as
// growth may move the words being copied.
void append(Words& to, const Words& more) { to.insert(to.end(), more.begin(), more.end()); }

// An entry of the type with its fields: the length word in front.
Words entry(int32_t type, std::initializer_list<Words> fields) {
    // The 0 holds the place of the length word, which is known only once the fields are in.
    Words words{0, type};
    for (const Words& f : fields) append(words, f);
    // An entry's length leaves out the length word itself, unlike an identifier's or the list's
    // total. The 27 words of valve_point() give 26, so the next entry starts at this one's
    // position + length + 1.
    words[0] = static_cast<int32_t>(words.size()) - 1;
    return words;
}

// The point at /V1 with direction E, after /FL1.
Words valve_point() {
    // Words by offset from the length word: 0 length, 1 type, 2 tag, 3-9 /V1, 10 tag, 11-16
    // direction E, 17 end of directions, 18 tag, 19-26 /FL1. That makes 27 words, with the after
    // identifier at offset 19.
    return entry(intersection::kPoint, {{intersection::kAtElement}, named("/V1"), {intersection::kDirection}, kEast,
                                        {intersection::kEndOfDirections}, {intersection::kAfter}, named("/FL1")});
}

// Lays out a whole list: total words, number of entries, then the entries end to end. The entries
// must fit in kIntersectionListWords, as the copy does not check.
List list_of(const std::vector<Words>& entries) {
    // The zeroed tail matters: lists are compared as whole arrays, so words beyond the total take
    // part in the comparison.
    List list{};
    Words words{0, static_cast<int32_t>(entries.size())};
    for (const Words& e : entries) append(words, e);
    // The total counts both head words: 44 entries of 27 words give 2 + 1188 = 1190, and an empty
    // list would give 2.
    words[0] = static_cast<int32_t>(words.size());
    std::copy(words.begin(), words.end(), list.begin());
    return list;
}

// Stores the list on the current element, since WRINCO is given no element; the caller must have
// gone to the branch first. Returns the status as text, 0 when the list is stored.
std::string written(const List& list) {
    int32_t status = -1;
    WRINCO(list, status);
    return std::to_string(status);
}

// Folds count and status into one number: a failure comes out negative, so status 563 prints as
// -563 and can't be taken for a count.
int32_t count_now() {
    int32_t count = -1;
    int32_t status = -1;
    QIPNUM(count, status);
    return status == 0 ? count : -status;
}

// The text arrives one character code to a word and is narrowed here. It is returned beside a
// failing status too, which lets the damaged lists show how far the writer got.
std::string router_text(std::string_view name) {
    std::array<int32_t, 1000> text{};
    int32_t length = -1;
    int32_t status = -1;
    QROFCN(sample_element(name), text, length, status);
    std::string s;
    for (int32_t i = 0; i < length; ++i) s += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return "status " + std::to_string(status) + " [" + s + "]";
}

// Size of one stored part of the current element's list, or -1 if the read fails. The count goes
// in as the room available and comes back as the words read.
int32_t part_words(int32_t part) {
    std::array<int32_t, 500> words{};
    int32_t count = 500;
    DGETIA(part, words, count);
    const bool read = db_last_error() == 0;
    // Cleared only after the result is taken; an error left standing would be seen by the next
    // db_last_error() test.
    db_clear_error();
    return read ? count : -1;
}

int list_checks() {
    check_output_line("--- checks");
    const ElementRef branch = sample_element("/B1");
    // A valve holds no such list, so this first check shows the refusal. The branch must then be
    // made current, because the list calls that follow take the current element.
    go_to_reference(sample_element("/V1"));
    check_output_line("count at a valve " + std::to_string(count_now()));
    go_to_reference(branch);
    List list{};
    int32_t status = -1;
    RDINCO(list, status);
    check_output_line("bare branch [" + std::to_string(list[0]) + ", " + std::to_string(list[1]) + "] count " +
             std::to_string(count_now()) + " text " + router_text("/B1"));

    // 44 entries of 27 words: 1,190 words in three parts, read back whole.
    const List long_list = list_of(std::vector<Words>(44, valve_point()));
    // 1190 words fill two parts of 500 and 190 words of a third. The third still reads as 500, so
    // a part's size doesn't tell how much of it is in use; the list's total does.
    check_output_line("long list written " + written(long_list));
    List back{};
    RDINCO(back, status);
    check_output_line("long list " + std::to_string(long_list[0]) + " words, read back " +
             (back == long_list ? "equal" : "DIFFERENT") + ", count " + std::to_string(count_now()) + ", parts " +
             std::to_string(part_words(name_code("IPLA"))) + " " + std::to_string(part_words(name_code("IPLB"))) + " " +
             std::to_string(part_words(name_code("IPLC"))) + " " + std::to_string(part_words(name_code("IPLD"))));
    // Shrunk to 14 entries (380 words): the later parts stay but are not read.
    const List short_list = list_of(std::vector<Words>(14, valve_point()));
    // back still holds the long list here. The comparison passes only if the read replaces
    // everything after word 380 with zeros, taking nothing from the old parts still stored.
    written(short_list);
    RDINCO(back, status);
    check_output_line("short list read back " + std::string(back == short_list ? "equal" : "DIFFERENT") + ", count " +
             std::to_string(count_now()) + ", part 2 kept " + std::to_string(part_words(name_code("IPLB"))));

    // One point and one element plane.
    const Words plane = entry(intersection::kPlane, {{intersection::kOfElement}, named("/V1"), {intersection::kNoAfter},
                                                     {intersection::kLast}, named("/FL1"), {intersection::kFixed}});
    // With no direction, the end-of-directions tag follows the identifier at once: 2 + 1 + 8 + 1 +
    // 1 = 13 words.
    const Words bare_point = entry(intersection::kPoint, {{intersection::kAtElement}, named("/FL1"),
                                                          {intersection::kEndOfDirections}, {intersection::kNoAfter}});
    // The entries take 27, 21 and 13 words and start at words 3, 30 and 51, so the total is 63.
    // The position checks and most of the damaged lists are built on this list.
    const List mixed = list_of({valve_point(), plane, bare_point});
    written(mixed);
    std::array<int32_t, 1000> position{};
    std::array<int32_t, 1000> direction{};
    std::array<int32_t, 1000> leave{};
    std::array<int32_t, 500> after{};
    std::array<int32_t, 500> at{};
    bool has_direction = false;
    bool has_leave = false;
    // Set to true so that the point, which carries no fixed tag, shows whether the call clears it;
    // infinite is preset for the plane in the same way.
    bool fixed = true;
    bool at_element = false;
    int32_t after_tag = 0;
    QIPPNS(1, position, has_direction, direction, has_leave, leave, after_tag, after, fixed, at_element, at, status);
    check_output_line("point: status " + std::to_string(status) + " at " + identifier_text(Words(at.begin(), at.begin() + at[0])) +
             (at_element ? " element" : "") + (has_direction ? " dir " : "") +
             direction_text(Words(direction.begin(), direction.begin() + direction[0])) + (has_leave ? " leave" : "") +
             " after " + std::to_string(after_tag) + " " +
             identifier_text(Words(after.begin(), after.begin() + after[0])) + (fixed ? " fixed" : "") +
             " position item " + std::to_string(position[0]));
    bool of_element = false;
    bool infinite = true;
    std::array<int32_t, 1000> first{};
    std::array<int32_t, 1000> second{};
    std::array<int32_t, 1000> third{};
    std::array<int32_t, 500> last{};
    std::array<int32_t, 1000> offset{};
    QIPPLS(2, of_element, at, first, second, third, after_tag, after, infinite, fixed, last, offset, status);
    check_output_line("plane: status " + std::to_string(status) + (of_element ? " of " : " ") +
             identifier_text(Words(at.begin(), at.begin() + at[0])) + " after " + std::to_string(after_tag) +
             " last " + identifier_text(Words(last.begin(), last.begin() + last[0])) + (fixed ? " fixed" : "") +
             (infinite ? " infinite" : "") + " offset item " + std::to_string(offset[0]));
    int32_t found = 0;
    // The finders take a list in memory and the 1-based word where an entry starts, not an entry
    // number. Entry 1 starts at word 3 and its after identifier lies 19 words on, at 22.
    QIPAFT(3, mixed, found, status);
    check_output_line("after identifier of entry 1 at " + std::to_string(found) + " status " + std::to_string(status));
    // mixed[2] is entry 1's length, 26, so entry 2 starts at 3 + 26 + 1 = 30. Its last identifier
    // lies 12 words on, at 42.
    const int32_t second_entry = 3 + mixed[2] + 1;
    QIPLST(second_entry, mixed, found, status);
    check_output_line("last identifier of entry 2 at " + std::to_string(found) + " status " + std::to_string(status));
    // The position is 1-based and the array 0-based, hence the - 1: mixed[29] is 20, which puts
    // entry 3 at 30 + 20 + 1 = 51.
    const int32_t third_entry = second_entry + mixed[static_cast<std::size_t>(second_entry - 1)] + 1;
    QIPAFT(third_entry, mixed, found, status);
    check_output_line("entry 3 has no after element: " + std::to_string(status));
    check_output_line("text " + router_text("/B1"));
    // A plane's after and last identifiers lie behind its 113 flag; the
    // after finder walks a plane's own fields, not a point's.
    const List flagged = list_of({entry(intersection::kPlane, {{intersection::kOfElement}, named("/V1"),
                                                               {intersection::kInfinite}, {intersection::kAfter},
                                                               named("/FL1"), {intersection::kLast}, named("/V1")})});
    // Turns a 1-based position from a finder into the identifier's text, copying as many words as
    // its length word says. In this list the after identifier is at word 15 and the last one at
    // 24. flagged is never written, so the branch keeps mixed for the checks that follow.
    const auto item_at = [&](int32_t p) {
        const auto from = flagged.begin() + (p - 1);
        return identifier_text(Words(from, from + flagged[static_cast<std::size_t>(p - 1)]));
    };
    int32_t last_at = 0;
    int32_t last_status = 0;
    QIPAFT(3, flagged, found, status);
    QIPLST(3, flagged, last_at, last_status);
    check_output_line("flagged plane: after " + std::to_string(status) + " " + item_at(found) + "last " +
                      std::to_string(last_status) + " " + item_at(last_at));

    // Entry numbers and kinds out of place.
    for (const int32_t i : {0, 4}) {
        // 0 and 4 lie just outside the three stored entries on either side, and both must give the
        // same status.
        int32_t type = -1;
        QIPTYP(i, type, status);
        check_output_line("type of entry " + std::to_string(i) + ": " + std::to_string(status));
    }
    QIPPLS(1, of_element, at, first, second, third, after_tag, after, infinite, fixed, last, offset, status);
    check_output_line("point read as a plane " + std::to_string(status));
    std::array<int32_t, 6> small{};  // /V1's identifier takes 7
    QIPPNS(1, position, has_direction, direction, has_leave, leave, after_tag, after, fixed, at_element, small,
           status);
    check_output_line("identifier into 6 words " + std::to_string(status));

    // Damaged lists: a length word of 0, an entry past the total, an item
    // past its entry, a count far beyond the entries.
    List damaged = mixed;
    // A reader stepping by length + 1 would land inside entry 2 from here. The router text
    // therefore stops after entry 1, yet still closes with Exit.
    damaged[static_cast<std::size_t>(second_entry - 1)] = 0;
    written(damaged);
    int32_t type = 0;
    QIPTYP(2, type, status);
    check_output_line("length word 0: entry 2 " + std::to_string(status) + ", text " + router_text("/B1"));
    damaged = mixed;
    // Gives a total of 53, while entry 3 runs from word 51 to 63: its length and type lie inside
    // the total, its end does not.
    damaged[0] = third_entry + 2;
    written(damaged);
    QIPTYP(3, type, status);
    check_output_line("entry past the total " + std::to_string(status));
    damaged = mixed;
    damaged[4] = 400;  // /V1's identifier claims 400 words
    written(damaged);
    QIPPNS(1, position, has_direction, direction, has_leave, leave, after_tag, after, fixed, at_element, at, status);
    check_output_line("item past its entry " + std::to_string(status));
    QIPAFT(3, damaged, found, status);
    check_output_line("its after field " + std::to_string(status));
    damaged = mixed;
    // QIPNUM hands back the stored number as it is. The text shows all three real entries before
    // its 565, so the walk is stopped by the list's words and not by the count.
    damaged[1] = 2147483647;
    written(damaged);
    check_output_line("count 2147483647: " + std::to_string(count_now()) + " text " + router_text("/B1"));

    // A refused part is reported, and the list stays as it was.
    written(mixed);
    // ok is not looked at. If the lock failed to take, the write would return 0 and the count
    // would be 14 instead of 3.
    bool ok = false;
    BPUTL(name_code("LOCK"), -1, branch, name_code("BRAN"), ok);
    go_to_reference(branch);
    check_output_line("locked branch: write " + written(short_list) + ", count " + std::to_string(count_now()));
    check_output_line("--- end");
    return 0;
}

class IntersectionListsOnAbc : public ProjectCommands {};

// The child's status is asserted first, so a failed run shows its output rather than a long text
// difference. The output is compared as one string: a check added, moved or reworded above needs
// the same change at the same place here.
TEST_F(IntersectionListsOnAbc, StoreReadAndWriteBack) {
    const Outcome outcome = check_on_design(list_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "count at a valve -563\n"
              "bare branch [2, 0] count 0 text status 0 []\n"
              "long list written 0\n"
              "long list 1190 words, read back equal, count 44, parts 500 500 500 0\n"
              "short list read back equal, count 14, part 2 kept 500\n"
              "point: status 0 at /V1  element dir E after 106 /FL1  position item 0\n"
              "plane: status 0 of /V1  after 108 last /FL1  fixed offset item 0\n"
              "after identifier of entry 1 at 22 status 0\n"
              "last identifier of entry 2 at 42 status 0\n"
              "entry 3 has no after element: 565\n"
              // Each identifier's text ends in a blank; a point without an
              // after element has no after part.
              "text status 0 [Router\nClear All\nNew Point /V1  Dir E After /FL1 \n"
              "New Plane /V1  Last /FL1  Fixed\nNew Point /FL1 \nExit\n]\n"
              "flagged plane: after 0 /FL1 last 0 /V1 \n"
              "type of entry 0: 564\n"
              "type of entry 4: 564\n"
              "point read as a plane 566\n"
              "identifier into 6 words 522\n"
              "length word 0: entry 2 565, text status 565 [Router\nClear All\nNew Point /V1  Dir E After /FL1 \n"
              "Exit\n]\n"
              "entry past the total 565\n"
              "item past its entry 565\n"
              "its after field 565\n"
              "count 2147483647: 2147483647 text status 565 [Router\nClear All\nNew Point /V1  Dir E After /FL1 \n"
              "New Plane /V1  Last /FL1  Fixed\nNew Point /FL1 \nExit\n]\n"
              "locked branch: write 18, count 3\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
