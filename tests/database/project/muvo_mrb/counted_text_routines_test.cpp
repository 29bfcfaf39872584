// Naming, finding and text attributes through counted texts, on the design
// database: the KERROR codes and the caller's current element kept.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/design_fixture.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "support/texts.h"

namespace {

using krv::testing::counted_words;
using krv::testing::ElementWords;

constexpr int32_t kDesc = krv::name_code("DESC");

// Runs the counted-text calls against the design database. A counted text is an array whose first
// word is the length and whose later words hold the characters, so it needs one word more than its
// characters.
class CountedTexts : public krv::testing::DesignDatabase {
protected:
    // A failed ASSERT here returns from this helper only; the calling test carries on with the old
    // current element.
    void go(std::string_view name) {
        ASSERT_TRUE(krv::db_go_to_element(words(name)));
    }
    // The count is taken before and after a run of calls, to show that they leave as many stacks
    // as they found.
    static int32_t stacks() {
        int32_t count = 0;
        krv::DQNSTK(count);
        return count;
    }
    // Gives the element's name, or the KERROR code in angle brackets, such as <28>, so a failure
    // shows up in a plain text comparison. The capacity counts characters, hence the extra word
    // for the length.
    std::string decoded(std::string_view name, int32_t capacity = 50) {
        std::vector<int32_t> text(static_cast<std::size_t>(capacity) + 1, -1);
        krv::DDECOD(words(name), text, capacity);
        if (krv::KERGET() != 0) return "<" + std::to_string(krv::KERGET()) + ">";
        return krv::testing::text_of(std::span<const int32_t>(text).subspan(1), text[0]);
    }
};

TEST_F(CountedTexts, NamesElementsWhereTheyAreAndKeepsTheCurrentElement) {
    // An element without a name, made under /Z1.
    go("/Z1");
    // The new element becomes the current one, which is how its reference is obtained on the next
    // line.
    ASSERT_TRUE(krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("EQUI")));
    const ElementWords unnamed = kernel_current();

    go("/P1");
    const int32_t stacks_before = stacks();
    EXPECT_EQ(decoded("/E1"), "/E1");
    std::vector<int32_t> text(20, -1);
    krv::DDECOD(unnamed, text, 19);
    // An element that exists but has no name gives 28, the same code as the null reference in the
    // next test.
    EXPECT_EQ(krv::KERGET(), 28);

    const auto new_name = counted_words("/E3");
    // The element is named through its reference while /P1 is current, so the call has to reach it
    // without leaving the caller's position changed.
    krv::DDEFIN(unnamed, new_name, 10);
    EXPECT_EQ(krv::KERGET(), 0);
    ElementWords found{};
    krv::DENCOD(found, new_name, 10);
    EXPECT_EQ(krv::KERGET(), 0);
    EXPECT_EQ(found, unnamed);
    krv::DDECOD(unnamed, text, 19);
    EXPECT_EQ(krv::testing::text_of(std::span<const int32_t>(text).subspan(1), text[0]), "/E3");

    // NAME is a fixed attribute of an EQUI: the kernel's refusal comes through.
    krv::DUNDEF(unnamed);
    EXPECT_EQ(krv::KERGET(), 539);

    // Checked after successes and the refusal with 539 alike: the position, the stacks and the
    // pending error must be as they were before.
    EXPECT_EQ(kernel_current(), words("/P1"));
    EXPECT_EQ(stacks(), stacks_before);
    EXPECT_EQ(krv::db_last_error(), 0);
}

TEST_F(CountedTexts, LeavesItsCodesInKerrorAndNoKernelErrorPending) {
    go("/Z1");
    const auto taken = counted_words("/E2");
    const auto missing = counted_words("/NOSUCH");
    std::vector<int32_t> overlong = counted_words("/E2");
    overlong[0] = 40;  // the length word claims more than the array holds
    const ElementWords null_reference{};
    ElementWords found{};
    struct Case {
        const char* what;
        std::function<void()> call;
        int32_t kerror;
    };
    // Four words hold the length and three characters, just enough for /E1; a capacity of 2 is
    // therefore one character short and gives 23.
    std::array<int32_t, 4> small{};
    // A kerror of -1 marks a case where the kernel picks the code, so the loop only asks for a
    // positive one.
    const Case cases[] = {
        {"DDECOD capacity 0", [&] { krv::DDECOD(words("/E1"), small, 0); }, 23},
        {"DDECOD capacity -1", [&] { krv::DDECOD(words("/E1"), small, -1); }, 23},
        {"DDECOD null", [&] { krv::DDECOD(null_reference, small, 3); }, 28},
        {"DDECOD too small", [&] { krv::DDECOD(words("/E1"), small, 2); }, 23},
        {"DENCOD unknown", [&] { krv::DENCOD(found, missing, 20); }, 30},
        {"DENCOD capacity 0", [&] { krv::DENCOD(found, taken, 0); }, 23},
        {"DENCOD length over capacity", [&] { krv::DENCOD(found, taken, 2); }, 23},
        {"DENCOD length over array", [&] { krv::DENCOD(found, overlong, 100); }, 23},
        {"DDEFIN name in use", [&] { krv::DDEFIN(words("/E1"), taken, 10); }, 27},
        {"DDEFIN capacity 0", [&] { krv::DDEFIN(words("/E1"), taken, 0); }, 23},
        {"DDEFIN unreachable", [&] { krv::DDEFIN(ElementWords{8191, 99999}, missing, 20); }, -1},
    };
    for (const Case& c : cases) {
        // The preset -99 matches no expected code and is not positive, so a call that leaves
        // KERROR untouched fails its case.
        krv::KERSET(-99);
        c.call();
        if (c.kerror >= 0) {
            EXPECT_EQ(krv::KERGET(), c.kerror) << c.what;
        } else {
            EXPECT_GT(krv::KERGET(), 0) << c.what;  // the kernel's own code
        }
        // An error left pending would also carry over into the next case.
        EXPECT_EQ(krv::db_last_error(), 0) << c.what;
        EXPECT_EQ(kernel_current(), words("/Z1")) << c.what;
    }
}

TEST_F(CountedTexts, TextAttributesGoInAndOutAsCountedTexts) {
    go("/E2");
    const auto text = counted_words("FEED PUMP");
    int32_t size = 0;
    krv::DPUTTX(kDesc, text, size);
    EXPECT_EQ(krv::KERGET(), 0);
    EXPECT_EQ(size, 0);

    std::array<int32_t, 20> read{};
    // On the way in this is the room in words; on the way out it is the words used: 9 characters
    // of FEED PUMP plus the length word make 10.
    int32_t used = static_cast<int32_t>(read.size());
    krv::DGETTX(kDesc, read, used);
    EXPECT_EQ(krv::KERGET(), 0);
    EXPECT_EQ(used, 10);
    EXPECT_EQ(krv::testing::text_of(std::span<const int32_t>(read).subspan(1), read[0]), "FEED PUMP");

    used = 5;  // room for four characters
    krv::DGETTX(kDesc, read, used);
    EXPECT_EQ(krv::KERGET(), 23);
    // A text that does not fit is not cut short: both the used count and the length word become 0.
    EXPECT_EQ(used, 0);
    EXPECT_EQ(read[0], 0);

    const auto too_long = counted_words(std::string(600, 'X'));
    krv::DPUTTX(kDesc, too_long, size);
    EXPECT_EQ(krv::KERGET(), 23);
    // After a refusal the size tells the words the text takes, 600 characters plus the length
    // word; after a success it is 0.
    EXPECT_EQ(size, 601);

    // The search starts from /Z1, so ending at /E2 shows that DFINTX, unlike the naming calls,
    // moves the current element to what it finds.
    ASSERT_TRUE(krv::db_go_to_element(words("/Z1")));
    krv::DFINTX(krv::kDbDirectionFromStart, kDesc, text);
    EXPECT_EQ(krv::KERGET(), 0);
    EXPECT_EQ(kernel_current(), words("/E2"));
    EXPECT_EQ(krv::db_last_error(), 0);
}

}  // namespace
