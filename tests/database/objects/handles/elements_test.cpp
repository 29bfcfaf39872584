// Handles on the elements of a design database: types read and cached,
// existence, the shared error record, the names element inserts show.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/element_names.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Types, validity and names are read through handles and through ELNAME on the fixture's design
// database and compared with its known tree. These constants choose the form of text that ELNAME
// gives, and name_of wraps the call and returns text and status together. Handles share one error
// record that keeps the last failure, so a test has to cause the failure it wants to read. The
// last two tests cover an unnamed element made through the kernel and the element inserts of
// messages.
constexpr int32_t kNameForm = 639374;
constexpr int32_t kBareNameForm = 816521;
constexpr int32_t kFullWithReferenceForm = 797856;
constexpr int32_t kFullForm = 897000;
constexpr int32_t kConstructedForm = 79215293;
constexpr int32_t kTypedForm = 194006549;
// Stands for a form that is none of those above: a named element still gives its name, and the
// null reference gives a word in place of its numbers.
constexpr int32_t kOtherForm = 1;

struct Named {
    std::string text;
    int32_t status;
};

// room is the number of characters the buffer can hold, one to a word; the tests lower it to
// provoke the too-long case.
Named name_of(std::span<const int32_t, 2> reference, int32_t form, bool prefixed = false, std::size_t room = 256) {
    std::vector<int32_t> text(room);
    int32_t length = 0;
    // Starts at a value that no case expects, so a status that was never written cannot pass for
    // success.
    int32_t status = -1;
    ELNAME(reference, prefixed ? 1 : 0, form, text, length, status);
    return {std::string(text.begin(), text.begin() + length), status};
}

using Elements = DesignDatabase;

TEST_F(Elements, TypesAreReadOnceAndPseudoElementsTakeTheirPseudoType) {
    const DB_Element e1 = element("/E1");
    EXPECT_EQ(e1->type(), NOUN_EQUI);
    EXPECT_EQ(e1->hardType(), NOUN_EQUI);
    EXPECT_EQ(e1->hashValue(), NOUN_EQUI->hashValue());
    EXPECT_EQ(e1->dbno(), kDesignDbno);
    // An implied tube has the words of its component and differs from it only in the pseudo type.
    // Its type therefore comes from the reference and not from the stored ELBO.
    const DB_Element tube{DB_Ref(words("/B1C1")[0], words("/B1C1")[1], NOUN_TUBI)};
    EXPECT_EQ(tube->type(), NOUN_TUBI);
    EXPECT_EQ(tube->hardType(), NOUN_TUBI);
    // The first word is borrowed from /E1 and the second numbers no element of the tree. The type
    // of such a handle is NOUN_UNKNOWN and not a null pointer.
    const DB_Element dangling{DB_Ref(words("/E1")[0], 999999)};
    EXPECT_EQ(dangling->type(), NOUN_UNKNOWN);
    // A copy shares the record and with it the cached type.
    const DB_Element copy = e1;
    EXPECT_EQ(copy->type(), NOUN_EQUI);
}

TEST_F(Elements, ExistenceOfStoredElementsAndImpliedTubes) {
    struct Case {
        DB_Element element;
        bool valid;
    };
    const auto tube_at = [&](std::string_view name) {
        return DB_Element(DB_Ref(words(name)[0], words(name)[1], NOUN_TUBI));
    };
    const Case cases[] = {
        {element("/E1"), true},
        {element("world"), true},
        {DB_Element(), false},
        {DB_Element(DB_Ref(words("/E1")[0], 999999)), false},
        {DB_Element(DB_Ref(99, 99)), false},
        {tube_at("/B1C1"), true},   // TEXIST true
        {tube_at("/B1C2"), false},  // TEXIST false
    };
    for (const Case& c : cases) EXPECT_EQ(c.element->isValid(), c.valid) << c.element->ref().asPrintString();

    DB_Element dangling{DB_Ref(words("/E1")[0], 999999)};
    // The cases above left failures of their own in the shared record, the last from the tube at
    // /B1C2. Failing once more here makes sure that the error read next belongs to this element.
    EXPECT_FALSE(dangling->isValid());
    const MR_Message& error = DB_ElementActual::returnError();
    EXPECT_EQ(error.ModuleNumber(), 2);
    EXPECT_EQ(error.MessageNumber(), 202);
    DB_Element inserted;
    // Insert 1 of the message gives back the missing element, so the error tells which reference
    // failed.
    error.Refno(inserted, 1);
    EXPECT_EQ(inserted, dangling);
    // Success does not clear the error.
    EXPECT_TRUE(element("/E2")->isValid());
    // The number still belongs to the earlier failure, so the record means something only after a
    // call that has just failed.
    EXPECT_EQ(DB_ElementActual::returnError().MessageNumber(), 202);
}

TEST_F(Elements, NamesInTheirForms) {
    const ElementWords null{};
    const ElementWords dangling{words("/E1")[0], 999999};
    const std::string dangling_text = "=" + std::to_string(dangling[0]) + "/999999";
    struct Case {
        ElementWords reference;
        int32_t form;
        Named expected;
    };
    // The failing cases come with a text as well as status 205, so a caller has something to show
    // even for a null or missing element.
    const Case cases[] = {
        {words("/E1"), kNameForm, {"/E1", 0}},
        {words("/E1"), kBareNameForm, {"E1", 0}},
        {words("/E1"), kFullForm, {"/E1", 0}},
        {words("/E1"), kOtherForm, {"/E1", 0}},
        {words("/E1"), kTypedForm, {"EQUI /E1", 0}},
        {null, kNameForm, {"=0/0", 205}},
        {null, kOtherForm, {"Nulref", 205}},
        {dangling, kFullWithReferenceForm, {"Unknown Ref (" + dangling_text + ")", 205}},
        {dangling, kFullForm, {"Unknown Ref", 205}},
    };
    for (const Case& c : cases) {
        const Named named = name_of(c.reference, c.form);
        EXPECT_EQ(named.text, c.expected.text) << c.form;
        EXPECT_EQ(named.status, c.expected.status) << c.form;
    }
    EXPECT_EQ(name_of(words("/B1C1"), kNameForm, true).text, "ileave tube of /B1C1");
    // Too long: the full form falls back to the reference, the others fail.
    EXPECT_EQ(name_of(words("/E1"), kFullForm, false, 2).status, 0);
    EXPECT_EQ(name_of(words("/E1"), kTypedForm, false, 2).status, 221);
}

TEST_F(Elements, AnUnnamedElementIsNamedByItsPlaceUnderItsNamedOwner) {
    // The order matters: /E1 must be current before the end of its list can be set, and the new
    // box goes in at that place, behind /E1X.
    ASSERT_TRUE(db_go_to_element(words("/E1")));
    ASSERT_TRUE(db_set_end_of_list());
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("BOX")));
    ElementWords box{};
    // The creation leaves the new box current, so this reads its reference.
    ASSERT_TRUE(db_get_reference(kDbSettingReference, box));
    const std::string box_text = "=" + std::to_string(box[0]) + "/" + std::to_string(box[1]);
    EXPECT_EQ(name_of(box, kNameForm).text, box_text);
    // /E1X is the first BOX under /E1, so the new one counts as number 2. The plain name form
    // builds no such text and gives the reference.
    EXPECT_EQ(name_of(box, kConstructedForm).text, "BOX 2 of EQUI /E1");
    EXPECT_EQ(name_of(box, kFullForm).text, "BOX 2 of EQUI /E1");
    EXPECT_EQ(kernel_current(), box);  // naming never moves the current element
}

TEST_F(Elements, ElementInsertsShowTheNameOrTheImpliedTubesReference) {
    MR_Message stored(41, 379);
    stored.Refno(1, element("/E1"));
    // The insert shows the typed form, so the text ends with the type and the name, EQUI /E1.
    EXPECT_EQ(stored.Format(), "Not allowed for " + name_of(words("/E1"), kTypedForm).text);
    const ElementWords at = words("/B1C2");
    MR_Message tube(41, 379);
    // This overload takes the bare words, and the last argument makes them stand for the implied
    // tube. TEXIST is false on /B1C2, yet the text is still made, so an insert does not ask
    // whether the tube exists.
    tube.Refno(1, at.data(), true);
    EXPECT_EQ(tube.Format(), "Not allowed for ileave Tube of =" + std::to_string(at[0]) + "/" + std::to_string(at[1]));
}

}  // namespace
}  // namespace krv::testing
