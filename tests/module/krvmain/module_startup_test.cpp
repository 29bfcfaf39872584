// The module start-up proper: the start mode and title by the session's
// module, the comparison's required variable, the areas and work elements it
// leaves, and the router's settings.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks/compare/comparison_start.h"
#include "database/project/files/db_module_table.h"
#include "database/project/sysdblib/session_values.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "language/macro/macro_errors.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/krvmain/module_startup.h"
#include "module/krvmain/module_work.h"
#include "module/krvmain/router_state.h"
#include "module/krvmain/start_mode.h"
#include "module/module_plugs.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/project_id.h"
#include "system/memory/memory_areas.h"
#include "system/process/banner.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The project code is passed as one character code per word. The comparison tests set or clear
// ABCDSM, whose first three letters are this project's, so the two have to change together.
void use_project_abc() {
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
}

// HQATAG fills a fixed field of 16 characters. The blanks at its end are trimmed so that a tag
// compares equal to a plain literal such as "Bolting items"; an expected tag longer than 16 could
// not match.
std::string tag_of(int32_t area) {
    std::array<char, 16> tag{};
    HQATAG(area, tag);
    return std::string(trim_right(view_of(tag)));
}

// Each case in a child of its own: the title is fixed for the process.
TEST(ModuleTitle, FollowsTheSessionModuleAndTheComparison) {
    struct Case {
        int32_t session_module;
        bool variable_set;
        const char* title;
        int32_t module_after;
    };
    // The rows pair the session's module with the title and the current module expected
    // afterwards. Only 80 is the comparison and gets its variable. A session module of 0 names
    // none, so that row expects the title KORVAL and module 78, the one made current beforehand.
    const Case cases[] = {
        {80, true, "KORVAL Compare", 80},
        {81, false, "VELGRUM", 81},
        {27, false, "HASKORN", 27},
        {83, false, "Pastrel", 83},
        {78, false, "KORVAL", 78},
        {0, false, "KORVAL", 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session_module);
        const int status = run_in_child([&] {
            use_project_abc();
            if (c.variable_set) ::setenv("ABCDSM", "/tmp", 1);
            // A known module is made current first, so that rows such as 81 or 27 prove that the
            // start moved it, while row 0 proves that it is left alone.
            set_current_module(78);
            session_values().module_number = c.session_module;
            FAIL_CHILD_IF(!KRVCMP(), 90);
            bool compare = false;
            CMQENA(compare);
            FAIL_CHILD_IF(compare != (c.session_module == 80), 91);
            KRVTTL("MESSAGE", 7);
            // The trailing " Mk" closes the title. Without it the prefix for "KORVAL" would also
            // accept a banner reading "KORVAL Compare".
            const std::string expected = std::string("SOLTIRA MUVO ") + c.title + " Mk";
            FAIL_CHILD_IF(!banner_record().texts[0].starts_with(expected), 92);
            FAIL_CHILD_IF(current_module_code() != c.module_after, 93);
            // The title stays what the first banner made it.
            session_values().module_number = 81;
            // Module 81 on a first banner would give VELGRUM, so the other rows would show a title
            // worked out anew. Row 81 itself cannot tell the difference.
            KRVTTL("MESSAGE", 7);
            FAIL_CHILD_IF(!banner_record().texts[0].starts_with(expected), 94);
            return 0;
        });
        // Each check in the child has its own number, so a status other than 0 tells which one
        // failed: 90 to 92 and 93 for the first banner's steps, 94 for the repeated one.
        EXPECT_EQ(status, 0);
    }
}

TEST(ModuleStartup, ComparisonWithoutItsVariableIsRefused) {
    const TempDir dir;
    const std::string out = dir.file("out");
    const int status = run_in_child([&] {
        // Standard output is redirected inside the child only, and before the output streams are
        // set up, so the message lands in the file and the parent's own test output is untouched.
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        // The output streams of the registration, terminal routing.
        RIOSET();
        RIOTTY();
        OCSEL("RQUEST");
        use_project_abc();
        ::unsetenv("ABCDSM");
        session_values().module_number = 80;
        KRVSTA();
        // The parent looks for the refusal in printed text, so the pending error has to be
        // reported, and the stream flushed, before the child ends.
        zek_report_pending_error();
        std::fflush(stdout);
        // The start went no further than its first step.
        FAIL_CHILD_IF(module_work().general_area != 0, 91);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(read_whole_file(out).find("(42,503)"), std::string::npos) << read_whole_file(out);
}

TEST(ModuleStartup, LeavesItsAreasWorkElementsAndSettings) {
    const int status = run_in_child([] {
        use_project_abc();
        session_values().module_number = 78;
        KRVSTA();
        const ModuleWorkRecord& work = module_work();
        FAIL_CHILD_IF(tag_of(work.general_area) != "KORVAL general", 90);
        FAIL_CHILD_IF(tag_of(work.export_area) != "Export exclude", 91);
        FAIL_CHILD_IF(tag_of(work.bolting_area) != "Bolting items", 92);
        // The identifiers come from the start's own record; these checks ask the memory areas
        // whether elements really exist behind them.
        FAIL_CHILD_IF(!HQEXST(work.bolt_list) || !HQEXST(work.path_list), 93);
        FAIL_CHILD_IF(!HQEXST(work.add_list) || !HQEXST(work.clip_list), 94);
        // The clip box starts off, with the view volumes' word 11 at 1.
        int32_t clip = 0;
        // The clip box is asked for its element through its own query, which must give the element
        // kept in the work record, at its full length of kWords.
        QICLLS(clip);
        FAIL_CHILD_IF(clip != work.clip_list || HQLNIR(clip) != clip_word::kWords, 110);
        FAIL_CHILD_IF(HGETI1(clip, clip_word::kOn) != 0 || HGETI1(clip, clip_word::kViewFlag) != 1, 111);
        for (int32_t element : work.spool_lists) FAIL_CHILD_IF(!HQEXST(element), 95);
        // The three router lists start differently: the first is empty, while the other two hold
        // one word with the value 0.
        FAIL_CHILD_IF(HQLNIR(work.router_lists[0]) != 0, 96);
        for (int i : {1, 2}) {
            const int32_t element = work.router_lists[static_cast<std::size_t>(i)];
            FAIL_CHILD_IF(HQLNIR(element) != 1 || HGETI1(element, 1) != 0, 97);
        }
        // The router must point at the second and third lists (indices 1 and 2), not at the empty
        // first one.
        FAIL_CHILD_IF(router_first_work_element() != work.router_lists[1], 98);
        FAIL_CHILD_IF(router_second_work_element() != work.router_lists[2], 99);
        FAIL_CHILD_IF(router_count() != 5 || router_logical() != -1, 100);
        FAIL_CHILD_IF(!draw_list_record().draw_list_changed, 101);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// The settings are one shared record that outlives the test, so it is reset at both ends to keep
// the cases independent of their order. With no ranges at all the lookup must give the default.
TEST(RouterState, RangeTableGivesTheFirstMatchOrItsDefault) {
    RouterSettingsRecord& settings = router_settings();
    settings = RouterSettingsRecord{};
    settings.range_default = 7.5F;
    float value = 0.0F;
    QROMTL(3.0F, value);
    EXPECT_EQ(value, 7.5F);
    settings.ranges = {{0.0F, 10.0F, 1.0F}, {5.0F, 20.0F, 2.0F}};
    // 10 lies in both ranges, 0 to 10 and 5 to 20. The answer 1 shows that the earlier entry wins
    // and that a range includes its upper end. 15 lies in the second only, and -1 in neither,
    // which gives the default 7.5.
    QROMTL(10.0F, value);
    EXPECT_EQ(value, 1.0F);
    QROMTL(15.0F, value);
    EXPECT_EQ(value, 2.0F);
    QROMTL(-1.0F, value);
    EXPECT_EQ(value, 7.5F);
    settings = RouterSettingsRecord{};
}

TEST(RouterState, ForwardersReachTheNavigationWordsAndTheNameEcho) {
    IDINIT();
    EXPECT_EQ(router_position_word(false), IDQPRV());
    // The next word is set to the previous one, a value that can be read back through IDQNXT
    // without knowing any real identifier.
    router_set_next_word(IDQPRV());
    EXPECT_EQ(IDQNXT(), IDQPRV());
    IDINIT();
    router_set_name_echo(0);
    EXPECT_EQ(router_name_echo(), 0);
    EXPECT_EQ(IDTRAC(), 0);
    // Only a result other than 0 is required here, not -1 itself, since the echo is used as an on
    // or off state.
    router_set_name_echo(-1);
    EXPECT_NE(router_name_echo(), 0);
}

TEST(RouterState, SettingsByKeyKeepUnknownKeysOut) {
    router_settings() = RouterSettingsRecord{};
    router_settings_start();
    const int32_t mode = name_code("ERRO");
    EXPECT_EQ(router_word(mode, 0), name_code("AUTO"));
    router_set_word(mode, 42);
    EXPECT_EQ(router_word(mode, 0), 42);
    router_set_word(name_code("NOKEY"), 9);
    // Setting an unknown key stores nothing, so the read returns the fallback passed in, -7, and
    // not the 9 just given.
    EXPECT_EQ(router_word(name_code("NOKEY"), -7), -7);
    EXPECT_EQ(router_real(name_code("PRSP")), 100.0F);
    // A known key whose value is 0 must read as 0. An unknown real key reads as 100, so this
    // separates a stored zero from a missing key.
    EXPECT_EQ(router_real(name_code("PRRO")), 0.0F);
    router_set_real(name_code("PRRO"), 2.5F);
    EXPECT_EQ(router_real(name_code("PRRO")), 2.5F);
    EXPECT_EQ(router_real(name_code("NOKEY")), 100.0F);
    router_select_value({3, 4});
    EXPECT_TRUE(router_selection_differs());
    EXPECT_EQ(router_settings().selection_count, 1);
    router_settings() = RouterSettingsRecord{};
}

// Without these a fresh session's ROUTE makes no component at a corner and
// counts no extent as flat, so it adds bends where none are needed, and a
// straight leg ends at the first component of any direction.
TEST(RouterState, StartMakesElbowsWithAOneMillimetreAndMilliradianTolerance) {
    router_settings() = RouterSettingsRecord{};
    router_settings_start();
    EXPECT_EQ(router_word(name_code("MODE"), 0), name_code("ELBO"));
    // The start value of -1 is no result the test accepts, so a call that left the angle unset
    // would fail.
    float angle = -1.0F;
    std::array<int32_t, 2> pair{};
    QROMTO(angle, pair);
    EXPECT_EQ(angle, 0.001F);
    // The first word of the pair carries the bits of a float, not an integer count, so it is
    // reinterpreted rather than converted before the comparison.
    EXPECT_EQ(std::bit_cast<float>(pair[0]), 1.0F);
    // A typed mode replaces the start value.
    router_set_word(name_code("MODE"), name_code("NONE"));
    EXPECT_EQ(router_word(name_code("MODE"), 0), name_code("NONE"));
    router_settings() = RouterSettingsRecord{};
}

}  // namespace
}  // namespace krv::testing
