// Forms defined through the routine layer: the element, its object and its
// members, the definition state, the attribute setters and queries, what an
// element is, and forms loaded on demand from the macro library.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/file_manager.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "support/forms_fixture.h"
#include "support/temp_dir.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {
namespace {

// Adds to the store fixture a pair of helpers that split a definition in two: open_form leaves it
// open, so a test can look at the state in between, and finish closes it.
class FormDefinition : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        FVSINI();
    }
    void TearDown() override {
        for (const std::string_view name : {"F", "G"}) {
            // The form objects are global variables and would be found by the next test. ZEKDVT
            // refuses to delete such an object as it stands, so ZEKRLS has to come first; a name
            // that was never defined gives token 0 and is skipped.
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true)) {
                ZEKRLS(token);
                ZEKDVT(token);
            }
        }
        FormsStoreTest::TearDown();
    }
    // Gives 0 when the definition is refused, as it is while another one is open.
    static int32_t open_form(std::string_view name) {
        int32_t form = 0;
        FDFFRM(name, form);
        return form;
    }
    static void finish(int32_t form) {
        int32_t result = -1;
        FFIFRM(form, result);
    }
};

TEST_F(FormDefinition, AFormIsDefinedWithItsDefaultsObjectAndMembers) {
    const int32_t form = open_form("F");
    ASSERT_NE(form, 0);
    EXPECT_EQ(forms_record().definition_state, kDefinitionOpen);
    EXPECT_TRUE(FQST52());
    // 10 is 2 + 8, bits 1 and 3 counted from 0. Bit 3 is one of the things VUKLOK depends on,
    // which is why it answers true below.
    EXPECT_EQ(HGETI1(form, form_word::FLAGS), 10);
    EXPECT_EQ(HGETI1(form, form_word::BACKGROUND), 205);
    EXPECT_EQ(HGETI1(form, form_word::ACTIVE), 1);
    EXPECT_EQ(HGETI1(form, form_word::DISPLAY_STATE), 1);
    EXPECT_TRUE(FQFQIT(form));
    EXPECT_TRUE(VUKLOK(form));

    // Its object is the global FORM variable of its name, pointing back.
    const int32_t token = FQFTKN(form);
    // The checks below read through this token, so the test stops if there is none.
    ASSERT_NE(token, 0);
    EXPECT_EQ(ZEKGTK("F", 1, true), token);
    // Object members that are numbers come back as doubles, so element and token numbers are cast
    // back before they are compared.
    double value = 0.0;
    ASSERT_TRUE(ZEKGOR(token, "ELT", value));
    EXPECT_EQ(static_cast<int32_t>(value), form);
    ASSERT_TRUE(ZEKGOR(token, "FTKN", value));
    EXPECT_EQ(static_cast<int32_t>(value), token);
    // Starts as true so that the false below must have been written by the read.
    bool refer = true;
    ZEKGOB(token, "REFER", refer);
    EXPECT_FALSE(refer);
    // Only a kill may delete it.
    EXPECT_FALSE(ZEKDVT(token));

    int32_t current = 0;
    int32_t gadget = -1;
    FQUCFM(current, gadget);
    EXPECT_EQ(current, form);
    EXPECT_EQ(gadget, 0);

    // The fifteen members and the user data, each found by name with its
    // packed (flag, 0, class, index, 0).
    const int32_t dictionary = HGETI1(form, form_word::DICTIONARY);
    EXPECT_EQ(dictionary_size(dictionary), 16);
    // Looks a member up in two steps, name to position and position to its five unpacked numbers.
    // A name that is not found gives five zeros, which differs from each of the literal values
    // below.
    const auto member = [dictionary](std::string_view name) {
        bool found = false;
        int32_t p = 0;
        int32_t word = 0;
        FZFNDY(dictionary, static_cast<int32_t>(name.size()), name, found, p, word);
        std::array<int32_t, 5> out{};
        if (found) FZGDYB(dictionary, p, out);
        return out;
    };
    EXPECT_EQ(member("BACKGROUND"), (std::array<int32_t, 5>{1, 0, 0, 12, 0}));
    EXPECT_EQ(member("FORMREVISION"), (std::array<int32_t, 5>{0, 0, 3, 4, 0}));
    // Two names for one callback: both entries unpack to the same class and index.
    EXPECT_EQ(member("INITCALL"), member("CALLBACK"));
    EXPECT_EQ(member("MAXIMISED"), (std::array<int32_t, 5>{0, 0, 2, 21, 0}));
    EXPECT_EQ(member("DISPLAYSTATE"), (std::array<int32_t, 5>{1, 0, 0, 22, 0}));
    EXPECT_NE(user_data_of(form), 0);

    // A second definition while this one is open makes nothing.
    EXPECT_EQ(open_form("G"), 0);
    // The refused definition must leave no element behind under its name either.
    EXPECT_EQ(FZFRNM("G"), 0);
    finish(form);
    EXPECT_EQ(forms_record().definition_state, kDefinitionIdle);
    FQUCFM(current, gadget);
    EXPECT_EQ(current, 0);
    // The same name is accepted once the first definition is closed, so the refusal came from the
    // open state and not from the name.
    EXPECT_NE(open_form("G"), 0);
}

TEST_F(FormDefinition, FlagBitsTypesAndStatesFollowTheirRules) {
    const int32_t form = define_form("F");
    const int32_t system = define_form("VOSKX");
    // Bits count from 0. Setting bit 5 adds 32, the value 7 clears bit 3 and takes 8 away, and bit
    // number 32 is outside the word and changes nothing: 10 becomes 42, then 34, which is 2 + 32.
    FSFBAT(form, 5, 1);
    FSFBAT(form, 3, 7);  // anything but 1 clears
    FSFBAT(form, 32, 1);
    EXPECT_EQ(HGETI1(form, form_word::FLAGS), 2 + 32);
    EXPECT_FALSE(FQFBAT(form, 32));
    EXPECT_FALSE(VUKLOK(form));
    // On this form the same bit is set and VUKLOK still answers false, so the bit alone does not
    // decide it.
    FSFBAT(system, 3, 1);
    EXPECT_FALSE(VUKLOK(system));

    // Bit 3 is set again first, so the false that follows comes from the control word and not from
    // the cleared bit.
    FSFBAT(form, 3, 1);
    FSGCTL(form, 1);
    EXPECT_FALSE(VUKLOK(form));
    EXPECT_EQ(HGETI1(form, form_word::CONTROLLED), 1);

    // Maximised is for document forms only; a document form is one only
    // while the application window exists.
    int32_t status = -1;
    // Status 0 does not mean the value was taken: on a form that is no document the call is passed
    // over quietly and the word stays 0.
    FSFMXD(form, true, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(HGETI1(form, form_word::MAXIMISED), 0);
    VFDOCM(form, false);
    EXPECT_EQ(HGETI1(form, form_word::DISPLAY_STATE), 0);
    EXPECT_TRUE(VUXRSZ(form));
    FSFMXD(form, true, status);
    EXPECT_EQ(HGETI1(form, form_word::MAXIMISED), 1);
    EXPECT_FALSE(VUXDOC(form));
    VFMAIN(form);
    EXPECT_TRUE(FQFMAI(form));
    VFBLOK(form);
    EXPECT_TRUE(VFXBLK(form));
    // A negated element number is answered false, not taken for the form it was made from.
    EXPECT_FALSE(VFXBLK(-form));

    // The display state: a docking dialog takes any non-zero state, others
    // 0 or 1, and only while no definition or show is open.
    struct StateCase {
        bool docking;
        int32_t definition_state;
        int32_t state;
        int32_t expected;
    };
    int32_t n = 0;
    // State 2 becomes 1 on a plain dialog, while a docking one keeps 3 as given. A docking dialog
    // given 0 ends at 1, and so does a plain one given 0 while a definition is open.
    for (const StateCase& c : {StateCase{false, kDefinitionIdle, 0, 0}, StateCase{false, kDefinitionIdle, 2, 1},
                               StateCase{true, kDefinitionIdle, 3, 3}, StateCase{true, kDefinitionIdle, 0, 1},
                               StateCase{false, kDefinitionOpen, 0, 1}}) {
        // Each case gets a form of its own, D1 to D5, so no state is carried over from the case
        // before.
        const int32_t dialog = define_form("D" + std::to_string(++n));
        VFDILG(dialog, c.docking, 0);
        // The state is set by hand around the one call under test and put back at once, because
        // the query and the next form's definition must run in the idle state.
        forms_record().definition_state = c.definition_state;
        FSFDST(dialog, c.state);
        forms_record().definition_state = kDefinitionIdle;
        // Both results start with values that cannot be right, so a query that wrote nothing would
        // fail.
        bool docking = !c.docking;
        int32_t state = -1;
        FQFDST(dialog, docking, state);
        EXPECT_EQ(docking, c.docking);
        EXPECT_EQ(state, c.expected) << c.docking << " " << c.state;
    }

    EXPECT_TRUE(FQSTAT(kDefinitionIdle));
    EXPECT_FALSE(FQSTAT(kDefinitionOpen));
    EXPECT_TRUE(FQSTAT(kNoBlockingForm));
    // A number that names no state is answered false.
    EXPECT_FALSE(FQSTAT(500));
}

TEST_F(FormDefinition, CallbacksAndTextsGoToTheirStrings) {
    const int32_t form = define_form("F");
    FSFCBK(form, "INIT", "!this.init()");
    // Trailing blanks in the kind do not count, but case does: "ok" below leaves the OK string
    // empty.
    FSFCBK(form, "CANCEL  ", "!this.cancel()");
    FSFCBK(form, "ok", "ignored: the kind is compared as given");
    FSFCBK(form, "QUIT", "ignored");
    EXPECT_EQ(string_of(form, form_string::INIT), "!this.init()");
    EXPECT_EQ(string_of(form, form_string::CANCEL), "!this.cancel()");
    EXPECT_EQ(string_of(form, form_string::OK), "");
    FSFTTL(form, "Title");
    FSFITT(form, "Icon");
    FSFREV(form, "rev 2");
    EXPECT_EQ(FQFTTL(form), "Title");
    EXPECT_EQ(FQFITT(form), "Icon");
    EXPECT_EQ(FQFREV(form), "rev 2");
    EXPECT_EQ(FQFNAM(form), "F");

    // The main form's title goes to the application window, once there is one.
    int32_t status = -1;
    FDFWIN("Plant", 0.0F, 0.0F, 0.5F, 0.5F, 0, status);
    ASSERT_EQ(status, 0);
    // The main form is entered in the record directly; with a window present, FSFTTL then has to
    // reach the window's string 1 as well.
    forms_record().main_form = form;
    FSFTTL(form, "Main");
    EXPECT_EQ(string_of(forms_record().application_window, 1), "Main");
    EXPECT_EQ(FQFTTL(form), "Main");
}

TEST_F(FormDefinition, KindClassesSubtypesAndVisibility) {
    const int32_t form = define_form("F");
    const int32_t list = add_gadget(form, forms_kind::LIST, "L");
    const int32_t alpha = add_gadget(form, forms_kind::ALPHA, "A");
    const int32_t frame = add_gadget(form, forms_kind::FRAME, "FR");
    // A button inside a frame, so the visibility and window checks below must find the form
    // through more than one level.
    const int32_t inner = add_gadget(form, forms_kind::BUTTON, "B", frame, frame);
    EXPECT_TRUE(FQUTYP(form, "FORM"));
    EXPECT_TRUE(FQUTYP(list, "GADGET"));
    EXPECT_FALSE(FQUTYP(list, "VIEW"));
    EXPECT_TRUE(FQUTYP(alpha, "VIEW"));
    EXPECT_TRUE(FQUTYP(alpha, "GADGET"));
    // A dictionary is an object of the store but neither form nor gadget, so it counts as OTHER;
    // element 0 is not even that.
    EXPECT_TRUE(FQUTYP(HGETI1(form, form_word::DICTIONARY), "OTHER"));
    EXPECT_FALSE(FQUTYP(0, "OTHER"));
    HPUTI1(list, 16, 2);
    VFMAIN(form);
    EXPECT_EQ(FQMBTY(list), 2);
    EXPECT_EQ(FQMBTY(form), 2);
    EXPECT_EQ(FQEKND(frame), forms_kind::FRAME);

    EXPECT_EQ(FQUVIS(inner), kFormOffScreen);
    EXPECT_FALSE(FQOVIS(inner));
    // Slot and window are written straight into the form's words, which puts it on the screen for
    // the queries without showing anything. The gadgets have no such state of their own here:
    // their answers follow the form's.
    HPUTI1(form, form_word::SLOT, 3);
    HPUTI1(form, form_word::WINDOW, 77);
    EXPECT_EQ(FQUVIS(inner), kFormOnScreen);
    EXPECT_TRUE(FQOVIS(list));
    EXPECT_EQ(FZFMCL(form), kFormOnScreen);
    EXPECT_EQ(FQUMPD(inner), 77);

    // The name is read by the returned length, not up to a null. After the 14 letters of
    // BLOCKINGDIALOG the same buffer takes the 7 of "unknown", and older letters may still stand
    // behind them.
    std::array<char, 20> name{};
    EXPECT_EQ(FZFTYN(1, name), 14);
    EXPECT_EQ(std::string(name.data(), 14), "BLOCKINGDIALOG");
    EXPECT_EQ(FZFTYN(4, name), 7);
    EXPECT_EQ(std::string(name.data(), 7), "unknown");
}

// A form not defined yet is read from the macro library; its name becomes a
// file name, so a name the forms layer refuses must not reach the library.
class FormLoading : public FormDefinition {
protected:
    void SetUp() override {
        FormDefinition::SetUp();
        lib_ = dir_.path() / "lib";
        std::filesystem::create_directories(lib_);
        // The library path has to be in the environment before the file manager reads its index.
        setenv("ZEKLIB", lib_.c_str(), 1);
        // The file's lines run as commands.
        CISMOD(KRVSYN, KRVACT);
        ASSERT_TRUE(zek_need_scope());
    }
    void TearDown() override {
        // With the variable gone the index is reloaded, so the manager does not keep files of a
        // directory that is about to be removed. What the reload writes to stderr is caught and
        // dropped.
        unsetenv("ZEKLIB");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        ::testing::internal::GetCapturedStderr();
        // RAN is global too; left behind, it would make ran() true in the next test before any
        // file was read.
        if (const int32_t token = ZEKGTK("RAN", 3, true)) ZEKDVT(token);
        FormDefinition::TearDown();
    }
    void library_file(const std::string& name, const std::string& text) {
        write_whole_file(lib_ / name, text);
        // The stored index is removed so that the reload has to list the directory afresh and
        // finds the new file. Anything on stderr counts as a failure here.
        std::filesystem::remove(lib_ / "zek.index");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    // The library files do nothing but set this variable, so its existence is the proof that one
    // was run.
    static bool ran() { return ZEKGTK("RAN", 3, true) != 0; }

    TempDir dir_;
    std::filesystem::path lib_;
};

TEST_F(FormLoading, ARefusedNameRunsNothingAndAFileThatDefinesNoFormGivesZero) {
    library_file("a_b.zekfrm", "!!RAN = 'yes'\n");
    library_file("plain.zekfrm", "!!RAN = 'yes'\n");
    // The file for a_b does exist, so a 0 with RAN unset shows that the name was refused and not
    // merely unfound. These names come before "plain", since RAN stays set once a file has run.
    for (const std::string& name : std::vector<std::string>{"a_b", "../plain", "", std::string(65, 'A')}) {
        EXPECT_EQ(FLDFRM(name), 0) << name;
        EXPECT_FALSE(ran()) << name;
    }
    reported_lines();
    // Here the file is found and run, yet the answer is 0 because it defined no form; a name
    // without a file gives the same 0.
    EXPECT_EQ(FLDFRM("plain"), 0);
    EXPECT_TRUE(ran());
    EXPECT_EQ(FLDFRM("nosuch"), 0);
}

}  // namespace
}  // namespace krv::testing
