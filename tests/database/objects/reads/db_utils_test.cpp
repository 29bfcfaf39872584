// Element lists in the routine layer's forms and back, error lists as
// messages, and the set operations.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/objects/db_utils.h"
#include "reads_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "tests/database/objects/objects_resets.h"

namespace krv::testing {
namespace {

// The tests here pin down two record layouts in a memory area. A plain record is three words: the
// two words of the reference, then the name code of the element's type. The flagged form adds a
// fourth word for the flag.
class ElementLists : public ReadsDatabase {
protected:
    static std::vector<int32_t> words_of(int32_t handle) {
        // The area's own length sizes the vector, so a comparison with expected words also catches
        // surplus words at the end. An empty area is not read at all. Positions in an area count
        // from 1.
        std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(handle)));
        if (!words.empty()) HGETIA(handle, 1, words, static_cast<int32_t>(words.size()));
        return words;
    }
    // Two types are mixed on purpose, so that a type code repeated from the first record would
    // show up in the third.
    std::vector<DB_Element> three() const { return {element(e1), element(e2), element(s1)}; }
    static constexpr int32_t kEqui = name_code("EQUI");
    static constexpr int32_t kSite = name_code("SITE");
};

TEST_F(ElementLists, MemoryAreaListsHoldExactlyTheirRecords) {
    int handle = 0;
    // Handle 0 stands for no area yet, and the call must create one and hand its handle back.
    DB_Utils::vectorToKestro(three(), handle, false);
    ASSERT_NE(handle, 0);
    const std::vector<int32_t> records{e1[0], e1[1], kEqui, e2[0], e2[1], kEqui, s1[0], s1[1], kSite};
    EXPECT_EQ(words_of(handle), records);

    // Appending keeps what was there; overwriting with fewer elements leaves
    // only the new records.
    DB_Utils::vectorToKestro({element(e3)}, handle, false);
    // Nine words from the first three elements plus three appended make 12.
    EXPECT_EQ(words_of(handle).size(), 12u);
    // With the last argument true the area must shrink from 12 words to 3; leftovers of the longer
    // list would be read as elements later.
    DB_Utils::vectorToKestro({element(e3)}, handle, true);
    EXPECT_EQ(words_of(handle), (std::vector<int32_t>{e3[0], e3[1], kEqui}));

    // An incomplete last record is not an element; a count beyond the
    // records reads only those held.
    HPUTIA(handle, 4, std::array<int32_t, 4>{e1[0], e1[1], kEqui, 77}, 4);
    std::vector<DB_Element> read;
    DB_Utils::kestroToVector(handle, read);
    EXPECT_EQ(read, (std::vector<DB_Element>{element(e3), element(e1)}));
    // The vector still holds the two elements of the previous read, so a size of 2 also shows that
    // its contents are replaced rather than added to.
    DB_Utils::kestroToVector(handle, 50, read);
    EXPECT_EQ(read.size(), 2u);
    HDLTEL(handle);

    // Flagged records; missing flags are 0.
    handle = 0;
    // One flag for three elements: the fourth words become 5, 0 and 0.
    DB_Utils::vectorToKestro(three(), std::vector<int>{5}, handle);
    EXPECT_EQ(words_of(handle), (std::vector<int32_t>{e1[0], e1[1], kEqui, 5, e2[0], e2[1], kEqui, 0, s1[0], s1[1],
                                                      kSite, 0}));
    HDLTEL(handle);
}

TEST_F(ElementLists, ReferenceArrays) {
    // The two references take four words, and the argument 2 leaves two further zero words behind
    // them.
    EXPECT_EQ(DB_Utils::vectorToInt({element(e1), element(e2)}, 2),
              (std::vector<int32_t>{e1[0], e1[1], e2[0], e2[1], 0, 0}));
    const std::vector<int32_t> both = DB_Utils::vector2ToInt({element(e1)}, {element(e2), element(e3)});
    EXPECT_EQ(both, (std::vector<int32_t>{e1[0], e1[1], e2[0], e2[1], e3[0], e3[1]}));
    std::vector<DB_Element> read{element(s1)};
    // Six words hold three pairs, so a count of 5 still yields three elements. S1 is put in the
    // vector first to show that old contents go.
    DB_Utils::intToVector(both, 5, read);
    EXPECT_EQ(read, (std::vector<DB_Element>{element(e1), element(e2), element(e3)}));
}

TEST_F(ElementLists, AtMostFiveErrorsBecomeMessages) {
    int32_t handle = 0;
    PCRTAR();
    PCRTEL(0, 0, handle);
    // Each error record has four words, the reference, the message number and a 0, so record i
    // starts at word 4 * i + 1: 1, 5, 9 and so on up to 21.
    for (int32_t i = 0; i < 6; ++i) HPUTIA(handle, 4 * i + 1, std::array<int32_t, 4>{e1[0], e1[1], 100 + i, 0}, 4);
    MR_Message message(43, 1);
    // Of the numbers 100 to 105 the first five are kept and 105 is dropped. The records carry no
    // module number; the conversion supplies module 2.
    DB_Utils::kestroToError(handle, 6, message);
    std::vector<MR_Message> embedded;
    message.RetrieveEmbeddedMessages(embedded);
    ASSERT_EQ(embedded.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(embedded[static_cast<std::size_t>(i)].ModuleNumber(), 2);
        EXPECT_EQ(embedded[static_cast<std::size_t>(i)].MessageNumber(), 100 + i);
        DB_Element reference;
        embedded[static_cast<std::size_t>(i)].Refno(reference, 1);
        EXPECT_EQ(reference, element(e1));
    }
    // The conversion deletes the area it was given, which is why no HDLTEL follows here.
    EXPECT_FALSE(HQEXST(handle));

    MR_Message from_arrays;
    const std::array<int32_t, 4> pairs{e2[0], e2[1], e3[0], e3[1]};
    // The count of 9 is more than the two pairs and two numbers given, and two messages result.
    DB_Utils::intToError(pairs, std::array<int32_t, 2>{7, 8}, 9, from_arrays);
    from_arrays.RetrieveEmbeddedMessages(embedded);
    ASSERT_EQ(embedded.size(), 2u);
    EXPECT_EQ(embedded[1].MessageNumber(), 8);
}

TEST_F(ElementLists, SetOperations) {
    const DB_Element a = element(e1);
    const DB_Element b = element(e2);
    const DB_Element c = element(e3);
    std::vector<DB_Element> out{c};
    // The result is appended to what the output already holds, so the initial c stays in front.
    // Repeated elements of the first list survive: a, b, a.
    DB_Utils::difference({a, b, a, c}, {c}, out);
    EXPECT_EQ(out, (std::vector<DB_Element>{c, a, b, a}));
    std::vector<DB_Element> in_place{a, b, a, c, a};
    // The in-place form drops each occurrence of a, not just the first, and keeps the order of the
    // rest.
    DB_Utils::difference(in_place, {a});
    EXPECT_EQ(in_place, (std::vector<DB_Element>{b, c}));
    std::vector<DB_Element> unique;
    // The first occurrence decides an element's place: b, a, b, c, a becomes b, a, c.
    DB_Utils::removeDuplicates({b, a, b, c, a}, unique);
    EXPECT_EQ(unique, (std::vector<DB_Element>{b, a, c}));

    const DB_Attribute* x = &att("NUMB");
    const DB_Attribute* y = &att("LENG");
    std::vector<DB_Element> elements;
    std::vector<const DB_Attribute*> attributes;
    // The lists are compared as element and attribute pairs: (a,x), (a,y), (b,x) against (a,x),
    // (c,x). The shared (a,x) goes, and what is left of both sides is returned, the second side's
    // (c,x) first, then (a,y) and (b,x).
    DB_Utils::difference({a, a, b}, {x, y, x}, {a, c}, {x, x}, elements, attributes);
    EXPECT_EQ(elements, (std::vector<DB_Element>{c, a, b}));
    EXPECT_EQ(attributes, (std::vector<const DB_Attribute*>{x, y, x}));
}

TEST_F(ElementLists, TheUtilitiesCollectTheirErrors) {
    // The collected errors are static state that outlives a test, so they are cleared before
    // counting.
    reset_utility_errors();
    DB_Utils::addError(MR_Message(2, 202));
    DB_Utils::addError(MR_Message(2, 201));
    std::vector<MR_Message> embedded;
    DB_Utils::getErrors().RetrieveEmbeddedMessages(embedded);
    ASSERT_EQ(embedded.size(), 2u);
    EXPECT_EQ(embedded[1].MessageNumber(), 201);
    std::array<char, 3> text{'x', 'x', 'x'};
    // One character comes from the low byte of each word, so 0x141 gives 0x41, 'A'. Two words fill
    // two characters and the third keeps its 'x'.
    DB_Utils::charsFromWords(text, std::array<int32_t, 2>{0x141, 'B'});
    EXPECT_EQ(text, (std::array<char, 3>{'A', 'B', 'x'}));
}

}  // namespace
}  // namespace krv::testing
