// Element definitions and skeletons read from template files written block by
// block through the file layer, as the schema compiler lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "database/kernel/attributes/element_details.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace {

using krv::db_error_detail;
using krv::db_last_error;
using krv::name_code;
using Words = std::vector<int32_t>;

// A block is 512 words, or 2048 bytes. Its last word links to the next block of a chain, which
// leaves 511 for data.
constexpr int32_t kBlockWords = 512;
constexpr int32_t kFirstSchema = name_code("TESTY");
constexpr int32_t kSecondSchema = name_code("OTHER");
constexpr int32_t kBox = name_code("BOX");
constexpr int32_t kBig = name_code("BIG");
constexpr int32_t kOdd = name_code("ODD");
constexpr int32_t kLoose = name_code("LOOSE");
constexpr int32_t kNameTable = name_code("NAME");

// A template file built in memory: block 1 its header, then every stretch as
// a chain of blocks. A spare block sits between the blocks of a chain, so a
// reader that does not follow the links reads the wrong words.
class TemplateFile {
public:
    struct Element {
        int32_t type;
        Words definition;
        Words element_skeleton;
        Words da_skeleton;
    };

    // The header block is added at once, zeroed, so that it is block 1 and the first stretch
    // starts at block 2. Its words are filled in by write().
    explicit TemplateFile(int32_t schema) : schema_(schema) { blocks_.emplace_back(); }

    void add(Element element) { elements_.push_back(std::move(element)); }

    // Writes the file and answers its path.
    std::string write(const krv::testing::TempDir& dir, const std::string& name) {
        // Puts the lookup in ascending order of type, whatever order the test added the elements
        // in. Call write() once per object, since it appends the stretches to the blocks already
        // there.
        std::sort(elements_.begin(), elements_.end(),
                  [](const Element& a, const Element& b) { return a.type < b.type; });
        Words lookup;
        for (const Element& element : elements_) {
            // An entry takes 7 words: the type, then the first block and the length of the
            // definition, the element skeleton and the DA skeleton. An empty part is entered as 0
            // and 0.
            lookup.push_back(element.type);
            for (const Words* part :
                 {&element.definition, &element.element_skeleton, &element.da_skeleton}) {
                lookup.push_back(stretch(*part));
                lookup.push_back(static_cast<int32_t>(part->size()));
            }
        }
        // The lookup can only be laid out after the parts, because it holds their block numbers.
        // That makes it the last stretch in the file.
        const int32_t lookup_block = stretch(lookup);
        // The reference is taken only now because stretch() grows the vector, which may move the
        // blocks and leave an earlier reference dangling.
        std::array<int32_t, kBlockWords>& header = blocks_[0];
        header[0] = 6;
        header[2] = schema_;
        header[3] = 3;
        header[4] = 3;
        header[5] = static_cast<int32_t>(elements_.size());
        header[7] = lookup_block;

        const std::string path = dir.file(name);
        int32_t token = 0;
        EXPECT_TRUE(krv::FHFIND(path, "NEW, MODIFY", "DB, BL 512", token)) << krv::FLSTXT();
        for (std::size_t n = 0; n < blocks_.size(); ++n) {
            // Records are numbered from 1, the vector from 0.
            EXPECT_TRUE(krv::FHWREC(token, static_cast<int32_t>(n + 1), blocks_[n], kBlockWords));
        }
        EXPECT_TRUE(krv::FHLOSE(token, "KEEP"));
        return path;
    }

    int32_t blocks() const { return static_cast<int32_t>(blocks_.size()); }

private:
    // Appends the words as a chain and returns the number of its first block, or 0 for no words. A
    // stretch of 1500 words is split into 511, 511 and 478; starting at block 2 it takes blocks 2,
    // 4 and 6, with spares at 3 and 5.
    int32_t stretch(const Words& words) {
        if (words.empty()) return 0;
        const auto first = static_cast<int32_t>(blocks_.size() + 1);
        for (std::size_t at = 0; at < words.size(); at += 511) {
            blocks_.emplace_back();
            const std::size_t count = std::min<std::size_t>(511, words.size() - at);
            std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(at), count, blocks_.back().begin());
            // Only a block with a successor gets a spare and a link, so the link word of the last
            // block stays 0. Exactly 511 words need one block, 512 need two.
            if (at + 511 < words.size()) {
                std::array<int32_t, kBlockWords> spare;
                spare.fill(0x7777);
                blocks_.push_back(spare);
                // The spare is already in the vector here, so the block to link is the one before
                // it, and the next data block will be size plus 1. After blocks 2 and 3 are added,
                // word 511 of block 2 becomes 4.
                blocks_[blocks_.size() - 2][511] = static_cast<int32_t>(blocks_.size() + 1);
            }
        }
        return first;
    }

    int32_t schema_;
    std::vector<Element> elements_;
    std::vector<std::array<int32_t, kBlockWords>> blocks_;
};

// A definition with the parts its readers walk: an integer descriptor, a
// reference descriptor with one target type, one allowed member type and any
// owner.
Words box_definition() {
    // The layout is 14 header words, the integer descriptor at word 14 (7 words), the reference
    // descriptor at word 21 (11 words) and the member list at word 32, 33 words in all. The damage
    // table further down addresses these positions, so any change here has to be carried over
    // there.
    Words words(14, 0);
    words[1] = kBox;
    words[2] = kBox;
    words[3] = 1;
    // Words 9 to 12 tell a reader how far to walk: two descriptors, one member type, the member
    // list at word 32, and -1 for any owner.
    words[9] = 2;
    words[10] = 1;
    words[11] = 32;
    words[12] = -1;
    const Words integer{name_code("LEVE"), 7, 3, 1, 0, 11, 0};
    // The second word of a descriptor is its length. The target count is the tenth word, so it
    // falls on word 30 of the definition, with the target type after it.
    const Words reference{name_code("SPRE"), 11, 4, 1, 0, 12, 0, 0, 0, 1, kLoose};
    words.insert(words.end(), integer.begin(), integer.end());
    words.insert(words.end(), reference.begin(), reference.end());
    words.push_back(kLoose);
    return words;
}

// A definition with no descriptors and no lists, padded to size words.
Words plain_definition(int32_t type, std::size_t size) {
    Words words(size, 0);
    words[1] = type;
    // The filler depends on the position, so a word read from the wrong place or block shows up in
    // the comparison.
    for (std::size_t n = 14; n < size; ++n) words[n] = static_cast<int32_t>(n * 3 + 1);
    return words;
}

class ElementDetails : public ::testing::Test {
protected:
    void SetUp() override {
        // The error state is shared by the whole process, so what an earlier test left is cleared
        // before db2_init is judged by it.
        krv::db_clear_error();
        ASSERT_TRUE(krv::db2_init(0)) << db_last_error();
    }
    void TearDown() override {
        krv::db_clear_error();
        // The database layer is shut down before the files are closed, because it reads its
        // templates through these tokens.
        krv::db2_finish();
        for (int32_t& token : tokens_) krv::FHLOSE(token, "KEEP");
    }

    // Opens the file as the template of its type.
    void open(TemplateFile& file, int32_t schema, const std::string& name) {
        const std::string path = file.write(dir_, name);
        int32_t token = 0;
        ASSERT_TRUE(krv::FHFIND(path, "OLD, READ", "READONLY, DB, BL 512", token)) << krv::FLSTXT();
        // The token is recorded before the template is opened, so TearDown closes the file even
        // when the next assertion fails.
        tokens_.push_back(token);
        ASSERT_TRUE(krv::db2_open_template_db(schema, token))
            << db_last_error() << " " << db_error_detail();
    }

    // Copies the words out of the span, which only points at storage it does not own. A request
    // for part 0 fills the first span alone, so the second must come back empty.
    static Words definition(int32_t schema, int32_t type) {
        std::span<const int32_t> first;
        std::span<const int32_t> second{};
        EXPECT_TRUE(krv::db2_get_element_details(schema, type, 0, first, second))
            << db_last_error() << " " << db_error_detail();
        EXPECT_TRUE(second.empty());
        return {first.begin(), first.end()};
    }

    krv::testing::TempDir dir_;
    std::vector<int32_t> tokens_;
};

TEST_F(ElementDetails, DefinitionsAndSkeletonsReadBackAsWritten) {
    TemplateFile file(kFirstSchema);
    const Words skeleton{0, 0, 7, -2147483647, 5};
    file.add({kBox, box_definition(), skeleton, {kNameTable, 3, 0, 0, 0}});
    // The sizes sit around the 511 data words of a block: 512 spills a single word into a second
    // block, 511 fills one exactly, and the skeleton of 1023 words below takes three blocks, the
    // last with one word.
    file.add({kBig, plain_definition(kBig, 512), {}, {}});
    file.add({kOdd, plain_definition(kOdd, 511), Words(1023, 9), {}});
    file.add({kLoose, plain_definition(kLoose, 14), {}, {}});
    open(file, kFirstSchema, "testy.dat");

    EXPECT_EQ(definition(kFirstSchema, kBox), box_definition());
    EXPECT_EQ(definition(kFirstSchema, kBig), plain_definition(kBig, 512));
    EXPECT_EQ(definition(kFirstSchema, kOdd), plain_definition(kOdd, 511));

    std::span<const int32_t> first;
    std::span<const int32_t> second;
    ASSERT_TRUE(krv::db2_get_element_details(kFirstSchema, kBox, 1, first, second));
    EXPECT_EQ(Words(first.begin(), first.end()), skeleton);
    EXPECT_EQ(Words(second.begin(), second.end()), (Words{kNameTable, 3, 0, 0, 0}));
    // Part 2 and, further down, part 1 of the same type give the same skeleton, here without a DA
    // skeleton.
    ASSERT_TRUE(krv::db2_get_element_details(kFirstSchema, kOdd, 2, first, second));
    EXPECT_EQ(Words(first.begin(), first.end()), Words(1023, 9));
    EXPECT_TRUE(second.empty());

    // Loaded once: the second request answers the same words.
    std::span<const int32_t> again;
    ASSERT_TRUE(krv::db2_get_element_details(kFirstSchema, kOdd, 1, again, second));
    // Comparing addresses and not contents shows that the words were kept and not read a second
    // time.
    EXPECT_EQ(again.data(), first.data());
}

TEST_F(ElementDetails, UnknownTypesAndTemplatesAreRefused) {
    TemplateFile file(kFirstSchema);
    file.add({kBox, box_definition(), {}, {}});
    file.add({kOdd, plain_definition(kOdd, 20), {}, {}});
    open(file, kFirstSchema, "testy.dat");
    std::span<const int32_t> first;
    std::span<const int32_t> second;
    for (const int32_t type : {kBig, kLoose, name_code("A"), name_code("ZZZZZZ")}) {
        EXPECT_FALSE(krv::db2_get_element_details(kFirstSchema, type, 0, first, second));
        EXPECT_EQ(db_last_error(), 3);
        // Without this, error 3 from one type could pass for the result of the next.
        krv::db_clear_error();
    }
    EXPECT_FALSE(krv::db2_get_element_details(kFirstSchema, kBig, 0, first, second));
    EXPECT_EQ(std::string(db_error_detail()), "Element type is BIG");
    krv::db_clear_error();
    EXPECT_FALSE(krv::db2_get_element_details(kSecondSchema, kBox, 0, first, second));
    // A schema with no open template gives 519, which keeps it apart from a type that the template
    // lacks (3).
    EXPECT_EQ(db_last_error(), 519);
}

TEST_F(ElementDetails, DefinitionFoundInWhicheverTemplateHasIt) {
    TemplateFile first_file(kFirstSchema);
    first_file.add({kBox, box_definition(), {}, {}});
    open(first_file, kFirstSchema, "first.dat");
    TemplateFile second_file(kSecondSchema);
    second_file.add({kOdd, plain_definition(kOdd, 30), {}, {}});
    open(second_file, kSecondSchema, "second.dat");

    std::span<const int32_t> found;
    // With 0 as the first argument the open templates are searched. ODD is only in the second, and
    // its absence from the first must leave no error behind, as the check for 0 below shows.
    ASSERT_TRUE(krv::db2_get_element_definition(0, kOdd, found)) << db_error_detail();
    EXPECT_EQ(Words(found.begin(), found.end()), plain_definition(kOdd, 30));
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_FALSE(krv::db2_get_element_definition(0, kBig, found));
    EXPECT_EQ(db_last_error(), 3);
    EXPECT_EQ(std::string(db_error_detail()), "Element type is BIG");
    krv::db_clear_error();
    // A first argument of 12 is refused with an error of its own, 41, although ODD itself could be
    // found.
    EXPECT_FALSE(krv::db2_get_element_definition(12, kOdd, found));
    EXPECT_EQ(db_last_error(), 41);
}

TEST_F(ElementDetails, FailedReadNamesTheFile) {
    // Blocks: the header, three of the definition with spares between them
    // (2 to 6), the lookup (7).
    TemplateFile file(kFirstSchema);
    file.add({kBig, plain_definition(kBig, 1500), {}, {}});
    // The steps of open() are repeated here because the test needs the path, to shorten the file
    // later, and the token, to find it in the message.
    const std::string path = file.write(dir_, "cut.dat");
    int32_t token = 0;
    ASSERT_TRUE(krv::FHFIND(path, "OLD, READ", "READONLY, DB, BL 512", token));
    tokens_.push_back(token);
    ASSERT_TRUE(krv::db2_open_template_db(kFirstSchema, token)) << db_error_detail();
    // The file loses the definition's last block after the template was opened.
    ASSERT_EQ(file.blocks(), 7);
    // Five blocks remain, so the definition's last block (6) and the lookup (7) are both gone.
    // Error 38 with EOF therefore comes from reading the definition, the lookup having been read
    // when the template was opened.
    std::filesystem::resize_file(path, 5 * 2048);

    std::span<const int32_t> first;
    std::span<const int32_t> second;
    EXPECT_FALSE(krv::db2_get_element_details(kFirstSchema, kBig, 0, first, second));
    EXPECT_EQ(db_last_error(), 38);
    const std::string detail(db_error_detail());
    EXPECT_EQ(detail.rfind("2GED:Name is /", 0), 0U) << detail;
    EXPECT_NE(detail.find("cut.dat,Templ type is TESTY,Token is " + std::to_string(token) +
                          ",Mondra error is EOF"),
              std::string::npos)
        << detail;
    krv::db_clear_error();
    // Nothing half-read stays behind: the next request reads again.
    EXPECT_FALSE(krv::db2_get_element_details(kFirstSchema, kBig, 0, first, second));
    EXPECT_EQ(db_last_error(), 38);
}

TEST_F(ElementDetails, DamagedDefinitionsAreRefusedNamingTheCheck) {
    // One word of box_definition() is replaced per entry, and check is the part of the message
    // that names the test it must fail.
    struct Damage {
        int32_t word;  // -1: the definition cut to 10 words
        int32_t value;
        const char* check;
    };
    // The values sit just beyond a limit of the 33 words. Length 19 puts descriptor 2 at 14 + 19 =
    // 33, past the end. Length 13 for descriptor 2 ends at 21 + 13 = 34. Two targets do not fit in
    // its 11 words. Two members from word 32 would need word 33, and a list at word 3 lies inside
    // the header. One owner gives word 0, because word 13 holds 0.
    const std::vector<Damage> damages{
        {-1, 0, "definition of 10 words is shorter than its header"},
        {9, -1, "descriptor count -1 does not fit"},
        {9, 3, "descriptor count 3 does not fit"},
        {15, 6, "descriptor 1 at word 14 has length 6"},
        {15, 0, "descriptor 1 at word 14 has length 0"},
        {15, 19, "descriptor 2 at word 33 runs past"},
        {22, 9, "descriptor 2 at word 21 has length 9"},
        {22, 13, "descriptor 2 at word 21 runs past"},
        {30, 2, "descriptor 2 at word 21 has target count 2"},
        {30, -2, "descriptor 2 at word 21 has target count -2"},
        {10, -2, "member count is -2"},
        {10, 2, "member list of 2 at word 32 is outside"},
        {11, 33, "member list of 1 at word 33 is outside"},
        {11, 3, "member list of 1 at word 3 is outside"},
        {12, 1, "owner list of 1 at word 0 is outside"},
    };
    TemplateFile file(kFirstSchema);
    std::vector<int32_t> types;
    for (std::size_t n = 0; n < damages.size(); ++n) {
        Words words = box_definition();
        if (damages[n].word < 0) {
            words.resize(10);
        } else {
            words[static_cast<std::size_t>(damages[n].word)] = damages[n].value;
        }
        // A different multiple is added for each entry, which gives the damaged definitions types
        // of their own, so that one template can hold them all.
        const int32_t type = name_code("DAMA") + static_cast<int32_t>(n + 1) * 531441;
        types.push_back(type);
        file.add({type, words, {}, {}});
    }
    // A table definition has none of an element's words and needs none.
    file.add({kNameTable, {1, 0, 9, 0, 0}, {}, {}});
    open(file, kFirstSchema, "damaged.dat");

    for (std::size_t n = 0; n < damages.size(); ++n) {
        std::span<const int32_t> first;
        std::span<const int32_t> second;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(krv::db2_get_element_details(kFirstSchema, types[n], 0, first, second));
        // Output still in the C buffer would be missing from the captured text.
        std::fflush(stdout);
        const std::string output = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(db_last_error(), 406) << damages[n].check;
        const std::string detail(db_error_detail());
        EXPECT_EQ(detail.rfind("2GED:Element type is ", 0), 0U) << detail;
        EXPECT_NE(detail.find(damages[n].check), std::string::npos) << detail;
        // The refusal is reported twice, in the error detail and on standard output, and both must
        // carry the same text.
        EXPECT_NE(output.find("INTERNAL CONSISTENCY ERROR:" + detail), std::string::npos) << output;
        krv::db_clear_error();
    }
    // Five words would be too short for an element, so reading them back shows that the checks
    // pass over a table definition. It also shows that the refusals before it left the template
    // usable.
    EXPECT_EQ(definition(kFirstSchema, kNameTable), (Words{1, 0, 9, 0, 0}));
}

}  // namespace
