// The answers of specification questions along the sample's specification
// hierarchy, and a component's key when its detail has none.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Packs each listed word and compares it with the answer, so a packed LR prints as "LR" while 90
// matches none of them and prints as "90". A new case that answers with another word needs that
// word in the list, or its packed number is printed.
std::string answer_text(int32_t answer) {
    for (std::string_view word : {"ELBO", "FLAN", "TUBE", "LR", "SR"})
        if (answer == pack_name(word)) return std::string(word);
    return std::to_string(answer);
}

// Prints its results between two marker lines instead of asserting them; the test compares the
// printed text afterwards.
int question_checks() {
    check_output_line("--- checks");
    struct Ask {
        const char* element;
        const char* question;
    };
    for (const Ask& ask : {Ask{"/A1-ELBO-25-LR", "TYPE"}, Ask{"/A1-ELBO-25-LR", "STYP"}, Ask{"/A1-ELBO-25-LR", "ANGL"},
                           Ask{"/A1-ELBO-25-LR", "PBOR"}, Ask{"/A1-FLAN-80", "TYPE"}, Ask{"/A1-FLAN-80", "SHOP"},
                           Ask{"/A1", "TYPE"}}) {
        // No case expects -1, so an answer left unset would show up and could not pass for the
        // expected 0.
        int32_t answer = -1;
        QUESTH(sample_element(ask.element), pack_name(ask.question), answer);
        check_output_line(std::string(ask.element) + " " + ask.question + ": " + answer_text(answer));
    }
    // Starts as zeros while the expected text is four blanks, so the blanks have to come from
    // GETKEY.
    std::array<int32_t, 4> key{};
    GETKEY(sample_element("/A1"), key);
    // Each word holds one character code, narrowed to a char here; the brackets make a blank key
    // visible.
    check_output_line("key of /A1: [" + std::string(key.begin(), key.end()) + "]");
    check_output_line("--- end");
    return 0;
}

class SymbolQuestions : public ProjectCommands {};

TEST_F(SymbolQuestions, AnswersComeFromJustBelowTheAskingOwner) {
    const Outcome outcome = check_on_design(question_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/A1-ELBO-25-LR TYPE: ELBO\n"  // the selector below the specification
              "/A1-ELBO-25-LR STYP: LR\n"
              "/A1-ELBO-25-LR ANGL: 90\n"    // its own answer
              "/A1-ELBO-25-LR PBOR: 25\n"
              "/A1-FLAN-80 TYPE: FLAN\n"
              "/A1-FLAN-80 SHOP: 0\n"        // no owner asks it
              "/A1 TYPE: 0\n"
              "key of /A1: [    ]\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
