// Text fields in the forms store: the coded checks with what they store, a
// typed field's conversions through the macro engine, CLEAR, and what a
// field that hides its characters lets reach a trace.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/trace_flags.h"
#include "support/forms_fixture.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// Pushes text into fields that have no widget and compares the returned error token with the value
// string left in the store. A field from coded() is checked by its code, with a range for numbers;
// one from typed() is converted by the macro engine according to its type name. The two differ on
// failure: a coded check stores the text it rejects, while a failed conversion stores nothing.
// Tokens are turned into "module/number" by error_of, with 0 standing for no error. Other tests
// clear a field, set it from a macro value, and watch the engine's trace.
class TextField : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        form_ = define_form("TF");
    }

    // The default bounds lie close to the limits of a float, so a test that is not about ranges
    // can leave them out. The field is named F in every call, so a caller that wants another one
    // must delete the first, as the table test does.
    int32_t coded(int32_t code, float lower = -3.4e38F, float upper = 3.4e38F) {
        int32_t field = 0;
        FDFTXT(form_, "F", field);
        EXPECT_NE(field, 0);
        FSGFTY(field, code);
        FSGFRG(field, lower, upper);
        return field;
    }
    // Sets a type name and no code. Its field is called T, so a test can hold one coded and one
    // typed field in the same form.
    int32_t typed(std::string_view type) {
        int32_t field = 0;
        FDFTXT(form_, "T", field);
        FSGFTS(field, type);
        return field;
    }

    // "" for no error, else "module/number".
    static std::string error_of(int32_t token) {
        if (token == 0) return "";
        std::string module;
        std::string message;
        zek_error_numbers(token, module, message);
        return module + "/" + message;
    }
    static std::string error_text(int32_t token) {
        std::array<int32_t, 512> words{};
        int32_t count = 0;
        if (!ZEKGOS(token, "TEXT", words, narrow<int32_t>(words.size()), count)) return "";
        std::string text;
        // The text comes back with one character in each word, so every word is narrowed to a
        // char. If the member cannot be read the result is "", and the searches made on it then
        // fail.
        for (int32_t i = 0; i < count; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return text;
    }
    static std::string stored(int32_t field) { return string_of(field, gadget_string::VALUE); }

    int32_t form_ = 0;
};

TEST_F(TextField, DefinitionWordsAndMembers) {
    int32_t field = 0;
    FDFTXT(form_, "NAME", field);
    ASSERT_NE(field, 0);
    EXPECT_EQ(HQTYPE(field), forms_kind::TEXT);
    // These words are read before any setter is called, so they are the defaults of a new field:
    // it echoes, can be edited and has the type STRING.
    EXPECT_EQ(HGETI1(field, gadget_word::COLOUR), kFieldColour);
    EXPECT_EQ(HGETI1(field, text_word::ECHO), 1);
    EXPECT_EQ(HGETI1(field, text_word::EDITABLE), 1);
    EXPECT_EQ(string_of(field, text_string::DATATYPE), "STRING");
    EXPECT_EQ(string_of(field, gadget_string::NAME), "NAME");
    const int32_t dictionary = HGETI1(field, gadget_word::DICTIONARY);
    // The codes the member setter reads: read-only flag, stride, storage
    // (0 integer, 2 logical, 3 string), index, count. Only the validating
    // callback and the value may be set from macros.
    const std::array<std::pair<std::string_view, std::array<int32_t, 5>>, 6> members{{
        {"ECHO", {1, 0, 2, text_word::ECHO, 0}},
        {"SCROLL", {1, 0, 0, text_word::SCROLL, 0}},
        {"DATATYPE", {1, 0, 3, text_string::DATATYPE, 0}},
        {"FORMAT", {1, 0, 3, text_string::FORMAT, 0}},
        {"VALIDATECALL", {0, 0, 3, text_string::VALIDATECALL, 0}},
        {"VAL", {0, 0, 3, gadget_string::VALUE, 0}},
    }};
    for (const auto& [member, expected] : members) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(dictionary, narrow<int32_t>(member.size()), member, found, p, value);
        ASSERT_TRUE(found) << member;
        std::array<int32_t, 5> codes{};
        EXPECT_EQ(FZGDYB(dictionary, p, codes), dictionary_entry::MEMBER) << member;
        EXPECT_EQ(codes, expected) << member;
    }
    // The field starts editable, so the 0 proves that the call changed the word: 2 has bit 0
    // clear, 1 has it set.
    FSGFED(field, 2);
    EXPECT_EQ(HGETI1(field, text_word::EDITABLE), 0) << "only bit 0 counts";
    FSGFED(field, 1);
    EXPECT_EQ(HGETI1(field, text_word::EDITABLE), 1);
}

TEST_F(TextField, CodedChecksAndWhatTheyStore) {
    struct Case {
        int32_t code;
        std::string_view text;
        std::string_view error;   // "" passes
        std::string_view stored;  // the value text afterwards
    };
    // The last column shows how blanks are treated. Whole numbers lose trailing blanks but keep
    // leading ones: "7  " is stored as "7" and " 7" as it is. An empty text passes for codes 5 and
    // 3, but one of blanks fails although "" is what gets stored. Dimensions lose their blanks
    // before the check, so "2 1/2" becomes "21/2". After feet a point must end the text or lead to
    // a complete fraction: "5'3." and "5'3.1/2" pass, "5'3.1" does not.
    const std::vector<Case> cases{
        // Whole numbers between 1 and 10.
        {5, " 7", "", " 7"},
        {5, "7  ", "", "7"},
        {5, "7a", "61/573", "7a"},
        {5, "11", "61/571", "11"},
        {5, "10", "", "10"},
        {5, "1", "", "1"},
        {5, "0", "61/571", "0"},
        {5, "+5", "", "+5"},
        {5, "+ 5", "61/573", "+ 5"},
        {5, "   ", "61/573", ""},
        {5, "", "", ""},
        // Reals between 1 and 10, bounds included.
        {4, "1.5", "", "1.5"},
        {4, "1.5x", "61/570", "1.5x"},
        {4, "10.0", "", "10.0"},
        {4, "10.01", "61/571", "10.01"},
        {4, "  ", "61/570", ""},
        // One word from the first column.
        {2, "PIPE  ", "", "PIPE"},
        {2, " PIPE", "61/572", " PIPE"},
        {2, "TWO WORDS", "61/572", "TWO WORDS"},
        {2, "   ", "61/572", ""},
        // Free text keeps every character.
        {1, " free text  ", "", " free text  "},
        // Dimensions: blanks removed.
        {3, "5'", "", "5'"},
        {3, "5'3", "", "5'3"},
        {3, "5'3.", "", "5'3."},
        {3, "5'3.1/2", "", "5'3.1/2"},
        {3, "3.", "", "3."},
        {3, "3.5", "", "3.5"},
        {3, "3.1/2", "", "3.1/2"},
        {3, "1/2", "", "1/2"},
        {3, ".5", "", ".5"},
        {3, "-12", "", "-12"},
        {3, "5 ' 3", "", "5'3"},
        {3, "5'3.1", "61/574", "5'3.1"},
        {3, "5'3.1/", "61/574", "5'3.1/"},
        {3, "1/", "61/574", "1/"},
        {3, "'3", "61/574", "'3"},
        {3, "5x", "61/574", "5x"},
        {3, "  ", "61/574", ""},
        {7, "2 1/2", "", "21/2"},
        {3, "", "", ""},
    };
    for (const Case& c : cases) {
        // Every row gets the bounds 1 to 10, but they matter to codes 5 and 4 alone: the dimension
        // "-12" lies outside them and passes.
        const int32_t field = coded(c.code, 1.0F, 10.0F);
        const std::string label = std::to_string(c.code) + " [" + std::string(c.text) + "]";
        EXPECT_EQ(error_of(FZFITX(field, c.text, true)), c.error) << label;
        EXPECT_EQ(stored(field), c.stored) << label;
        // Frees the name F for the next row and makes sure that no stored value carries over from
        // one row to another.
        HDLTEL(field);
    }
}

TEST_F(TextField, RangeErrorsNameTheGadgetAndTheBounds) {
    const int32_t field = coded(5, 1.0F, 10.0F);
    const int32_t error = FZFITX(field, "11", true);
    const std::string text = error_text(error);
    // The macro name is made of the form TF and the gadget F, so a user with several fields can
    // tell which one is meant.
    EXPECT_NE(text.find("!!TF.F"), std::string::npos) << text;
    EXPECT_NE(text.find('1'), std::string::npos) << text;
    EXPECT_NE(text.find("10"), std::string::npos) << text;
}

TEST_F(TextField, TypedRealConvertsThroughTheEngine) {
    const int32_t field = typed("REAL");
    // The same field takes "12.5" afterwards, so a failed conversion does not stop a later one.
    EXPECT_NE(FZFITX(field, "abc", true), 0) << "the engine's conversion error";
    EXPECT_EQ(stored(field), "") << "a failed conversion stores nothing";
    EXPECT_EQ(FZFITX(field, "12.5", true), 0);
    const int32_t value = FQGFTK(field);
    double real = 0.0;
    ASSERT_TRUE(ZEKGRV(value, real));
    EXPECT_DOUBLE_EQ(real, 12.5);
    std::string text;
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t status = -1;
    FQGFTX(field, text, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "12.5");
}

TEST_F(TextField, ATypeWithoutAConversionGivesItsOwnError) {
    // STRING has no method of that name: the engine gives back no error, so
    // the field makes one naming the type.
    const int32_t field = typed("NOSUCHTYPE");
    const int32_t error = FZFITX(field, "x", true);
    // The module here is 2, unlike the 61 of the coded checks.
    EXPECT_EQ(error_of(error), "2/779");
    EXPECT_NE(error_text(error).find("NOSUCHTYPE"), std::string::npos) << error_text(error);
    EXPECT_EQ(stored(field), "");
}

TEST_F(TextField, AFormatMustNameAFormatVariable) {
    const int32_t field = typed("REAL");
    FSGFFT(field, "!!NOSUCHFORMAT");
    EXPECT_EQ(error_of(FZFITX(field, "1.5", true)), "61/583");
    // The second way to fail: the variable exists and has a value, but it is a REAL and not a
    // format. Both cases give the same number, and "1.5" is a good real, so the error can come
    // from the format alone.
    const int32_t real = ZEKCV("NOTAFORMAT", 10, "REAL", 4, true);
    ASSERT_TRUE(ZEKSRV(real, 1.0));
    FSGFFT(field, "!!NOTAFORMAT");
    EXPECT_EQ(error_of(FZFITX(field, "1.5", true)), "61/583");
    ZEKDVT(real);
}

TEST_F(TextField, ClearShowsUnsetAndTheValueIsUnset) {
    const int32_t field = typed("REAL");
    // A value goes in first, so that clearing has something to remove.
    ASSERT_EQ(FZFITX(field, "4", true), 0);
    FZCLTX(field);
    EXPECT_EQ(stored(field), "Unset");
    const int32_t value = FQGFTK(field);
    // "Unset" is just the text shown. The token behind it is unset but keeps its type, so macros
    // still see a REAL. A coded field, below, becomes empty instead.
    EXPECT_FALSE(ZEKIST(value));
    std::array<char, 32> type{};
    ZEKGTY(value, type);
    EXPECT_EQ(std::string(trim_right(std::string_view(type.data(), type.size()))), "REAL");
    const int32_t code = coded(1);
    ASSERT_EQ(FZFITX(code, "x", true), 0);
    FZCLTX(code);
    EXPECT_EQ(stored(code), "");
}

TEST_F(TextField, SettingValuesChecksTheirType) {
    const int32_t code = coded(1);
    const int32_t real = ZEKCV(" ", 1, "REAL", 4, false);
    ASSERT_TRUE(ZEKSRV(real, 2.0));
    int32_t result = 0;
    FSGFTK(code, real, result);
    EXPECT_EQ(error_of(result), "61/618") << "a coded field takes only STRINGs";
    const int32_t field = typed("REAL");
    FSGFTK(field, real, result);
    // result still held the error from the coded field, so this 0 shows that success is written to
    // it as well. The text stored for 2.0 is "2", without decimals.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stored(field), "2");
    FZSTXV(field, real, 0, result);
    EXPECT_EQ(result, 0);
}

TEST_F(TextField, AHiddenFieldsTextReachesNoEngineTrace) {
    // With the engine's entry traces on, the text handed to it shows for a
    // field that echoes and not for one that hides its characters.
    const int32_t seen = typed("STRING");
    int32_t hidden = 0;
    FDFTXT(form_, "P", hidden);
    FSGFEC(hidden, 0);
    // The call gives back the earlier setting, which is restored once both fields have run so that
    // later tests do not trace.
    const int32_t saved = MTRSFL(kMacroEngineFlag, 2);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(FZFITX(seen, "visible", true), 0);
    const std::string shown = ::testing::internal::GetCapturedStdout();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(FZFITX(hidden, "secret", true), 0);
    const std::string quiet = ::testing::internal::GetCapturedStdout();
    MTRSFL(kMacroEngineFlag, saved);
    // The echoing field is the control: unless its text shows up in the trace, the absence of
    // "secret" from the other capture would prove nothing.
    EXPECT_NE(shown.find("visible"), std::string::npos) << "the trace shows the text: " << shown;
    EXPECT_EQ(quiet.find("secret"), std::string::npos) << quiet;
    // Hiding concerns the trace; the store holds the text as typed.
    EXPECT_EQ(stored(hidden), "secret");
}

}  // namespace
}  // namespace krv::testing
