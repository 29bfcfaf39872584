// The module's cursor request: the plug installed over the forms default, and
// a request of a kind no routine takes answered with no text, no words to
// replace and status 300, without waiting for a pick.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "module/krvmain/cursor_identification.h"
#include "module/module_plugs.h"
#include "ui/forms/fmplug/forms_plugs.h"

namespace krv::testing {
namespace {

TEST(CursorRequest, TheModulesPlugsInstallIt) {
    KRVPLG();
    const FormsPlug plug = forms_plug_in(forms_plug::kCursor);
    ASSERT_TRUE(std::holds_alternative<CursorPlug>(plug));
    EXPECT_EQ(std::get<CursorPlug>(plug), &KRVCUR);
    FDFPLG();
}

TEST(CursorRequest, AKindNoRoutineTakesIsRefusedAtOnce) {
    for (const char* code : {"  -1", "   0", "   2", "  22", "  99", "ABCD", "    "}) {
        std::array<char, 16> answer{};
        answer.fill('x');
        int32_t replaced = 5;
        int32_t status = 0;
        KRVCUR(code, answer, replaced, status);
        EXPECT_EQ(status, cursor_status::kUnknownKind) << code;
        EXPECT_EQ(replaced, 0) << code;
    }
}

}  // namespace
}  // namespace krv::testing
