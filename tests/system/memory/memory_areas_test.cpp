// Areas, element handles and slots, the error report and its handlers.
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "module/fatal_handler.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/memory/kestro_records.h"
#include "system/memory/kestro_fixture.h"
#include "system/process/process_exit.h"
#include "tests/system/memory/memory_resets.h"

namespace krv::testing {
namespace {

using namespace kestro_error;
namespace routine = kestro_routine;

using MemoryAreas = KestroTest;

// Answers the full sixteen characters, trailing blanks included, so the callers compare the
// padding as well as the text.
std::string tag_of(int32_t area) {
    std::array<char, 16> tag{};
    HQATAG(area, tag);
    return std::string(tag.data(), tag.size());
}

// Areas 1 to 127 are filled in turn, then one is freed and taken again, so that the table is full
// once more when the refused call comes.
TEST_F(MemoryAreas, NewAreaTakesLowestFreeNumberAndTheHundredTwentyEighthIsRefused) {
    for (int32_t n = 1; n <= 127; ++n) ASSERT_EQ(area(), n);
    expect_no_report();
    HDLTAR(3);
    EXPECT_EQ(area("TREE"), 3);
    // Starting from -1 shows that a refused call writes 0 into the number, rather than leaving it
    // as it was.
    int32_t refused = -1;
    HCRTAR(" ", refused);
    EXPECT_EQ(refused, 0);
    const KestroReport report = take_report();
    EXPECT_EQ(report.routine, routine::HCRTAR);
    EXPECT_EQ(report.error, TMA);
    EXPECT_EQ(report.message, "HCRTAR Area:'NULL KESTRO AREA' Error:19 TMA Too many areas (> 127)");
}

TEST_F(MemoryAreas, OptionsMustBeOneBlankOrExactlyTree) {
    for (const std::string_view bad : {"tree", "TREE ", "", "  ", "TRE", "X"}) {
        int32_t number = -1;
        HCRTAR(bad, number);
        EXPECT_EQ(number, 0) << '"' << bad << '"';
        // Taking the report also empties the list, so the next bad option again starts from no
        // reports.
        expect_report(routine::HCRTAR, AOP);
    }
    const int32_t plain = area(" ");
    const int32_t tree = area("TREE");
    // The six refusals above used up no number: the first accepted area is still 1.
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(tree, 2);
    expect_no_report();
    // Only the tree area keeps links.
    const int32_t a = element(plain);
    const int32_t b = element(plain);
    HINSEL(a, b, 6);
    expect_report(routine::HINSEL, ANT);
}

TEST_F(MemoryAreas, TagsKeepSixteenCharacters) {
    const int32_t a = area();
    EXPECT_EQ(tag_of(a), "KESTRO          ");
    // Seventeen letters go in and the Q falls off the end.
    HTAGAR(a, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(tag_of(a), "ABCDEFGHIJKLMNOP");
    HTAGAR(a, "Query Area");
    // A receiver longer than the tag is filled with blanks to its own length: ten characters of
    // text and ten blanks here.
    std::array<char, 20> wide{};
    HQATAG(a, wide);
    EXPECT_EQ(std::string(wide.data(), wide.size()), "Query Area          ");
    std::array<char, 4> narrow{};
    HQATAG(a, narrow);
    EXPECT_EQ(std::string(narrow.data(), narrow.size()), "Quer");
    HTAGAR(9, "X");
    expect_report(routine::HTAGAR, ARE);
    HQATAG(0, narrow);
    expect_report(routine::HQATAG, ARE);
}

TEST_F(MemoryAreas, HandlesAreAreaPlusSlotTimes128AndFreedSlotsAreReusedLastFirst) {
    // A first area is made and left alone, so that the area under test is 2 and its first three
    // handles are 130, 258 and 386.
    area();
    const int32_t a = area();
    ASSERT_EQ(a, 2);
    const int32_t e1 = element(a);
    const int32_t e2 = element(a);
    const int32_t e3 = element(a);
    EXPECT_EQ(e1, a + 128);
    EXPECT_EQ(e2, a + 256);
    EXPECT_EQ(e3, a + 384);
    HDLTEL(e2);
    // Slots 1 and 3 are still taken, so the new element gets the freed slot 2 and with it the very
    // handle that e2 held; an old copy of e2 now names the new element.
    EXPECT_EQ(element(a), a + 256);
    // The slot table doubles from 4 to 8: the next slots are 4, 5, ...
    EXPECT_EQ(element(a), a + 4 * 128);
    EXPECT_EQ(element(a), a + 5 * 128);
    // Freed in the order 1, 3, the slots come back as 3, 1.
    HDLTEL(e1);
    HDLTEL(e3);
    EXPECT_EQ(element(a), e3);
    EXPECT_EQ(element(a), e1);
    expect_no_report();
}

TEST_F(MemoryAreas, DeletedAreaFreesItsNumberAndItsHandlesFail) {
    const int32_t a = area();
    const int32_t e = element(a, 3, 2);
    HDLTAR(a);
    // HQEXST answers false without a report. The take_report below expects exactly one, which is
    // the one from HQLNIR.
    EXPECT_FALSE(HQEXST(e));
    EXPECT_EQ(HQLNIR(e), 0);
    const KestroReport report = take_report();
    EXPECT_EQ(report.error, ELM);
    // The first 32 characters reach just past the area's name. With the area gone its own tag
    // can't be shown, and the null area's name stands in the message.
    EXPECT_EQ(report.message.substr(0, 32), "HQLNIR Area:'NULL KESTRO AREA' E");
    HDLTAR(a);
    expect_report(routine::HDLTAR, ARE);
    EXPECT_EQ(area(), a);
}

TEST_F(MemoryAreas, BadHandlesReportElmInTheNullArea) {
    const int32_t a = area();
    HTAGAR(a, "Mine");
    const int32_t e = element(a, 1);
    // With a at 1 and e at 129, these are zero, two negative values, a handle with slot 0 (5), a
    // slot far past the table (12801), and slot 1 of area 2, which was not made (130).
    for (const int32_t bad : {0, -1, -128, 5, a + 128 * 100, e + 1}) {
        EXPECT_FALSE(HQEXST(bad));
        EXPECT_EQ(HGETI1(bad, 1), 0);
        const KestroReport report = take_report();
        EXPECT_EQ(report.routine, routine::HGETI1);
        EXPECT_EQ(report.error, ELM);
    }
    // A dead slot of a live area is reported in that area.
    HDLTEL(e);
    EXPECT_EQ(HQTYPE(e), 0);
    const KestroReport report = take_report();
    EXPECT_EQ(report.message, "HQTYPE Area:'Mine            ' Error:5 ELM ELMNT does not exist");
}

TEST_F(MemoryAreas, AnAreasOwnHandlerTakesItsFailuresAndMinusOneReplacesTheDefault) {
    // The handlers below are lambdas without captures, as a plain function pointer needs, so the
    // counters they change must be static.
    static int own_calls = 0;
    static int default_calls = 0;
    // Statics keep their values when the test is run again in the same process, so they are set
    // back here.
    own_calls = 0;
    default_calls = 0;
    const int32_t a = area();
    const int32_t b = area();
    HPLGER(a, [](int32_t, int32_t, std::string_view) { ++own_calls; });
    HPLGER(-1, [](int32_t, int32_t, std::string_view) { ++default_calls; });
    const int32_t ea = element(a, 1);
    const int32_t eb = element(b, 1);
    // The element has one word, so asking for word 5 fails in area a and goes to that area's own
    // handler.
    HGETI1(ea, 5);
    EXPECT_EQ(own_calls, 1);
    EXPECT_EQ(default_calls, 0);
    HGETI1(eb, 5);
    // Handle 0 belongs to no area, so its failure goes to the default handler, as does the one in
    // area b, which has no handler of its own.
    HGETI1(0, 1);
    EXPECT_EQ(own_calls, 1);
    EXPECT_EQ(default_calls, 2);
    // Area 99 does not exist, so the plug itself fails. The counting default handler receives that
    // report and stays in place.
    HPLGER(99, recording_handler);
    EXPECT_EQ(default_calls, 3);
}

TEST_F(MemoryAreas, MessageCutsLongTextsAtThirtyTwoCharacters) {
    KESTRO_Area* a = kestro_area(area());
    HTAGAR(1, "Zezave/DXINIT");
    // The 32 characters count from the error's code: four for the code and its blank, then 28 of
    // the text. Here the cut falls inside the number and takes the closing bracket with it.
    EXPECT_EQ(kestro_message(routine::HCRTEL, a, TME),
              "HCRTEL Area:'Zezave/DXINIT   ' Error:20 TME Too many elements (> 1677721");
    EXPECT_EQ(kestro_message(routine::HCRTEL, a, NS),
              "HCRTEL Area:'Zezave/DXINIT   ' Error:14 NS  NS is negative");
    // A routine number without a name prints as question marks, a null area gets the null area's
    // name, and error 77 is reported as 40 with no text.
    EXPECT_EQ(kestro_message(3, nullptr, 77), "?????? Area:'NULL KESTRO AREA' Error:40 ???");
}

TEST_F(MemoryAreas, NegativeCountsCreateAnEmptyElementAndTooManyWordsAreRefused) {
    const int32_t a = area();
    // Negative counts are taken as zero without a report; the single report expected after the
    // oversized request below would otherwise be one of two.
    const int32_t e = element(a, -5, -2);
    EXPECT_EQ(HQLNIR(e), 0);
    EXPECT_EQ(HQLNSA(e), 0);
    EXPECT_EQ(HQTYPE(e), 0);
    EXPECT_EQ(element(a, kKestroMaxWords + 1), 0);
    expect_report(routine::HCRTEL, IRL);
    EXPECT_EQ(element(77), 0);
    expect_report(routine::HCRTEL, ARE);
}

TEST_F(MemoryAreas, CopyTakesWordsStringsAndTypeButNoLinks) {
    const int32_t tree = area("TREE");
    const int32_t other = area();
    const int32_t owner = element(tree);
    const int32_t e = element(tree);
    // The link gives the source a relation in the tree area, so the HQTREE question on each copy
    // shows that it was not carried over.
    HINSEL(e, owner, 6);
    const std::array<int32_t, 3> values = {7, -8, 9};
    HPUTIA(e, 1, values, 3);
    HPUTS1(e, 0, "first", 5);
    // An empty string still counts as a string: the copies must have two.
    HPUTS1(e, 0, "", 0);
    HTYPEL(e, 4242);
    // One copy goes into the source's own area and one into an area without links, so both ways of
    // copying are covered.
    for (const int32_t into : {tree, other}) {
        int32_t copy = 0;
        HCPYEL(e, into, copy);
        ASSERT_NE(copy, 0);
        EXPECT_EQ(kestro_area_part(copy), into);
        EXPECT_EQ(words(copy), std::vector<int32_t>(values.begin(), values.end()));
        EXPECT_EQ(HQLNSA(copy), 2);
        EXPECT_EQ(string_at(copy, 1), "first");
        EXPECT_EQ(string_at(copy, 2), "");
        EXPECT_EQ(HQTYPE(copy), 4242);
        int32_t related = 0;
        EXPECT_FALSE(HQTREE(copy, 7, related));
    }
    // The failed HQTREE questions above are answers, not errors, so nothing may have been reported
    // in either round.
    expect_no_report();
    int32_t copy = -1;
    HCPYEL(e, 50, copy);
    EXPECT_EQ(copy, 0);
    expect_report(routine::HCPYEL, ARE);
}

TEST_F(MemoryAreas, CopyIntoItsOwnAreaSurvivesTheSlotTableGrowing) {
    const int32_t a = area();
    const int32_t source = element(a, 1);
    element(a);
    element(a);  // slots 1..3 taken: the copy makes the slot table grow
    HPUTI1(source, 1, 31);
    HPUTS1(source, 0, "kept", 4);
    int32_t copy = 0;
    // Making the new element replaces the slot table that the source's own slot lies in. A
    // reference to the source taken before the growth must not be used after it, or the copy would
    // read freed memory.
    HCPYEL(source, a, copy);
    // Slot 4 is the first one beyond the old table of four, which proves that the growth took
    // place during the copy.
    EXPECT_EQ(copy, a + 4 * 128);
    EXPECT_EQ(HGETI1(copy, 1), 31);
    EXPECT_EQ(string_at(copy, 1), "kept");
    expect_no_report();
}

TEST_F(MemoryAreas, ViewGivesTypeWordsInPlaceAndStringsOfALiveElementOnly) {
    const int32_t a = area();
    const int32_t e = element(a);
    const std::array<int32_t, 3> values = {7, -8, 9};
    HPUTIA(e, 1, values, 3);
    HPUTS1(e, 0, "first", 5);
    HPUTS1(e, 0, "", 0);
    HTYPEL(e, 4242);
    const KestroElementView view = kestro_view(e);
    ASSERT_TRUE(view.live());
    EXPECT_EQ(view.type(), 4242);
    EXPECT_EQ(std::vector<int32_t>(view.words().begin(), view.words().end()),
              std::vector<int32_t>(values.begin(), values.end()));
    // The view was taken before this write and still shows it, since it looks at the element's
    // words and holds no copy. Word 2 of the element is index 1 of the view.
    HPUTI1(e, 2, 80);
    EXPECT_EQ(view.words()[1], 80);
    EXPECT_EQ(view.string(1), "first");
    EXPECT_EQ(view.string(2), "");
    // The view takes string numbers from 1 up to the count. Unlike HGETS1 it does not count back
    // from the end for -1, and a missing string is an empty answer without a report.
    for (const int32_t missing : {0, -1, 3}) EXPECT_FALSE(view.string(missing).has_value()) << missing;
    const KestroElementView bare = kestro_view(element(a));
    EXPECT_TRUE(bare.live());
    EXPECT_TRUE(bare.words().empty());
    EXPECT_FALSE(bare.string(1).has_value());
    const int32_t gone = element(a);
    HDLTEL(gone);
    // Handle 0, a freed slot, a slot past the table and an area that was not made all give a view
    // that is not live, again without a report.
    for (const int32_t dead : {0, gone, e + 128 * 100, 77 + 128}) {
        const KestroElementView none = kestro_view(dead);
        EXPECT_FALSE(none.live()) << dead;
        EXPECT_FALSE(none.string(1).has_value()) << dead;
    }
    expect_no_report();
}

// The edit's string writes take the short way for a string rewritten in
// place: each case is checked against HPUTS1 on a twin element.
TEST_F(MemoryAreas, EditSetsWordsInPlaceAndWritesStringsAsHputs1Does) {
    const int32_t a = area();
    const int32_t e = element(a);
    const int32_t twin = element(a);
    for (const int32_t x : {e, twin}) {
        HPUTI1(x, 1, 5);
        HPUTS1(x, 0, "one", 3);
        HPUTS1(x, 0, "two", 3);
        HTYPEL(x, 77);
    }
    const KestroElementEdit edit = kestro_edit(e);
    ASSERT_TRUE(edit.live());
    EXPECT_EQ(edit.type(), 77);
    ASSERT_EQ(edit.words().size(), 1U);
    // The edit's words can be written directly, and the ordinary read below sees the change at
    // once.
    edit.words()[0] = 9;
    EXPECT_EQ(HGETI1(e, 1), 9);
    struct Case {
        int32_t istr;
        std::string_view text;
        int32_t nchars;
        int32_t error;  // 0: none
    };
    const std::string longer(300, 'x');
    // The cases build on each other. From "one" and "two", the first four rewrite strings in
    // place, shorter, padded, much longer and counted from the end. Case 3 appends at count plus
    // one and case 0 at the end, which makes four strings, so 7 lies beyond the last allowed
    // place, 5.
    const Case cases[] = {
        {1, "u", 1, 0},          {2, "padded", 9, 0},      {1, longer, 300, 0},   {-1, "back", 4, 0},
        {3, "appended", 8, 0},   {0, "end", 3, 0},         {2, "cut", 2, 0},      {7, "beyond", 6, kestro_error::EOD},
        {1, "bad", -1, kestro_error::NCH}, {1, "big", kKestroMaxStringLength + 1, kestro_error::SVL},
    };
    for (const Case& c : cases) {
        edit.put_string(c.istr, c.text, c.nchars);
        // A failing put_string reports under HPUTS1's number, so a handler can't tell the two ways
        // of writing apart.
        if (c.error != 0) expect_report(kestro_routine::HPUTS1, c.error);
        HPUTS1(twin, c.istr, c.text, c.nchars);
        if (c.error != 0) expect_report(kestro_routine::HPUTS1, c.error);
        // The counts must agree before the strings are compared one by one, or the loop could ask
        // the twin for a string it lacks.
        ASSERT_EQ(HQLNSA(e), HQLNSA(twin)) << c.istr << " " << c.text;
        for (int32_t i = 1; i <= HQLNSA(e); ++i) EXPECT_EQ(string_at(e, i), string_at(twin, i)) << c.text << " " << i;
    }
    expect_no_report();
    HDLTEL(e);
    const KestroElementEdit gone = kestro_edit(e);
    EXPECT_FALSE(gone.live());
    EXPECT_TRUE(gone.words().empty());
    // Writing through an edit that is not live does nothing and reports nothing, whereas HPUTS1 on
    // a dead handle is a failure.
    gone.put_string(1, "lost", 4);
    expect_no_report();
}

TEST_F(MemoryAreas, ScanVisitsLiveElementsInSlotOrder) {
    const int32_t a = area();
    const int32_t b = area();
    std::vector<int32_t> made;
    for (int i = 0; i < 6; ++i) made.push_back(element(a));
    HDLTEL(made[1]);
    HDLTEL(made[4]);
    std::vector<int32_t> seen;
    // Zero starts a scan at the first slot; each later call goes on from the handle it is given.
    int32_t e = 0;
    while (HSCNAR(a, e)) seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<int32_t>{made[0], made[2], made[3], made[5]}));
    // The call that finds no further element leaves the handle at the last one visited.
    EXPECT_EQ(e, made[5]);
    // A deleted element still marks a place to continue from.
    e = made[1];
    EXPECT_TRUE(HSCNAR(a, e));
    EXPECT_EQ(e, made[2]);
    expect_no_report();
    // A place to continue from must lie in the scanned area: a live element of area b is refused,
    // and so is a slot past the table below.
    e = element(b);
    EXPECT_FALSE(HSCNAR(a, e));
    expect_report(routine::HSCNAR, ENA);
    e = a + 128 * 1000;
    EXPECT_FALSE(HSCNAR(a, e));
    expect_report(routine::HSCNAR, ELM);
    e = 0;
    EXPECT_FALSE(HSCNAR(100, e));
    expect_report(routine::HSCNAR, ARE);
}

TEST_F(MemoryAreas, ModnmRewritesTheAreaPartAndKeepsNoElement) {
    const int32_t a = area();
    std::array<int32_t, 4> handles = {1 + 128 * 3, 0, 5 + 128 * 9, 7 + 128};
    // Only the first three entries are in range: 385 keeps area 1, zero stays zero, and 1157 (area
    // 5, slot 9) becomes 1153. The fourth is past the count and stays as it was. The area has no
    // elements at all, so the handles are not checked for existence.
    HMODNM(a, handles, 3);
    EXPECT_EQ(handles, (std::array<int32_t, 4>{a + 128 * 3, 0, a + 128 * 9, 7 + 128}));
    HMODNM(a, handles, 0);
    expect_no_report();
    HMODNM(a, handles, -1);
    expect_report(routine::HMODNM, NNM);
    // Five is more than the four entries the array holds.
    HMODNM(a, handles, 5);
    expect_report(routine::HMODNM, NNM);
    HMODNM(0, handles, 1);
    expect_report(routine::HMODNM, ARE);
}

TEST_F(MemoryAreas, UsageCountsLiveAndDeadElementsAndLargestContents) {
    const int32_t a = area();
    const int32_t e1 = element(a, 3, 1);
    const int32_t e2 = element(a, 10);
    element(a);
    HPUTS1(e1, 1, "twelve chars", 12);
    // The ten words of the deleted element must no longer count towards the largest, which is
    // therefore 3.
    HDLTEL(e2);
    KestroUsage usage;
    HUSAGE(a, usage);
    EXPECT_EQ(usage.live_elements, 2);
    EXPECT_EQ(usage.dead_elements, 1);
    EXPECT_EQ(usage.largest_word_count, 3);
    EXPECT_EQ(usage.largest_string_count, 1);
    EXPECT_EQ(usage.longest_string, 12);
    EXPECT_GT(usage.bytes_used, 3 * 4 + 12);
    EXPECT_EQ(usage.bytes_user_growth, 0);
    // Words grow to the next power of two: 3 exactly, then 4, then 8.
    HPUTI1(e1, 0, 1);
    // The fourth word fits exactly and the fifth makes room for eight, so three words of four
    // bytes each are left as spare growth.
    HPUTI1(e1, 0, 2);
    HUSAGE(a, usage);
    EXPECT_EQ(usage.bytes_user_growth, 3 * 4);
    // An area that does not exist gives a usage of zeros and no report, and overwrites what the
    // record held before.
    HUSAGE(55, usage);
    EXPECT_EQ(usage.live_elements, 0);
    EXPECT_EQ(usage.bytes_admin, 0);
    expect_no_report();
}

TEST_F(MemoryAreas, VersionIsSixBThree) {
    std::array<char, 5> text{};
    HVERSN(text);
    EXPECT_EQ(std::string(text.data(), text.size()), "6B3  ");
}

// Runs body in a child whose input is empty and whose standard output and
// error go to a file, and answers the child's status; the file's content
// comes back in output.
int run_capturing(const TempDir& dir, const std::function<void()>& body, std::string& output) {
    const std::string path = dir.file("out.txt");
    // A handler's question finds the end of its input, never the terminal.
    const std::string in = dir.file("in.txt");
    write_whole_file(in, "");
    const int status = run_in_child([&] {
        const int input = ::open(in.c_str(), O_RDONLY);
        ::dup2(input, 0);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        body();
        return 0;
    });
    output = read_whole_file(path);
    return status;
}

TEST(MemoryAreaFailures, ModuleFatalHandlerEndsTheProgramWithItsMessage) {
    TempDir dir;
    std::string output;
    const int status = run_capturing(
        dir,
        [] {
            HINIT(kestro_default_handler);
            // Plugged as the default, since the failing handle 0 belongs to no area that could
            // have a handler of its own.
            HPLGER(-1, FATSPL);
            HGETI1(0, 1);
        },
        output);
    EXPECT_EQ(status, 3);
    EXPECT_NE(output.find("HGETI1 Area:'NULL KESTRO AREA' Error:5 ELM"), std::string::npos) << output;
    EXPECT_NE(output.find("Fatal KESTRO Error"), std::string::npos) << output;
}

// In no-exit mode the exit routine comes back, and the handler ends the
// process itself: what the program's output stream holds still reaches its
// file.
TEST(MemoryAreaFailures, ModuleFatalHandlerInNoExitModeFlushesTheStreamsBeforeTheEnd) {
    TempDir dir;
    std::string output;
    const int status = run_capturing(
        dir,
        [&] {
            krv::SYNOEX();
            // Written to a file, this line may still sit in the stream's buffer when the handler
            // runs, and it would be lost if the process ended without a flush.
            std::fputs("kept line\n", stdout);
            HINIT(kestro_default_handler);
            HPLGER(-1, FATSPL);
            HGETI1(0, 1);
        },
        output);
    EXPECT_EQ(status, 3);
    EXPECT_NE(output.find("kept line\n"), std::string::npos) << output;
}

TEST(MemoryAreaFailures, DefaultHandlerWritesItsLinesAndAborts) {
    TempDir dir;
    std::string output;
    const int status = run_capturing(
        dir,
        [] {
            HINIT(kestro_default_handler);
            int32_t a = 0;
            HCRTAR("bad", a);
        },
        output);
    EXPECT_GE(status, 1000);  // ended by the abort signal
    EXPECT_NE(output.find(" \nKESTRO default error handler entered\n \n"
                          "HCRTAR Area:'NULL KESTRO AREA' Error:2 AOP Invalid AOPTS parameter\n"),
              std::string::npos)
        << output;
}

TEST(MemoryAreaFailures, FailureBeforeStartUpAborts) {
    TempDir dir;
    std::string output;
    const int status = run_capturing(
        dir,
        [] {
            // Clearing the record in the child leaves the manager of the test program as it was.
            reset_kestro();
            // No handler is plugged yet, so the manager writes its own short line and aborts,
            // without the usual area and error text.
            HQLNIR(129);
        },
        output);
    EXPECT_GE(status, 1000);
    EXPECT_NE(output.find(" \nHQLNIR: KESTRO not initialised!\n"), std::string::npos) << output;
}

TEST(MemoryAreaFailures, HandlerMayThrowBackToItsCaller) {
    struct Failure {
        int32_t error;
    };
    // This handler leaves by an exception instead of returning, so the failing routine never gets
    // to give its neutral result. It stays plugged after the test; KestroTest's SetUp replaces it
    // with the recording one.
    HINIT([](int32_t, int32_t error, std::string_view) { throw Failure{error}; });
    int32_t a = 0;
    HCRTAR(" ", a);
    try {
        // The area is live but has no elements, so slot 1 in it is a handle that fails.
        HPUTI1(a + 128, 1, 5);
        ADD_FAILURE() << "the handler did not run";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.error, ELM);
    }
}

}  // namespace
}  // namespace krv::testing
