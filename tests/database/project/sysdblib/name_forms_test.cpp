// Typed, stored and printed names of the administration elements.
#include <gtest/gtest.h>

#include "database/project/sysdblib/name_forms.h"

namespace krv {
namespace {

TEST(NameForms, TypedNamesTakeTheirStoredFormAndPrintWithoutTheirMarks) {
    const struct {
        NamedElement kind;
        const char* typed;
        const char* stored;
        const char* printed;
    } cases[] = {
        {NamedElement::user, "SYSTEM", "/SYSTEM", "SYSTEM"},
        {NamedElement::user, "/SYSTEM", "/SYSTEM", "SYSTEM"},
        {NamedElement::team, "TEAM", "/*TEAM", "TEAM"},
        {NamedElement::database, "*TEAM/MODEL", "/*TEAM/MODEL", "TEAM/MODEL"},
        {NamedElement::database, "/*TEAM/MODEL", "/*TEAM/MODEL", "TEAM/MODEL"},
        {NamedElement::mdb, "/DESIGN", "/DESIGN", "/DESIGN"},
        {NamedElement::stamp, "/STAMP1", "/STAMP1", "/STAMP1"},
        {NamedElement::module, "KORVAL", "/KORVAL*", "KORVAL*"},
        {NamedElement::module, "WARDEL*", "/WARDEL*", "WARDEL*"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typed);
        const std::string stored = stored_name(one.kind, one.typed);
        EXPECT_EQ(stored, one.stored);
        EXPECT_EQ(printed_name(one.kind, stored), one.printed);
    }
    EXPECT_EQ(stored_database_name("TEAM", "/MODEL"), "/*TEAM/MODEL");
    EXPECT_EQ(database_print_name("/*TEAM/MODEL"), "*TEAM/MODEL");
}

TEST(NameForms, NamesTooShortForTheirMarksPrintAsTheyAre) {
    EXPECT_EQ(printed_name(NamedElement::user, "/"), "/");
    EXPECT_EQ(printed_name(NamedElement::team, "/*"), "/*");
    EXPECT_EQ(printed_name(NamedElement::team, "X"), "X");
    EXPECT_EQ(stored_name(NamedElement::user, ""), "/") << "an empty name is looked up and not found";
}

}  // namespace
}  // namespace krv
