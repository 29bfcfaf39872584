// The menu commands run as command lines of a form's definition: titles cut
// to their shown length, fields added with what they do, and the refusals
// of the menu kinds, after which the definition goes on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/output/routing.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv::testing {
namespace {

// Defines forms with bars and menus by running command lines, then looks into the built forms to
// see what was kept. Errors come back from the call that runs the lines, while messages sent to
// the request stream land in a collector. The forms are searched by name, first a gadget in the
// form's dictionary and then an entry in that bar or menu, with names in capitals: .file is found
// as FILE.
class MenuCommands : public GraphicsModeForms {
protected:
    void SetUp() override {
        GraphicsModeForms::SetUp();
        // Attached before the test's own lines run, so that what a definition says is caught from
        // its first line.
        collect(kRequestStream, output_);
    }
    std::string output() {
        std::string all;
        // The exchange empties the collector, so a second call gives only the lines that came
        // after the first.
        for (const std::string& line : std::exchange(output_.lines, {})) all += line + "\n";
        return all;
    }
    static int32_t member(int32_t form, std::string_view name) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(forms_word(form, form_word::DICTIONARY), static_cast<int32_t>(name.size()), name, found, p, value);
        // A name that is not in the dictionary gives 0.
        return found ? value : 0;
    }
    static int32_t field(int32_t menu, std::string_view name) {
        return FSHMFS(menu, static_cast<int32_t>(name.size()), name, menu_field_string::NAME);
    }
    RegisteredCollector output_;
};

TEST_F(MenuCommands, TitlesAreCutToThirtyShownCharacters) {
    const std::string thirty(30, 'a');
    // Three escapes of one pair each: 40 bytes that show as 28 characters.
    const std::string escaped = std::string(22, 'e') + "&~0! &&~0! &&~0! &";
    // The title has to be over 30 bytes yet under 30 shown characters, or it could not tell a cut
    // by bytes from a cut by what is shown.
    ASSERT_EQ(escaped.size(), 40U);
    struct Case {
        std::string title;
        std::string shown;
        bool cut;
    };
    // The 31 characters lose their last one; exactly 30 stay whole, and so do the 40 bytes that
    // show as 28.
    const std::vector<Case> cases{{thirty + "b", thirty, true}, {thirty, thirty, false}, {escaped, escaped, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        const std::string form = "T" + std::to_string(i);
        // The same title goes on a bar entry and on a menu field, so the cut is checked in both.
        const std::string errors = lines("SETUP FORM !!" + form + "\nBAR\nADD '" + c.title + "' MENU .m\nEXIT\nMENU .m\nADD '" +
                                         c.title + "' .f CALLBACK '$P f'\nEXIT\nEXIT");
        EXPECT_EQ(errors.find("is cut to 30") != std::string::npos, c.cut) << errors;
        const int32_t f = form_named(form);
        ASSERT_NE(f, 0);
        const int32_t bar = member(f, "BAR");
        ASSERT_EQ(HQTYPE(bar), forms_kind::BAR);
        // The bar entry was given no name of its own and is found by the menu it opens.
        const int32_t entry = field(bar, "M");
        EXPECT_EQ(forms_string(entry, menu_field_string::LABEL), c.shown);
        EXPECT_EQ(forms_string(field(member(f, "M"), "F"), menu_field_string::LABEL), c.shown);
    }
}

TEST_F(MenuCommands, FieldsTakeWhatTheyDoAndRefusalsLeaveTheDefinitionOpen) {
    // Refused lines stand among good ones, and the checks on later lines hold only if the
    // definition stays open after each refusal.
    const std::string errors = lines(
        "SETUP FORM !!M\n"
        "BAR\nADD 'File' MENU .file\nADD HELP\nADD 'File' MENU .other\nADD 'Again' MENU .file\nEXIT\n"
        "MENU .file\n"
        "ADD 'New' .new CALLBACK '$P new' SELECTED\n"
        "ADD 'Shaded' .shaded TOGGLE '$P shaded' SELECTED\n"
        "ADD 'Plain' .plain TOGGLE '$P plain'\n"
        "ADD 'Nothing' .nothing\n"
        "ADD SEPARATOR\n"
        "ADD 'More' .more FORM !!CHILD\n"
        "ADD 'Recent' .recent MENU .recent\n"
        "ADD 'Again' .again MENU .recent\n"
        "EXIT\n"
        "MENU .pop POPUP\nADD 'Pick' CALLBACK '$P pick'\nEXIT\n"
        "PARAGRAPH .hint TEXT 'Pick a branch' POPUP .pop\n"
        "TOGGLE .t POPUP .file\n"
        "EXIT");
    const int32_t form = form_named("M");
    ASSERT_NE(form, 0);
    // A second entry of one label, and a pulldown used twice.
    EXPECT_NE(errors.find("(61,678)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("'File'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("(61,675)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("(61,676)"), std::string::npos) << errors;
    const std::string said = output();
    EXPECT_NE(said.find("names nothing to do or open"), std::string::npos) << said;
    const int32_t bar = member(form, "BAR");
    // Four entries were asked for and two refused, which leaves File and Help.
    EXPECT_EQ(FQMFNO(bar), 2);
    const int32_t help = FQUMFS(field(bar, "HELP"));
    // ADD HELP names no menu, yet its entry opens one that already has four fields.
    EXPECT_EQ(FQMFNO(help), 4);

    const int32_t file = member(form, "FILE");
    ASSERT_TRUE(is_menu(file));
    EXPECT_EQ(forms_string(field(file, "NEW"), menu_field_string::ACTION), "$P new");
    // SELECTED leaves the value of a callback field at 0, while it turns on the toggle .shaded.
    EXPECT_EQ(forms_word(field(file, "NEW"), menu_field_word::VALUE), 0);
    EXPECT_TRUE(FQUMFT(field(file, "SHADED")));
    EXPECT_FALSE(FQUMFT(field(file, "PLAIN")));
    EXPECT_NE(field(file, "NOTHING"), 0);
    // A separator is given no name in its line and is found under a made one.
    EXPECT_NE(field(file, "**1"), 0);
    EXPECT_EQ(forms_string(field(file, "MORE"), menu_field_string::TYPE), "FORM");
    EXPECT_EQ(forms_string(field(file, "MORE"), menu_field_string::ACTION), "CHILD");
    const int32_t recent = FQUMFS(field(file, "RECENT"));
    ASSERT_TRUE(is_menu(recent));
    // No MENU .recent block was run: the entry itself led to the menu, which refers back to .file.
    EXPECT_EQ(forms_word(recent, menu_word::REFERRER), file);
    // The menu .recent already belongs to the entry before, so .again opens nothing but still
    // counts among the eight fields.
    EXPECT_EQ(FQUMFS(field(file, "AGAIN")), 0);
    EXPECT_EQ(FQMFNO(file), 8);

    const int32_t pop = member(form, "POP");
    EXPECT_EQ(FQMTYP(pop), menu_type::POPUP);
    EXPECT_EQ(FQCPOP(member(form, "HINT")), pop);
    // The menu .file was not defined with POPUP, so .t gets no popup from it, unlike .hint from
    // .pop.
    EXPECT_EQ(FQCPOP(member(form, "T")), 0);
}

TEST_F(MenuCommands, MenuLinesOutsideTheirPlaceAreRefused) {
    EXPECT_NE(lines("MENU .m").find("(47,"), std::string::npos);
    // ADD stands here before a bar or menu is open; the lines after it still finish the form.
    const std::string errors = lines("SETUP FORM !!O\nADD 'x' CALLBACK 'y'\nMENU .m\nEXIT\nEXIT");
    EXPECT_NE(errors.find("(47,"), std::string::npos) << errors;
    EXPECT_NE(form_named("O"), 0);
}

}  // namespace
}  // namespace krv::testing
