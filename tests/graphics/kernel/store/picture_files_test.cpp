// Picture files: pictures saved and read back by another process, the lists
// a file holds, and files that the store refuses whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"

namespace krv::testing {
namespace {

// Builds two pictures through kernel calls, saves them and compares what comes back by text dumps
// that leave out element tokens. Saving, listing and retrieving each open the file, make a class 1
// call and close it again, so a test can change single words or cut the length between calls.
// Damaged copies must be refused with the store's picture table and element count unchanged. A
// derived fixture writes an earlier layout by hand, record by record, to check that it is widened
// while being read.
class PictureFiles : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Reals reals = reals_of({1, 0, 0});
        // Font 1 is set because the saved font list reports it: the entry 1, kStrokeFontNumber,
        // 1.0f, 0, and beside it one numbered -1 with the font number negated.
        class1(3, ints_of({0, 1, font_token(), kStrokeFontNumber, 0}), &reals);
        ASSERT_TRUE(queued_errors().empty());
    }
    void TearDown() override {
        for (int32_t& token : files_) FHLOSE(token, "KEEP");
        StoreTest::TearDown();
    }

    // Picture 3: A with child B (a master) and sibling C (an instance of B
    // and a text); A has user data and an outline group. Picture 9: one polyline.
    void make_pictures() {
        define_picture(3, {0, 0, 100, 50});
        set_picture(3);
        a_ = define_segment();
        define_group(1);
        polyline({0, 0, 10, 10});
        HLENIR(source_, 0);
        for (const int32_t w : {1, 2, 3, 4, 5}) HPUTI1(source_, 0, w);
        class1(12, ints_of({0, 3, 1, source_}));
        define_group(2);
        polyline({1, 1, 2, 2, 3, 3});
        // The outline value 4 joins the group number, so this group is found afterwards as 2 + 4 *
        // 256 = 1026.
        class1(13, ints_of({0, 2, 4}));
        b_ = define_segment(6);
        define_group(1);
        polyline({5, 5, 6, 6});
        class2(8, ints_of({0, 7, 8}));
        // A must be current again before C is defined: relation 3 makes a sibling of the current
        // segment, so without this step C would become a sibling of B.
        class2(13, ints_of({a_, 0, 0}));
        c_ = define_segment(3);
        define_group(1);
        instance(7, 8, {1, 0, 0, 1, 20, 0});
        text("HI");
        define_picture(9, {0, 0, 10, 10});
        set_picture(9);
        define_segment();
        define_group(4);
        polyline({0, 0, 9, 9});
        ASSERT_TRUE(queued_errors().empty());
    }

    // A block of 32 words is one record, 128 bytes, the unit the tests use when they cut files.
    // files_ keeps the token so that TearDown can close the file if a test leaves it open.
    int32_t open(const std::string& path, std::string_view status = "OLD,MODIFY") {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(path, status, "DB,BL 32", token)) << FLSTXT();
        files_.push_back(token);
        return token;
    }
    void close(int32_t token) {
        std::erase(files_, token);
        FHLOSE(token, "KEEP");
    }

    // Saves with header data; the numbers after it choose the pictures.
    bool save(const std::string& path, std::vector<int32_t> data, int32_t data_count) {
        const int32_t file = open(path, "NEW,MODIFY");
        HLENIR(source_, 0);
        for (const int32_t w : data) HPUTI1(source_, 0, w);
        // The first data_count words are header data and the rest picture numbers: {5, 9} with 1
        // stores header word 5 and picture 9, while {11, 22, 33} with 3 names no picture and both
        // are saved. The first integer of the answer is 1 on success, 0 on failure.
        const bool saved = class1(6, ints_of({0, file, source_, data_count}))[0] == 1;
        close(file);
        return saved;
    }

    // Function 11 takes no range; the others take a first entry and a count, where count 0 means
    // up to the end. The list arrives in an element made for the call, and answer[5] holds the
    // total, 0 or less for a start past the end.
    std::vector<int32_t> read_list(int32_t function, const std::string& path, int32_t first, int32_t count,
                                   int32_t* total = nullptr, int32_t* status = nullptr) {
        const int32_t file = open(path);
        int32_t result = 0;
        HCRTEL(kernel_state().area, 0, 0, result);
        const Ints answer =
            class1(function, function == 11 ? ints_of({0, file, result}) : ints_of({0, file, first, count, result}));
        std::vector<int32_t> held = words(result);
        HDLTEL(result);
        close(file);
        if (total != nullptr) *total = answer[5];
        if (status != nullptr) *status = answer[0];
        return held;
    }

    // in_file is the picture's number in the file and number the one it gets in the store, so one
    // saved picture can be read several times under different numbers.
    bool retrieve(const std::string& path, int32_t in_file, int32_t number) {
        const int32_t file = open(path);
        Reals bounds{};
        const bool done = class1(9, ints_of({0, file, in_file, number}), &bounds)[0] == 1;
        close(file);
        return done;
    }

    // The shape of a picture's tree, its masters by the places of their
    // segments, and every segment's words.
    static std::string dump(int32_t number) {
        std::ostringstream out;
        const int32_t position = picture_record(number);
        if (position == 0) return "none";
        const int32_t picture = HGETI1(picture_store().picture_table, position + 2);
        for (int32_t i = 4; i <= 7; ++i)
            out << "bound " << HGETI1(picture_store().picture_table, position + i - 1) << "\n";
        std::vector<int32_t> order;
        std::vector<std::pair<int32_t, int32_t>> due;  // (segment, depth)
        int32_t child = 0;
        std::vector<int32_t> top;
        for (bool more = kernel_tree_step(picture, kFirstChild, child); more;
             more = kernel_tree_step(child, kNextSibling, child)) {
            top.push_back(child);
        }
        // Pushed in reverse because due is popped from the back: the first child comes out first,
        // and its descendants before its next sibling. Picture 3 gives A, B, C as segments 1, 2, 3
        // at depths 0, 1, 0.
        for (auto it = top.rbegin(); it != top.rend(); ++it) due.emplace_back(*it, 0);
        while (!due.empty()) {
            const auto [segment, depth] = due.back();
            due.pop_back();
            order.push_back(segment);
            out << "segment " << order.size() << " depth " << depth << ":";
            for (const int32_t w : words(segment)) out << " " << w;
            out << "\n";
            std::vector<int32_t> below;
            for (bool more = kernel_tree_step(segment, kFirstChild, child); more;
                 more = kernel_tree_step(child, kNextSibling, child)) {
                below.push_back(child);
            }
            for (auto it = below.rbegin(); it != below.rend(); ++it) due.emplace_back(*it, depth + 1);
        }
        const std::vector<int32_t> masters = words(picture);
        // A master record is four words: 4, the two name words and the segment token. Tokens can
        // differ between processes, so the place in the walk is printed instead, for B "master 7 8
        // at 2". A segment outside this picture would get a place one past the last.
        for (std::size_t at = 0; at + 3 < masters.size(); at += 4) {
            const auto place = std::find(order.begin(), order.end(), masters[at + 3]) - order.begin() + 1;
            out << "master " << masters[at + 1] << " " << masters[at + 2] << " at " << place << "\n";
        }
        return out.str();
    }

    // Word k of record r of a file (both from 1).
    int32_t file_word(const std::string& path, int32_t record, int32_t k) {
        const int32_t file = open(path);
        std::array<int32_t, 32> words{};
        EXPECT_TRUE(FHRREC(file, record, words, 32));
        close(file);
        return words[static_cast<std::size_t>(k - 1)];
    }
    void set_file_word(const std::string& path, int32_t record, int32_t k, int32_t value) {
        const int32_t file = open(path);
        std::array<int32_t, 32> words{};
        EXPECT_TRUE(FHRREC(file, record, words, 32));
        // The whole record is read, changed in one word and written back, so the other 31 words
        // stay as saved. k counts from 1, the array from 0.
        words[static_cast<std::size_t>(k - 1)] = value;
        EXPECT_TRUE(FHWREC(file, record, words, 32));
        close(file);
    }
    // The record of picture 3's segment directory.
    int32_t directory_record(const std::string& path) { return file_word(path, file_word(path, 1, 20), 3); }

    TempDir dir_;
    std::vector<int32_t> files_;
    int32_t a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(PictureFiles, AnotherProcessReadsThePicturesBackWordForWord) {
    make_pictures();
    const std::string file = dir_.file("pictures.dat");
    ASSERT_TRUE(save(file, {11, 22, 33}, 3));
    const std::string first = dump(3) + dump(9);
    const std::string dump_file = dir_.file("first.txt");
    std::ofstream(dump_file) << first;
    // The directory places A, B and C by their tree codes.
    const int32_t directory = directory_record(file);
    // The directory is one length word and seven words a segment, so three segments give 22. Word
    // 5 of an entry is the tree code: 6 for a child, and for C 19 = 1 * 16 + 3, which climbs one
    // step from B to A and takes its sibling.
    EXPECT_EQ(file_word(file, directory, 1), 1 + 3 * 7);
    EXPECT_EQ(file_word(file, directory, 1 + 5), 6);
    EXPECT_EQ(file_word(file, directory, 1 + 7 + 5), 6);
    EXPECT_EQ(file_word(file, directory, 1 + 14 + 5), 19);
    EXPECT_EQ(file_word(file, directory, 1 + 7 + 2), 7);  // B's master name
    EXPECT_EQ(file_word(file, 1, 1), 'G');

    const int result = run_in_child([&] {
        fh_configure();
        GOPEN("", recording_callback);
        int32_t total = 0;
        FAIL_CHILD_IF(read_list(7, file, 1, 0, &total) != (std::vector<int32_t>{11, 22, 33}), 2);
        FAIL_CHILD_IF(total != 3, 3);
        FAIL_CHILD_IF(read_list(7, file, 2, 5) != (std::vector<int32_t>{22, 33}), 4);
        FAIL_CHILD_IF(read_list(8, file, 1, 0, &total) != (std::vector<int32_t>{3, 9}), 5);
        const std::vector<int32_t> fonts = read_list(10, file, 1, 0, &total);
        const std::vector<int32_t> expected{1,  kStrokeFontNumber,  std::bit_cast<int32_t>(1.0f), 0,
                                            -1, -kStrokeFontNumber, std::bit_cast<int32_t>(1.0f), 0};
        FAIL_CHILD_IF(fonts != expected || total != 2, 6);
        FAIL_CHILD_IF(!retrieve(file, 3, 30) || !retrieve(file, 9, 40), 7);
        std::ifstream in(dump_file);
        std::stringstream wanted;
        wanted << in.rdbuf();
        std::string again = dump(30) + dump(40);
        FAIL_CHILD_IF(again != wanted.str(), 8);
        // Read twice: two pictures, each with its own master.
        FAIL_CHILD_IF(!retrieve(file, 3, 31), 9);
        // If picture 31 had taken over the master of picture 30, the search for it among 31's own
        // segments would fail and the printed place would differ.
        FAIL_CHILD_IF(dump(31) != dump(30), 10);
        FAIL_CHILD_IF(!queued_errors().empty(), 11);
        return 0;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(PictureFiles, ListsVersionAndTheirBounds) {
    make_pictures();
    const std::string file = dir_.file("lists.dat");
    ASSERT_TRUE(save(file, {5, 9}, 1));  // header data 5, then picture 9 alone
    int32_t total = 0;
    int32_t status = 0;
    EXPECT_EQ(read_list(8, file, 1, 0, &total), (std::vector<int32_t>{9}));
    // Starting past the end of the contents list is no error: the answer is an empty list with
    // status 1.
    EXPECT_TRUE(read_list(8, file, 4, 0, &total, &status).empty());
    EXPECT_LE(total, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_list(10, file, 2, 1),
              (std::vector<int32_t>{-1, -kStrokeFontNumber, std::bit_cast<int32_t>(1.0f), 0}));
    // The font list is stricter: two entries from entry 2 of 2 go past the end, and the call fails
    // with error 65.
    read_list(10, file, 2, 2, nullptr, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(queued_errors(), (Errors{{65, 2}}));
    const std::vector<int32_t> version = read_list(11, file, 0, 0);
    EXPECT_EQ(std::string(version.begin(), version.end()), "PC 05");
    std::string identification;
    for (int32_t k = 1; k <= 15; ++k) identification += static_cast<char>(file_word(file, 1, k));
    EXPECT_EQ(identification, "GK 1.0    PC 05");  // the version in characters 1 to 9
    EXPECT_FALSE(retrieve(file, 3, 30));           // picture 3 was not saved
    EXPECT_EQ(queued_errors(), (Errors{{4, 2}}));
}

TEST_F(PictureFiles, AnEmptyStoreSavesAnEmptyContentsList) {
    GOPEN("", recording_callback);  // no pictures and no fonts
    const std::string file = dir_.file("empty.dat");
    ASSERT_TRUE(save(file, {}, 0));
    EXPECT_EQ(file_word(file, 1, 17), 0);
    EXPECT_EQ(file_word(file, 1, 18), 0);
    EXPECT_EQ(file_word(file, 1, 19), 0);
    EXPECT_EQ(file_word(file, 1, 21), 0);
    EXPECT_TRUE(read_list(8, file, 1, 0).empty());
    EXPECT_EQ(std::filesystem::file_size(file), 128u);
}

TEST_F(PictureFiles, ADeeperSegmentBeforeASiblingClimbsTwoSteps) {
    define_picture(3);
    set_picture(3);
    const int32_t a = define_segment();
    define_segment(6);
    define_segment(6);
    // Going back to a makes the last segment its sibling. In the file it follows the deepest one,
    // so its code climbs twice before the sibling step: 2 * 16 + 3 = 35.
    class2(13, ints_of({a, 0, 0}));
    define_segment(3);
    const std::string file = dir_.file("deep.dat");
    ASSERT_TRUE(save(file, {}, 0));
    const int32_t directory = directory_record(file);
    EXPECT_EQ(file_word(file, directory, 1 + 21 + 5), 2 * 16 + 3);
}

TEST_F(PictureFiles, DamagedFilesLeaveTheStoreAsItWas) {
    make_pictures();
    const std::string saved = dir_.file("good.dat");
    ASSERT_TRUE(save(saved, {1, 2, 3}, 3));
    const int32_t directory = directory_record(saved);
    // Word 4 of a directory entry is the record where the segment's words start.
    const int32_t a_words = file_word(saved, directory, 1 + 4);
    const int32_t records = static_cast<int32_t>(std::filesystem::file_size(saved) / 128);
    struct Case {
        std::string name;
        std::function<void(const std::string&)> damage;
        int32_t code;
    };
    // Cutting the file gives 78, contradictory words 84, and tree codes with no segment to climb
    // to or follow 85. The lengths 13 and 20 fail because 13 is no multiple of 7 and 20 is not 1
    // plus such a multiple. Word 15 of record 1 is the last digit of the version. In A's first
    // record, word 8 is a group header and word 9 the header of that group's first primitive.
    const std::vector<Case> cases{
        {"header only", [&](const std::string& f) { std::filesystem::resize_file(f, 128); }, 78},
        {"no header", [&](const std::string& f) { std::filesystem::resize_file(f, 60); }, 78},
        {"contents cut", [&](const std::string& f) { std::filesystem::resize_file(f, 128 * (records - 1)); }, 78},
        {"directory cut", [&](const std::string& f) { std::filesystem::resize_file(f, 128 * (directory - 1)); }, 78},
        {"segments cut", [&](const std::string& f) { std::filesystem::resize_file(f, 128 * a_words); }, 78},
        {"foreign", [&](const std::string& f) { set_file_word(f, 1, 1, 'X'); }, 84},
        {"version 06", [&](const std::string& f) { set_file_word(f, 1, 15, '6'); }, 84},
        {"short identification", [&](const std::string& f) { set_file_word(f, 1, 15, ' '); }, 84},
        {"contents not 7 a record", [&](const std::string& f) { set_file_word(f, 1, 21, 13); }, 84},
        {"header data record", [&](const std::string& f) { set_file_word(f, 1, 16, 1); }, 84},
        {"directory length", [&](const std::string& f) { set_file_word(f, directory, 1, 20); }, 84},
        {"tree relation", [&](const std::string& f) { set_file_word(f, directory, 1 + 5, 5); }, 84},
        {"word count", [&](const std::string& f) { set_file_word(f, directory, 1 + 7, 0); }, 84},
        {"huge word count", [&](const std::string& f) { set_file_word(f, directory, 1 + 7, 2'000'000'000); }, 84},
        {"climb above", [&](const std::string& f) { set_file_word(f, directory, 1 + 5, 16 + 6); }, 85},
        {"sibling of the picture", [&](const std::string& f) { set_file_word(f, directory, 1 + 5, 3); }, 85},
        {"group overruns", [&](const std::string& f) { set_file_word(f, a_words, 8, plain_group_header(1, 400)); }, 84},
        {"segment class", [&](const std::string& f) { set_file_word(f, a_words, 1, 0x0000C001); }, 84},
        {"record class", [&](const std::string& f) { set_file_word(f, a_words, 9, primitive_header(12, 1, 5)); }, 84},
        {"long claimed", [&](const std::string& f) { set_file_word(f, directory, 1 + 7, 1'000'000); }, 78},
        {"older layout", [&](const std::string& f) { set_file_word(f, 1, 15, '4'); }, 119},
    };
    // Compared again after each refusal: a retrieval that fails half way must leave no table entry
    // and no element behind.
    const std::vector<int32_t> table = words(picture_store().picture_table);
    const int32_t elements = live_elements();
    for (const Case& c : cases) {
        const std::string damaged = dir_.file("damaged.dat");
        std::filesystem::copy_file(saved, damaged, std::filesystem::copy_options::overwrite_existing);
        c.damage(damaged);
        EXPECT_FALSE(retrieve(damaged, 3, 30)) << c.name;
        Errors errors = queued_errors();
        // An older layout is announced with 126 before the refusal, so that pair is checked and
        // removed; the size test comes first because errors[0] and erase need an element.
        if (c.code == 119) {
            ASSERT_EQ(errors.size(), 2u);
            EXPECT_EQ(errors[0], (std::pair<int32_t, int32_t>{126, 1}));
            errors.erase(errors.begin());
        }
        EXPECT_EQ(errors, (Errors{{c.code, 2}})) << c.name;
        EXPECT_EQ(words(picture_store().picture_table), table) << c.name;
        EXPECT_EQ(live_elements(), elements) << c.name;
    }
    // The header of a foreign file is refused by every reader but the version's.
    const std::string foreign = dir_.file("foreign.dat");
    std::filesystem::copy_file(saved, foreign);
    set_file_word(foreign, 1, 1, 'X');
    int32_t status = 1;
    read_list(7, foreign, 1, 0, nullptr, &status);
    EXPECT_EQ(status, 0);
    read_list(11, foreign, 0, 0, nullptr, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(queued_errors(), (Errors{{84, 2}}));
}

// A file of the layout before 05: instances name their master by a key of
// the picture, the directory's entries have six words.
class OlderPictureFiles : public PictureFiles {
protected:
    static int32_t bits(float value) { return std::bit_cast<int32_t>(value); }
    void write_old_file(const std::string& path, int32_t b_length) {
        // The same path is written twice in one test, and status NEW is for a file that does not
        // exist yet.
        std::filesystem::remove(path);
        const int32_t file = open(path, "NEW,MODIFY");
        std::array<int32_t, 32> record{};
        const std::string identification = "GK 1.0    PC 04";
        for (std::size_t i = 0; i < identification.size(); ++i) record[i] = identification[i];
        record[19] = 2;  // the contents list at record 2, one entry
        record[20] = 7;
        FHWREC(file, 1, record, 32);
        // After the 7 come picture number 3, the directory's record 3 and the four bounds. The
        // words not listed become 0.
        record = {7, 3, 3, bits(0), bits(0), bits(100), bits(50)};
        FHWREC(file, 2, record, 32);
        // The length is 13 = 1 + 2 * 6. An entry has one key word, 0 or 8, where the newer layout
        // has two name words; then come the segment's first record, 4 or 5, the tree code 6, and
        // last the word count, 10 or 7.
        record = {13, 6, 0, 4, 6, 3, 10, 6, 8, 5, 6, 3, 7};
        FHWREC(file, 3, record, 32);
        // The lengths nest: the instance is 8 words (header, key 8, six reals), its group 9 with
        // the group header, the segment 10 with its own.
        record = {kNewSegmentHeader, plain_group_header(1, 9), primitive_header(6, 0, 8), 8,
                  bits(1), bits(0), bits(0), bits(1), bits(20), bits(0)};
        FHWREC(file, 4, record, 32);
        // With b_length 5 the polyline's header and four reals fill the group's 6 words exactly.
        record = {kNewSegmentHeader | segment_flag::kMaster, plain_group_header(1, 6), primitive_header(3, 1, b_length),
                  bits(0), bits(0), bits(1), bits(1)};
        FHWREC(file, 5, record, 32);
        close(file);
    }
};

TEST_F(OlderPictureFiles, AreWidenedAsTheyAreRead) {
    const std::string path = dir_.file("old.dat");
    write_old_file(path, 5);
    const bool read = retrieve(path, 3, 30);
    EXPECT_EQ(queued_errors(), (Errors{{126, 1}}));
    ASSERT_TRUE(read);
    std::string events;
    GKTRPC([&](int32_t e, std::span<int32_t> ints, std::span<const float>) {
        events += static_cast<char>(e);
        if (e == 'F') ints[0] = 0;
    }, 30);
    // The run I O ? P J occurs twice: after F for the instance of the master, and later for the
    // same segment as a child of the first.
    EXPECT_EQ(events, "IOFIO?PJPIO?PJJ");
    const std::string shape = dump(30);
    // Key 8 became the pair 3 8, whose first word is the picture's number in the file, not the 30
    // it was stored under.
    EXPECT_NE(shape.find("master 3 8 at 2"), std::string::npos) << shape;
    // The second name word makes the instance 9 words long, so its group's length has to grow from
    // 9 to 10.
    EXPECT_NE(shape.find(" " + std::to_string(plain_group_header(1, 10)) + " " + std::to_string(kInstanceHeader) +
                         " 3 8 "),
              std::string::npos)
        << shape;

    // A record of no length cannot be walked: the file is refused whole.
    const std::vector<int32_t> table = words(picture_store().picture_table);
    write_old_file(path, 0);
    EXPECT_FALSE(retrieve(path, 3, 31));
    EXPECT_EQ(queued_errors(), (Errors{{126, 1}, {119, 2}}));
    EXPECT_EQ(words(picture_store().picture_table), table);
}

TEST_F(PictureFiles, AFailedWriteIsReported) {
    make_pictures();
    const std::string path = dir_.file("read_only.dat");
    const int32_t file = open(path, "NEW,MODIFY");
    FHSWIT(file, "READ");
    // Words after the data count are picture numbers, so the five words left by make_pictures have
    // to go.
    HLENIR(source_, 0);
    EXPECT_EQ(class1(6, ints_of({0, file, source_, 0}))[0], 0);
    EXPECT_EQ(queued_errors(), (Errors{{77, 2}}));
}

}  // namespace
}  // namespace krv::testing
