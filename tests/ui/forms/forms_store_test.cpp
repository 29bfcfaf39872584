// The forms store: the initialisation's areas, roots and record, the sorted
// forms list, bead stacks, the name dictionary, member walks and deletion.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/forms_fixture.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/member_walk_setting.h"

namespace krv::testing {
namespace {

class FormsStore : public FormsStoreTest {};

// An area's tag comes back in a fixed-length array padded with blanks, so it is trimmed before it
// can be compared with a plain text.
std::string area_tag(int32_t area) {
    std::array<char, kKestroTagLength> tag{};
    HQATAG(area, tag);
    return std::string(trim_right(std::string_view(tag.data(), tag.size())));
}

TEST_F(FormsStore, InitialisationMakesTheAreasRootsAndRecordOnce) {
    const FormsRecord& record = forms_record();
    ASSERT_TRUE(FMXIST());
    EXPECT_EQ(area_tag(FZMAIN()), "F&M_main");
    EXPECT_EQ(area_tag(record.scratch_area), "F&M_scratch_area");
    EXPECT_EQ(HQTYPE(record.forms_root), forms_kind::FORMLIST);
    EXPECT_EQ(HQTYPE(record.context_stack), forms_kind::FORMSTACK);
    EXPECT_EQ(HQTYPE(record.selectors_root), forms_kind::AUTOSELECTORS);
    EXPECT_EQ(HQTYPE(record.updates_root), forms_kind::FORMUPDATES);
    EXPECT_EQ(HQTYPE(record.shown_forms), forms_kind::VIEWLIST);
    EXPECT_EQ(HQTYPE(record.event_packet), forms_kind::EVENTPACKET);
    EXPECT_EQ(record.main_form, 0);
    EXPECT_EQ(record.definition_state, kDefinitionIdle);
    EXPECT_EQ(record.blocking_state, kNoBlockingForm);
    EXPECT_EQ(record.greying_state, -1);
    EXPECT_EQ(record.bell, -1);
    EXPECT_EQ(record.prompt_state, -1);
    EXPECT_FALSE(record.deferred_update);
    const std::array<std::string, 7> texts = {"KRVTEST", "unset", "11.3.0", "F&M bf3", "unset", "unset", "unset"};
    EXPECT_EQ(record.information, texts);
    EXPECT_EQ(forms_stack_depth(record.context_stack), 0);
    EXPECT_EQ(string_of(record.context_stack, 1), "STACK");
    EXPECT_EQ(string_of(record.context_stack, 2), "current forms");
    EXPECT_EQ(string_of(record.context_stack, 3), "v2.0-beaded int");

    // Remembered to show that the refused second start leaves the running store in place.
    const int32_t main_area = FZMAIN();
    ::testing::internal::CaptureStdout();
    // Starts at -1, so the 1 expected below must have been written by the call.
    int32_t status = -1;
    FMINIT("AGAIN", &count_store_error, status);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " ***System Error - attempt to re-initialise F&M\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(FZMAIN(), main_area);
}

TEST_F(FormsStore, EndingTheStoreDeletesBothAreasAndAllowsANewStart) {
    const int32_t form = define_form("A");
    forms_store_end();
    EXPECT_FALSE(FMXIST());
    EXPECT_FALSE(HQEXST(form));
    int32_t scratch = -1;
    // With the store ended there is no scratch area, and the request gives element 0 instead of
    // failing.
    FCRTMP(1, 1, scratch);
    EXPECT_EQ(scratch, 0);
    int32_t status = -1;
    FMINIT("KRVTEST", &count_store_error, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(FMXIST());
}

TEST_F(FormsStore, ScratchElementsLiveInTheScratchAreaUntilItIsDeleted) {
    int32_t element = 0;
    FCRTMP(3, 2, element);
    ASSERT_NE(element, 0);
    // The remainder of an element number divided by 128 is its area, so element 389 would lie in
    // area 5.
    EXPECT_EQ(element % 128, forms_record().scratch_area);
    EXPECT_EQ(HQLNIR(element), 3);
    FDLSCR();
    EXPECT_EQ(forms_record().scratch_area, 0);
    EXPECT_FALSE(HQEXST(element));
    // A deleted scratch area is not made again on demand: from here on the request gives 0.
    FCRTMP(1, 0, element);
    EXPECT_EQ(element, 0);
}

// Forms are listed by the length of their names, then by their text, and
// the forms walk goes from the last of the list to the first.
TEST_F(FormsStore, FormsSortShorterNamesFirstThenByText) {
    const int32_t ac = define_form("AC");
    const int32_t ab = define_form("AB");
    const int32_t b = define_form("B");
    const int32_t root = forms_record().forms_root;
    ASSERT_EQ(HQLNIR(root), 3);
    // Plain text order would put AB and AC before B. Length counts first, so the one-letter name
    // leads.
    EXPECT_EQ(HGETI1(root, 1), b);
    EXPECT_EQ(HGETI1(root, 2), ab);
    EXPECT_EQ(HGETI1(root, 3), ac);
    EXPECT_EQ(FZFRNM("AB"), ab);
    EXPECT_EQ(FZFRNM("B"), b);
    // AD has the length of two listed names but matches neither, and the search gives 0 rather
    // than a neighbour.
    EXPECT_EQ(FZFRNM("AD"), 0);
}

TEST_F(FormsStore, BeadStacksCopyReplaceAndPopTheTopBead) {
    int32_t stack = 0;
    FCRTMP(0, 0, stack);
    FZSINI(stack, 0, "");
    EXPECT_EQ(string_of(stack, 2), "unnamed");

    // Filled with 9 so that the words the call leaves alone can be told from those it writes.
    std::array<int32_t, 5> top = {9, 9, 9, 9, 9};
    FZSTOP(stack, 5, top);
    EXPECT_EQ(top, (std::array<int32_t, 5>{1, 9, 9, 9, 9})) << "an empty stack gives an empty bead";

    // The first word of a bead is its length and counts itself, so {2, 7} carries one value. An
    // empty bead is therefore the single word 1.
    FZSPUS(stack, std::array<int32_t, 2>{2, 7});
    FZSPUS(stack, std::array<int32_t, 3>{3, 8, 9});
    EXPECT_EQ(forms_stack_depth(stack), 2);
    FZSTOP(stack, 5, top);
    EXPECT_EQ(top, (std::array<int32_t, 5>{3, 8, 9, 9, 9}));
    // The assignment clears the array before the call. With room for two words the length word
    // still says 3, so a caller must not read as far as that word claims without checking its own
    // capacity.
    FZSTOP(stack, 2, top = {0, 0, 0, 0, 0});
    EXPECT_EQ(top, (std::array<int32_t, 5>{3, 8, 0, 0, 0})) << "no more than the capacity is copied";

    // A longer bead replaces the top one; the bead below is untouched.
    FZSREP(stack, std::array<int32_t, 4>{4, 1, 2, 3});
    EXPECT_EQ(forms_stack_depth(stack), 2);
    std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(stack)));
    HGETIA(stack, 1, words, narrow<int32_t>(words.size()));
    // Word 1 is the depth and the top bead follows it directly: depth 2, then 4 1 2 3, then the
    // older bead 2 7. Pushing and popping thus happen at word 2, not at the end.
    EXPECT_EQ(words, (std::vector<int32_t>{2, 4, 1, 2, 3, 2, 7}));
    // A shorter bead closes the gap as well: the element shrinks from seven words to four.
    FZSREP(stack, std::array<int32_t, 1>{1});
    words.resize(static_cast<std::size_t>(HQLNIR(stack)));
    HGETIA(stack, 1, words, narrow<int32_t>(words.size()));
    EXPECT_EQ(words, (std::vector<int32_t>{2, 1, 2, 7}));

    FZSPOP(stack);
    FZSPOP(stack);
    EXPECT_EQ(forms_stack_depth(stack), 0);
    // Only the depth word is left, which is the shape of an empty stack.
    EXPECT_EQ(HQLNIR(stack), 1);
    ::testing::internal::CaptureStdout();
    // Popping an empty stack prints a message and leaves the depth at 0; it must not go to -1.
    FZSPOP(stack);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " ***System Error in FZSPOP\n     attempt to pop empty stack\n");
    EXPECT_EQ(forms_stack_depth(stack), 0);

    FZSREP(stack, std::array<int32_t, 2>{2, 5});
    EXPECT_EQ(forms_stack_depth(stack), 1) << "replacing on an empty stack pushes";
}

TEST_F(FormsStore, ABeadWhoseLengthWordDoesNotFitItsArrayIsNotPushed) {
    int32_t stack = 0;
    FCRTMP(0, 0, stack);
    FZSINI(stack, 5, "beads");
    // The length word claims three words where the array has two. The next two calls try a length
    // of 0 and a negative one, the last through a replace, which on an empty stack would otherwise
    // push.
    FZSPUS(stack, std::array<int32_t, 2>{3, 1});
    FZSPUS(stack, std::array<int32_t, 2>{0, 1});
    FZSREP(stack, std::array<int32_t, 1>{-2});
    EXPECT_EQ(forms_stack_depth(stack), 0);
    EXPECT_EQ(HQLNIR(stack), 1);
}

// A bare element of the dictionary type in the main area. It starts with no words and no strings,
// so the first entry begins at word 1 and string 1.
class Dictionary : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        HCRTEL(FZMAIN(), 0, 0, dictionary_);
        HTYPEL(dictionary_, forms_kind::DICTIONARY);
    }
    std::vector<int32_t> words() const {
        std::vector<int32_t> all(static_cast<std::size_t>(HQLNIR(dictionary_)));
        // An empty dictionary has no word 1 to read, so the call is skipped.
        if (!all.empty()) HGETIA(dictionary_, 1, all, narrow<int32_t>(all.size()));
        return all;
    }
    int32_t dictionary_ = 0;
};

TEST_F(Dictionary, MembersPackFiveNumbersIntoTwoWordsAndUnpackThem) {
    // Returns the word at which the new entry starts, not its number. Entries take three words
    // each, so entry p starts at word 3(p - 1) + 1.
    EXPECT_EQ(FZADPB(dictionary_, 3, "VAL", 1, 2, 3, 4, 5), 1);
    // The type 1 comes first. Then a, c and d share a word, 1 x 10,000 + 3 x 1,000 + 4 = 13,004,
    // and b and e the next, 2 x 10,000 + 5 = 20,005.
    EXPECT_EQ(words(), (std::vector<int32_t>{1, 13'004, 20'005}));
    std::array<int32_t, 5> out{};
    EXPECT_EQ(FZGDYB(dictionary_, 1, out), 1);
    EXPECT_EQ(out, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));

    // Sorted place: "AB" goes before the longer "VAL", "ZZZZ" after it.
    EXPECT_EQ(FZADPB(dictionary_, 2, "AB", 0, 0, 9, 999, 9'999), 1);
    // The third entry, hence word 7.
    EXPECT_EQ(FZADPB(dictionary_, 4, "ZZZZ", 7, 0, 0, 0, 0), 7);
    EXPECT_EQ(string_of(dictionary_, 1), "AB");
    EXPECT_EQ(string_of(dictionary_, 3), "ZZZZ");
    EXPECT_EQ(FZGDYB(dictionary_, 1, out), 1);
    EXPECT_EQ(out, (std::array<int32_t, 5>{0, 0, 9, 999, 9'999}));

    // A name already there, in any letter case, enters nothing.
    const std::vector<int32_t> before = words();
    EXPECT_EQ(FZADPB(dictionary_, 3, "val", 5, 5, 5, 5, 5), 0);
    EXPECT_EQ(words(), before);
    EXPECT_EQ(dictionary_size(dictionary_), 3);
}

// A number outside its place in the packing would come back as parts of its
// neighbours, so such a member is refused.
TEST_F(Dictionary, MembersWhoseNumbersDoNotFitThePackingAreRefused) {
    struct Case {
        std::array<int32_t, 5> numbers;  // a, b, c, d, e
    };
    // With c = 10 the word would be 20,004 and unpack as a = 2, c = 0. With d = 1,000 it would be
    // 14,000 and give c = 4, d = 0. With e = 10,000 the other word would be 30,000 and give b = 3.
    // A b of 300,000 would need 3,000,000,000, more than 32 signed bits hold.
    const Case cases[] = {
        {{1, 2, 10, 4, 5}}, {{1, 2, 3, 1'000, 5}}, {{1, 2, 3, 4, 10'000}}, {{1, 2, -1, 4, 5}},
        {{1, 2, 3, -4, 5}}, {{1, 2, 3, 4, -5}},    {{-1, 2, 3, 4, 5}},     {{1, 300'000, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        const auto& n = c.numbers;
        EXPECT_EQ(FZADPB(dictionary_, 1, "M", n[0], n[1], n[2], n[3], n[4]), 0)
            << n[0] << " " << n[1] << " " << n[2] << " " << n[3] << " " << n[4];
    }
    // A refusal must leave neither a name nor words behind, or the names and the three-word
    // entries would no longer match up.
    EXPECT_EQ(dictionary_size(dictionary_), 0);
    EXPECT_TRUE(words().empty());
}

TEST_F(Dictionary, EntriesAreFoundByNameAndWalkedByType) {
    bool found = true;
    int32_t p = -1;
    int32_t value = -1;
    FZFNDY(dictionary_, 1, "B", found, p, value);
    EXPECT_FALSE(found);
    // A name that is not found still yields a place: the entry number at which it has to go in to
    // keep the order.
    EXPECT_EQ(p, 1);
    FZADGB(dictionary_, 1, 1, "B", 501);
    // Each lookup comes directly before its insertion, because every new entry shifts those behind
    // it and would make an older place wrong. A belongs before B, so it goes in at 1.
    FZFNDY(dictionary_, 1, "A", found, p, value);
    FZADMB(dictionary_, p, 1, "A", 502);
    FZFNDY(dictionary_, 2, "CC", found, p, value);
    FZADVB(dictionary_, p, 2, "CC", 503);
    FZFNDY(dictionary_, 2, "DD", found, p, value);
    FZADIB(dictionary_, p, 2, "DD", 504);
    EXPECT_EQ(FZADPB(dictionary_, 3, "EEE", 0, 0, 0, 1, 0), 13);

    FZFNDY(dictionary_, 2, "cc", found, p, value);
    EXPECT_TRUE(found);
    // An entry number, not a word number: the order is now A, B, CC, DD, EEE.
    EXPECT_EQ(p, 3);
    EXPECT_EQ(value, 503);

    std::array<int32_t, 5> out = {-1, -1, -1, -1, -1};
    EXPECT_EQ(FZGDYB(dictionary_, 1, out), dictionary_entry::MENU);
    EXPECT_EQ(out[0], 502);
    EXPECT_EQ(FZGDYB(dictionary_, 6, out), 0) << "no such entry";

    // Type -1 gives every entry in turn; a type its entries only.
    std::vector<int32_t> all;
    p = 0;
    // The walk starts at 0, each call moves to the next matching entry after p, and p is 0 when
    // there are no more.
    for (FZFTDY(dictionary_, -1, p); p != 0; FZFTDY(dictionary_, -1, p)) all.push_back(p);
    EXPECT_EQ(all, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    p = 0;
    FZFTDY(dictionary_, dictionary_entry::INMODE, p);
    EXPECT_EQ(p, 4);
    FZFTDY(dictionary_, dictionary_entry::INMODE, p);
    EXPECT_EQ(p, 0);
    p = 9;
    FZFTDY(dictionary_, -1, p);
    EXPECT_EQ(p, 0) << "past the last entry";

    std::vector<int32_t> types;
    p = 0;
    // The type is the returned value, but the end shows in p, so the loop tests p.
    for (int32_t type = FZNXDY(dictionary_, p); p != 0; type = FZNXDY(dictionary_, p)) types.push_back(type);
    EXPECT_EQ(types, (std::vector<int32_t>{5, 2, 3, 4, 1}));
}

TEST_F(Dictionary, AnEntryOfAnUnknownTypeLeavesTheOutputAlone) {
    FZADGB(dictionary_, 1, 1, "X", 7);
    // The first word of an entry is its type; 9 belongs to no kind of entry that FZGDYB can
    // unpack.
    HPUTI1(dictionary_, 1, 9);
    std::array<int32_t, 5> out = {4, 4, 4, 4, 4};
    EXPECT_EQ(FZGDYB(dictionary_, 1, out), 0);
    EXPECT_EQ(out, (std::array<int32_t, 5>{4, 4, 4, 4, 4}));
}

TEST_F(FormsStore, MemberWalksFilterByKindWordAndString) {
    const int32_t form = define_form("F");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    const int32_t name = add_gadget(form, forms_kind::TEXT, "Name");
    const int32_t cancel = add_gadget(form, forms_kind::BUTTON, "CancelButton");
    // Only this gadget gets 17 in word 9, so the walk by word value below has a single match.
    HPUTI1(cancel, 9, 17);

    // Along the tree's links and a relation at a time as before: the same
    // members, in the same order.
    for (const bool in_place : {true, false}) {
        SCOPED_TRACE(in_place ? "walked in place" : "walked by relations");
        // The setting outlasts the test, so it is put back to walking in place at the end.
        forms_set_member_walk_in_place(in_place);
        // Collects the members a walk gives. The flag is false to start and true for as long as a
        // member was found. The member starts at -1, so the 0 expected at the end must come from
        // the walk itself.
        const auto walk = [&](auto step) {
            std::vector<int32_t> members;
            bool flag = false;
            int32_t member = -1;
            for (step(flag, member); flag; step(flag, member)) members.push_back(member);
            EXPECT_EQ(member, 0);
            return members;
        };
        EXPECT_EQ(walk([&](bool& f, int32_t& m) { FZNXMB(form, forms_kind::BUTTON, f, m); }),
                  (std::vector<int32_t>{ok, cancel}));
        EXPECT_EQ(walk([&](bool& f, int32_t& m) { FZNXMB(form, 0, f, m); }).size(), 5U)
            << "user data, dictionary and three gadgets";
        EXPECT_EQ(walk([&](bool& f, int32_t& m) { FZNXMA(form, 0, 17, 9, f, m); }), (std::vector<int32_t>{cancel}));
        // Looks for the value 0 in word 40. A word that is missing must not be taken for one that
        // holds 0, or every gadget would match.
        EXPECT_EQ(walk([&](bool& f, int32_t& m) { FZNXMA(form, 0, 0, 40, f, m); }), (std::vector<int32_t>{}))
            << "members without that word are passed by";

        bool flag = false;
        int32_t member = 0;
        // The result 0 means equal here, while the last search below also gives 0 for nothing
        // found. Only the flag and the member tell the two apart.
        EXPECT_EQ(FZMFSR(form, 0, 4, "name    ", 1, flag, member), 0);
        EXPECT_EQ(member, name) << "equal without regard to case, blank-padded";
        flag = false;
        // A negative length looks for the text anywhere inside the string and returns where it
        // starts: Button follows the six letters of Cancel, at position 7.
        EXPECT_EQ(FZMFSR(form, forms_kind::BUTTON, -6, "Button", 1, flag, member), 7);
        EXPECT_EQ(member, cancel) << "OK has no such text inside and is passed by";
        // The flag is still true and the member still set, so this call continues behind
        // CancelButton and finds no more.
        EXPECT_EQ(FZMFSR(form, forms_kind::BUTTON, -6, "Button", 1, flag, member), 0);
        EXPECT_FALSE(flag);
        EXPECT_EQ(member, 0);
    }
    forms_set_member_walk_in_place(true);
}

TEST_F(FormsStore, DeletingMembersOfAKindKeepsTheOthersAndTheElement) {
    const int32_t form = define_form("F");
    const int32_t a = add_gadget(form, forms_kind::BUTTON, "A");
    const int32_t b = add_gadget(form, forms_kind::TOGGLE, "B");
    const int32_t c = add_gadget(form, forms_kind::BUTTON, "C");
    // The buttons stand on both sides of the toggle, so the deletion has to carry on past a
    // removed member and past one it keeps.
    FDLELT(form, forms_kind::BUTTON);
    EXPECT_FALSE(HQEXST(a));
    EXPECT_FALSE(HQEXST(c));
    EXPECT_TRUE(HQEXST(b));
    // Kind 0 takes every member, also the user data and dictionary made with the form, but not the
    // form itself.
    FDLELT(form, 0);
    EXPECT_FALSE(HQEXST(b));
    EXPECT_TRUE(HQEXST(form));
    int32_t first = 0;
    EXPECT_FALSE(HQTREE(form, forms_tree::kFirstChild, first));
}

TEST_F(FormsStore, TheOwnerOfAnElementIsFoundOneOrTwoLevelsUp) {
    const int32_t form = define_form("MAIN");
    const int32_t button = add_gadget(form, forms_kind::BUTTON, "OK");
    const int32_t group = add_gadget(form, forms_kind::RADIO, "G");
    // Its parent is the group, so the form is two levels up.
    const int32_t radio = add_gadget(form, forms_kind::TOGGLE, "A", group);
    int32_t loose = 0;
    HCRTEL(FZMAIN(), 1, 1, loose);
    struct Case {
        int32_t element;
        int32_t form;
        int32_t owner;
    };
    // A form is its own form and owner. The toggle in the group has the group as owner but still
    // finds the form. The loose element lies directly in the main area, and both answers are 0.
    const Case cases[] = {{form, form, form}, {button, form, form}, {radio, form, group}, {loose, 0, 0}};
    for (const Case& c : cases) {
        int32_t found_form = -1;
        int32_t owner = -1;
        FZELPK(c.element, found_form, owner);
        EXPECT_EQ(found_form, c.form) << c.element;
        EXPECT_EQ(owner, c.owner) << c.element;
    }
}

}  // namespace
}  // namespace krv::testing
