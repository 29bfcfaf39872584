// The administration objects' fillers refuse a variable of another type and
// leave it as it was; CE is read with its members truncated, and the system
// constants refuse a step they do not know; reference texts, names and
// sessions are read, and the PROJECT and LOCATION methods refuse what the
// project does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "geometry/values/macro_value_calls.h"
#include "language/objects/administration_objects.h"
#include "language/objects/geometry/object_values.h"
#include "runtime/messages/mr_message.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_constant_actions.h"
#include "language/objects/system_objects.h"
#include "language/values/zizoz/value_operands.h"
#include "module/library_start.h"

namespace krv::testing {
namespace {

// Calls the functions behind the administration objects directly with the tokens of variables and
// checks what they write, return or raise. The fixture starts the engine once; its variables and
// its pending error are then shared by the tests in the process. Results come back as tokens,
// which are read as texts, numbers or members, and error tokens are turned into one number for
// comparison. Replies from a remote side are imitated by buffers of fields that end in NUL, keys
// and values in turn.
class AdministrationObjects : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        if (!started_) {
            install_plant_value_services();
            PXINIT();
            CXINI();
            started_ = true;
        }
    }
    // Static because GoogleTest makes a new fixture object for each test; an ordinary member would
    // be false again every time and the engine would be started anew.
    static inline bool started_ = false;
};

TEST_F(AdministrationObjects, AFillerLeavesAVariableOfAnotherTypeAlone) {
    const std::array<int32_t, 2> element{1, 2};
    const int32_t real = nx_new_real(4.0);
    // A REAL is no object at all, while a TEAM is an object of the wrong type; the filler for an
    // MDB has to refuse both.
    const int32_t team = ZEKCV(" ", 1, "TEAM", 4, false);
    EXPECT_FALSE(PXGMDB(real, element));
    EXPECT_FALSE(PXGMDB(team, element)) << "a TEAM is no MDB";
    EXPECT_FALSE(PXGTM(real, element));
    EXPECT_FALSE(PXGUS(real, element));
    EXPECT_FALSE(PXGDB(real, element));
    EXPECT_FALSE(PXGMAC(real, element));
    EXPECT_FALSE(PXGSES(real, element, true));
    EXPECT_FALSE(PXGBAN(real));
    double value = 0.0;
    EXPECT_TRUE(nx_real_value(real, value));
    EXPECT_EQ(value, 4.0);
    std::string name;
    EXPECT_FALSE(nx_string_value(ZEKGSM(team, "NAME"), name)) << "the TEAM is not filled";
}

TEST_F(AdministrationObjects, CeIsReadTruncatedOrAnsweredAbsent) {
    // The outputs start at 9, a value no case expects, so the zeros checked at the end must have
    // been written by the call.
    std::array<int32_t, 2> reference{9, 9};
    int32_t type = 9;
    const int32_t ce = ZEKGTK("CE", 2, true);
    ASSERT_NE(ce, 0) << "CXINI makes CE";
    // The fractions tell truncation from its neighbours: 12.9 must give 12 where rounding gives
    // 13, and -3.7 must give -3 where rounding down gives -4.
    ZEKSOR(ce, "REF1", 12.9);
    ZEKSOR(ce, "REF2", -3.7);
    ZEKSOR(ce, "TYPE", 7.5);
    EXPECT_TRUE(PXQUCE(reference, type));
    EXPECT_EQ(reference, (std::array<int32_t, 2>{12, -3}));
    EXPECT_EQ(type, 7);
    // CE is gone for the rest of the process, since started_ keeps CXINI from running again. A
    // test that needs CE has to come before this one or make its own.
    ZEKDVT(ce);
    EXPECT_FALSE(PXQUCE(reference, type));
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(type, 0);
}

TEST_F(AdministrationObjects, TheConstantsRefuseAStepTheyDoNotKnow) {
    for (int32_t step : {7, 8, 9, 16}) {
        // Takes whatever is still pending, so that the second ZEKTER below can only give the error
        // PXCONS raised. Module 2 and message 160 make 2160.
        ZEKTER();
        int32_t number = step;
        PXCONS(number);
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(ZEKTER(), module, message);
        EXPECT_EQ(module * 1000 + message, 2160) << step;
    }
}

// Spreads a text to one character per 32-bit word, the form in which PXTORF and PXTONM are given
// it here.
std::vector<int32_t> reference_words(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(AdministrationObjects, AReferenceTextIsReadBackToFront) {
    struct Case {
        std::string_view text;
        bool valid;
        std::array<int32_t, 2> reference;
    };
    // An invalid text keeps the second word as far as it was read.
    const std::array<Case, 8> cases{{
        {"=12/34", true, {12, 34}},
        {"12/34", true, {12, 34}},
        {"=0/7", true, {0, 7}},
        {"=1234", false, {0, 1234}},
        {"/34", false, {0, 34}},
        {"=12/34 ", false, {0, 0}},
        {"1=2/34", false, {0, 34}},
        {"1/2/3", false, {0, 3}},
    }};
    // Reading from the end explains the invalid cases. "1=2/34" gives 34, passes the slash and
    // fails because a character stands before the "=", so the first word stays 0. "1/2/3" gives 3
    // and fails at the second slash. "=12/34 " meets the blank first, before any digit, and leaves
    // both words 0.
    for (const Case& c : cases) {
        const std::vector<int32_t> text = reference_words(c.text);
        std::array<int32_t, 2> reference{9, 9};
        EXPECT_EQ(PXTORF(text, static_cast<int32_t>(text.size()), reference), c.valid) << c.text;
        EXPECT_EQ(reference, c.reference) << c.text;
    }
}

TEST_F(AdministrationObjects, ANameNotFoundIsNullAndTheTextIsGivenBack) {
    for (std::string_view name : {" /ABC", " ABC", " *ABC"}) {
        std::vector<int32_t> text = reference_words(name);
        const std::vector<int32_t> given = text;
        std::array<int32_t, 2> reference{9, 9};
        // The length passed leaves out the first word, and the comparison below skips it too: only
        // the characters after the leading blank must come back unchanged.
        PXTONM(text, static_cast<int32_t>(text.size()) - 1, true, reference);
        EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0})) << name;
        EXPECT_TRUE(std::equal(text.begin() + 1, text.end(), given.begin() + 1)) << name;
    }
}

TEST_F(AdministrationObjects, TheSessionAfterNoneIsTheFirstWithoutAskingTheDatabase) {
    int32_t next = 9;
    bool error = true;
    // After session 0 the answer is 1 without an error, although the number names no database.
    // After session 3 the database is needed, and the same number fails. Both outputs start out or
    // are left with the opposite of what is expected next.
    PXNXSE(4711, 1, 0, next, error);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(error);
    PXNXSE(4711, 1, 3, next, error);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(error) << "no database has that number";
}

int32_t error_code(int32_t token) {
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(token, module, message);
    // Message (2,109) becomes 2109 and (1,411) becomes 1411, so one comparison covers module and
    // message.
    return module * 1000 + message;
}

TEST_F(AdministrationObjects, AProjectIsNamedByItsCodeAndHasNoLocationsOfItsOwn) {
    const int32_t project = ZEKCV(" ", 1, "PROJECT", 7, false);
    int32_t count = 1;
    int32_t error = 0;
    const std::array<int32_t, 1> call{project};
    std::string text;
    EXPECT_FALSE(nx_string_value(PXPCOD(call, count, error), text)) << "no EVAR, no code";
    EXPECT_FALSE(nx_string_value(PXPDES(call, count, error), text));
    // Only the first three characters count as the code: "ABCDEF" gives "ABC", and the shorter
    // "AB" below is filled up with a blank.
    px_set_text(project, "EVAR", "ABCDEF");
    ASSERT_TRUE(nx_string_value(PXPCOD(call, count, error), text));
    EXPECT_EQ(text, "ABC");
    px_set_text(project, "EVAR", "AB");
    ASSERT_TRUE(nx_string_value(PXPCOD(call, count, error), text));
    EXPECT_EQ(text, "AB ") << "a code is always three characters";
    EXPECT_EQ(error_code(PXPLOC(call, count, error)), 1411) << "not a multi-location project";
    // A call on token 0 asks for the current location and finds none; a call on a PROJECT object
    // is refused with a different message.
    const std::array<int32_t, 1> none{0};
    EXPECT_EQ(error_code(PXPCLC(none, count, error)), 1411) << "no current location";
    EXPECT_EQ(error_code(PXPCLC(call, count, error)), 1129) << "another project's location";
}

TEST_F(AdministrationObjects, ALocationOfAnUnknownNameIsRefusedByName) {
    const int32_t location = ZEKCV(" ", 1, "LOCATION", 8, false);
    // The name matches no location, so both methods must answer (2,109) rather than an empty
    // result.
    px_set_text(location, "NAME", "NOWHERE");
    int32_t count = 1;
    int32_t error = 0;
    const std::array<int32_t, 1> call{location};
    EXPECT_EQ(error_code(PXLCD(call, count, error)), 2109);
    EXPECT_EQ(error_code(PXLCSS(call, count, error)), 2109);
}

// The fields contain NULs, so callers pass literals with the sv suffix. A plain literal turned
// into a string_view would end at its first NUL, and the reply would be just "NAME".
std::vector<char> reply_of(std::string_view fields) { return {fields.begin(), fields.end()}; }

// Keeps an unset member apart from an empty one: the tests below expect nullopt where no value
// arrived and "" where a key came without its value.
std::optional<std::string> member_text(int32_t object, std::string_view member) {
    std::string text;
    if (!nx_string_value(ZEKGSM(object, member), text)) return std::nullopt;
    return text;
}

TEST_F(AdministrationObjects, ARemoteReplyFillsTheMembersItsKeysName) {
    using namespace std::string_view_literals;
    // REF and DESC stand for REFNO and DESCRIPTION; a key cut to 12.
    const std::vector<char> reply = reply_of("NAME\0/DESIGN\0REF\0=1/2\0DESC\0set\0"sv);
    const int32_t mdb = PXROBJ("MDB", 3, reply, static_cast<int32_t>(reply.size()));
    EXPECT_EQ(member_text(mdb, "NAME"), "/DESIGN");
    EXPECT_EQ(member_text(mdb, "REFNO"), "=1/2");
    EXPECT_EQ(member_text(mdb, "DESCRIPTION"), "set");
    // More pairs counted than sent, a key without its value, a field
    // without its NUL: what is there is read, the rest stays unset.
    const std::vector<char> short_reply = reply_of("NAME\0/A\0DESC\0REF\0=3"sv);
    // Five pairs are announced, but the fields are NAME, /A, DESC, REF and an unfinished =3. DESC
    // has no value of its own and takes the next field, "REF"; then "=3" stands where a key
    // belongs and names no member, so REFNO stays unset.
    const int32_t partial = PXROBJ("MDB", 5, short_reply, static_cast<int32_t>(short_reply.size()));
    EXPECT_EQ(member_text(partial, "NAME"), "/A");
    EXPECT_EQ(member_text(partial, "DESCRIPTION"), "REF") << "the values go on in turn";
    EXPECT_EQ(member_text(partial, "REFNO"), std::nullopt);
    const std::vector<char> keyless = reply_of("NAME\0"sv);
    EXPECT_EQ(member_text(PXROBJ("USER", 1, keyless, 5), "NAME"), "") << "a key without its value";
    // The length given bounds the walk, whatever the buffer holds.
    EXPECT_EQ(member_text(PXROBJ("MDB", 3, reply, 4), "NAME"), std::nullopt);
}

TEST_F(AdministrationObjects, ARemoteModuleNameDropsItsMarkAndNamesWhatItAdministers) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view type;
        std::string_view fields;
        int32_t count;
        std::optional<std::string> text;
    };
    // The star at the end of the name is dropped. An ADMINISTERING field adds its word and value
    // only if the value is not empty, and a reply without a known key for its type gives no string
    // at all.
    const std::array<Case, 4> cases{{
        {"MODULE", "NAME\0KORVAL*\0"sv, 1, "KORVAL"},
        {"MODULE", "NAME\0KORVAL*\0ADMINISTERING\0HUB\0"sv, 2, "KORVAL ADMINISTERING HUB"},
        {"MODULE", "NAME\0KORVAL*\0ADMINISTERING\0\0"sv, 2, "KORVAL"},
        {"USER", "SECU\0x\0"sv, 1, std::nullopt},
    }};
    for (const Case& c : cases) {
        const std::vector<char> reply = reply_of(c.fields);
        std::string text;
        const int32_t result = PXRSTR(c.type, c.count, reply, static_cast<int32_t>(reply.size()));
        EXPECT_EQ(nx_string_value(result, text) ? std::optional<std::string>(text) : std::nullopt, c.text) << c.fields;
    }
}

TEST_F(AdministrationObjects, ARemoteSessionListGivesOneSessionPerFivePairs) {
    using namespace std::string_view_literals;
    const std::vector<char> reply = reply_of(
        "USRN\0u1\0ENTIME\0t1\0RNAME\0n1\0LOGIN\0l1\0HOST\0h1\0"
        "USRN\0u2\0ENTIME\0t2\0RNAME\0n2\0LOGIN\0l2\0HOST\0h2\0"sv);
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    const std::array<int32_t, 2> location{0, 0};
    // The count is that of sessions, not pairs: the 10 pairs make 2 sessions of 5.
    PXSARR(array, location, 2, reply, static_cast<int32_t>(reply.size()));
    // The second session is the one checked, because a walk that took one field too many or too
    // few for the first would show up here. Its keys differ from the members: USRN fills UNIQUEID,
    // ENTIME fills ENTERED and RNAME fills NAME.
    const int32_t second = ZEKGET(array, 2);
    ASSERT_NE(second, 0);
    EXPECT_EQ(member_text(second, "UNIQUEID"), "u2");
    EXPECT_EQ(member_text(second, "ENTERED"), "t2");
    EXPECT_EQ(member_text(second, "NAME"), "n2");
    EXPECT_EQ(member_text(second, "HOST"), "h2");
    bool remote = false;
    // No field of the reply mentions this member, so PXSARR itself has to set it.
    EXPECT_TRUE(nx_boolean_value(ZEKGSM(second, "ISREMOTE"), remote));
    EXPECT_TRUE(remote);
}

// A method of the global MESSAGEFILE with the arguments; its result.
int32_t message_file(std::string_view method, std::vector<int32_t> arguments) {
    // The object a method is called on goes first in the argument list, and the count passed below
    // includes it.
    arguments.insert(arguments.begin(), ZEKGTK("MESSAGEFILE", 11, true));
    int32_t result = 0;
    zek_invoke_method(method, static_cast<int32_t>(method.size()), arguments, static_cast<int32_t>(arguments.size()),
                      result);
    return result;
}

TEST_F(AdministrationObjects, TheMessageFileListsEveryModuleOnceInOrder) {
    const int32_t modules = message_file("MODULES", {});
    ASSERT_NE(modules, 0);
    std::vector<double> listed;
    // The loop ends at the first index without an element, so the array has to be filled from 1
    // without gaps to be read in full.
    for (int32_t i = 1; const int32_t element = ZEKGET(modules, i); ++i) {
        double value = 0.0;
        ASSERT_TRUE(nx_real_value(element, value));
        listed.push_back(value);
    }
    std::vector<double> known;
    for (int module = MR_Message::NextModuleNumber(0); module != 0; module = MR_Message::NextModuleNumber(module)) {
        known.push_back(module);
    }
    EXPECT_EQ(listed, known);
    // Looks for a neighbour pair whose left number is greater than or equal to the right one.
    // Finding none means strictly ascending, which also rules out duplicates.
    EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end(), std::greater_equal<>()) == listed.end());
    // Two empty lists would pass both checks above; this makes sure that there was something to
    // compare.
    EXPECT_GT(listed.size(), 10U);
}

TEST_F(AdministrationObjects, AnErrorRaisedWhileAnotherIsPendingReportsTheOlderFirst) {
    // Empties the lines reported so far, so that the text read below comes from this test alone.
    reported_lines();
    // This error is still pending when the ERROR method raises the next one, which is the
    // situation under test.
    zek_raise_error(2, 202, 1);
    message_file("ERROR", {nx_new_real(2), nx_new_real(109), nx_new_string("NEWER")});
    const std::string reported = reported_lines();
    const std::size_t older = reported.find("(2,202)");
    const std::size_t newer = reported.find("(2,109)   NEWER cannot be found");
    ASSERT_NE(older, std::string::npos) << reported;
    // Must be asserted before the order is compared: npos is the largest value of its type, so a
    // missing newer message would pass as coming later.
    ASSERT_NE(newer, std::string::npos) << reported;
    EXPECT_LT(older, newer);
}

}  // namespace
}  // namespace krv::testing
