// Configuring the kernel: defaults, limits, unknown keys, the user name, the
// environment's switches, and that nothing starts when configuration fails.
// The environment is read when the kernel is configured, and configuring
// starts every layer, so each case runs in a child of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"
#include "kernel_test_support.h"
#include "platform/os/environment.h"
#include "support/child_process.h"

namespace {

using krv::name_code;

// Configures the kernel in child processes and checks the error number, the settings and the
// control record that are left behind. The parent sees just the child's exit status, so the
// conditions in a check carry numbers of their own and 0 means that it ran to its end. The helper
// in_child sets the environment, resets the kernel state and runs the check, in that order. A
// check that uses nothing_started must first set the table layer's comparison state to 0, or the
// answer says nothing about this configuration.
struct Pair {
    int32_t key;
    int32_t value;
};

// Configures the kernel with the pairs and user name, as the kernel's
// configure call passes them.
bool configure(const std::vector<Pair>& pairs, std::string_view user = "tester") {
    // The kernel takes two parallel arrays, where pair i is keys[i] with values[i]. The order of
    // the list is kept, because one test depends on which refused pair comes first.
    std::vector<int32_t> keys;
    std::vector<int32_t> values;
    for (const Pair& pair : pairs) {
        keys.push_back(pair.key);
        values.push_back(pair.value);
    }
    // The user number 7 is fixed here and is expected again in the control record. The recorder
    // passed as trace callback lets a test look at the trace lines afterwards.
    return krv::db5_configure(keys, values, static_cast<int32_t>(pairs.size()), user, 7,
                              krv::testing::record_kernel_trace, nullptr, nullptr);
}

// Runs the check in a child after the environment variables are set.
int in_child(const std::vector<std::pair<const char*, const char*>>& environment,
             const std::function<int()>& check) {
    return krv::testing::run_in_child([&] {
        // The variables are set inside the child, so one case's settings do not reach the next.
        // They must stand before the check runs, since the check is what configures.
        for (const auto& [name, value] : environment) os::set_environment(name, value);
        krv::testing::reset_kernel_state();
        return check();
    });
}

// A kernel that did not start: no work page, and the table layer untouched
// (its comparison state is set to 5 when it starts).
bool nothing_started() {
    return krv::db5_control().work_page.empty() && krv::db3_tables().comparison_state == 0;
}

TEST(Configuration, WithoutParametersTheDefaultsHoldAndEveryLayerStarts) {
    EXPECT_EQ(in_child({}, [] {
                  // Set to 0 so that the 5 expected further down can only come from this
                  // configuration.
                  krv::db3_tables().comparison_state = 0;
                  FAIL_CHILD_IF(!configure({}), 1);
                  const krv::Db5Control& control = krv::db5_control();
                  const krv::Db5Settings& s = control.settings;
                  FAIL_CHILD_IF(s.page_size != 512 || s.incore_pages != 500 || s.table_size != 512, 2);
                  FAIL_CHILD_IF(s.lookup_size != 1000 || s.stack_depth != 20 || s.stack_count != 50, 3);
                  FAIL_CHILD_IF(s.junk_token != 0 || s.session_cache_size != 10, 4);
                  // The work page follows the page size: 512 here, and 1024 in the test that sets
                  // that size.
                  FAIL_CHILD_IF(control.work_page.size() != 512 || control.junk_area.size() != 2048, 5);
                  FAIL_CHILD_IF(control.error_list.size() != 1024, 6);
                  FAIL_CHILD_IF(control.user_number != 7 || control.user_name_words != 2, 7);
                  // Characters are packed four to a word with the first in the highest byte, and
                  // the rest of the last word is zero. "tester" gives 0x74657374 for "test" and
                  // 0x65720000 for "er", hence two words.
                  FAIL_CHILD_IF(control.user_name[0] != 0x74657374 || control.user_name[1] != 0x65720000, 8);
                  FAIL_CHILD_IF(control.items_per_word[4] != 0.5F || control.items_per_word[9] != 32.0F, 9);
                  FAIL_CHILD_IF(krv::db3_tables().comparison_state != 5, 10);
                  FAIL_CHILD_IF(control.frame_trampling || control.always_merge, 11);
                  return 0;
              }),
              0);
}

TEST(Configuration, EachParameterIsCheckedAgainstItsLimits) {
    struct Case {
        Pair pair;
        int32_t error;  // 0: accepted
    };
    // Rows sit on both sides of a limit where there is one: 59 in-core pages are refused and 60
    // accepted, 100000 accepted and 100001 refused. The largest 32-bit value is tried too, so a
    // check must not overflow on it. Each limited key has its own error number. The keys at the
    // end of the table take zero, negative or very large values without complaint.
    const Case cases[] = {
        {{krv::kDbKeyPageSize, 511}, 63},      {{krv::kDbKeyPageSize, 1024}, 0},
        {{krv::kDbKeyPageSize, 4096}, 0},      {{krv::kDbKeyPageSize, 4097}, 63},
        {{krv::kDbKeyPageSize, 2147483647}, 63},
        {{krv::kDbKeyIncorePages, 59}, 62},    {{krv::kDbKeyIncorePages, 60}, 0},
        {{krv::kDbKeyIncorePages, 100000}, 0}, {{krv::kDbKeyIncorePages, 100001}, 62},
        {{krv::kDbKeyIncorePages, 2147483647}, 62},
        {{krv::kDbKeyTableSize, 511}, 64},     {{krv::kDbKeyTableSize, 512}, 0},
        {{krv::kDbKeyLookupSize, 9}, 68},      {{krv::kDbKeyLookupSize, 100001}, 68},
        {{krv::kDbKeyLookupSize, 100000}, 0},  {{krv::kDbKeyStackDepth, 9}, 69},
        {{krv::kDbKeyStackDepth, 100}, 0},     {{krv::kDbKeyStackDepth, 101}, 69},
        {{krv::kDbKeyStackCount, 9}, 70},      {{krv::kDbKeyStackCount, 1001}, 70},
        {{krv::kDbKeyStackCount, 10}, 0},      {{krv::kDbKeyMaxDatabases, 9}, 71},
        {{krv::kDbKeyMaxDatabases, 3001}, 71}, {{krv::kDbKeyMaxDatabases, 310}, 0},
        {{krv::kDbKeyJunkToken, -4}, 0},       {{krv::kDbKeyMaxFiles, -1}, 0},
        {{krv::kDbKeyMaxTemplates, 0}, 0},     {{krv::kDbKeyExtraA, 1 << 30}, 0},
        {{krv::kDbKeyExtraB, -(1 << 30)}, 0},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh child, so layers started by an accepted value cannot hide what a
        // later refused one does.
        const int status = in_child({}, [&] {
            krv::db3_tables().comparison_state = 0;
            const bool configured = configure({c.pair});
            FAIL_CHILD_IF(krv::db_last_error() != c.error, 1);
            // The result and the error number must agree: false exactly when an error is expected.
            FAIL_CHILD_IF(configured != (c.error == 0), 2);
            // Asked for refused values only, since an accepted one does start the layers.
            FAIL_CHILD_IF(c.error != 0 && !nothing_started(), 3);
            return 0;
        });
        // The status alone does not tell which row failed, so the key and value are printed with
        // it.
        EXPECT_EQ(status, 0) << "key " << c.pair.key << " value " << c.pair.value;
    }
}

TEST(Configuration, AcceptedValuesReachTheSettings) {
    EXPECT_EQ(in_child({}, [] {
                  // Every value differs from its default, so a setting that was checked but not
                  // stored would show. Lookup size 10 and stack count 1000 also lie right at their
                  // limits, as 9 and 1001 are refused.
                  FAIL_CHILD_IF(!configure({{krv::kDbKeyIncorePages, 60},
                                            {krv::kDbKeyPageSize, 1024},
                                            {krv::kDbKeyLookupSize, 10},
                                            {krv::kDbKeyStackDepth, 100},
                                            {krv::kDbKeyStackCount, 1000},
                                            {krv::kDbKeyTableSize, 600},
                                            {krv::kDbKeyJunkToken, 9}}),
                                1);
                  const krv::Db5Settings& s = krv::db5_control().settings;
                  FAIL_CHILD_IF(s.incore_pages != 60 || s.page_size != 1024 || s.lookup_size != 10, 2);
                  FAIL_CHILD_IF(s.stack_depth != 100 || s.stack_count != 1000 || s.table_size != 600, 3);
                  FAIL_CHILD_IF(s.junk_token != 9, 4);
                  FAIL_CHILD_IF(krv::db5_control().work_page.size() != 1024, 5);
                  return 0;
              }),
              0);
}

TEST(Configuration, AnUnknownKeyIsNamedAndTheFirstRefusedPairEndsTheWalk) {
    EXPECT_EQ(in_child({}, [] {
                  krv::db3_tables().comparison_state = 0;
                  // The first pair is valid, the second has the unknown key and the third would be
                  // refused with 63. Error 60 therefore shows that the walk stopped at the second
                  // pair.
                  FAIL_CHILD_IF(configure({{krv::kDbKeyStackDepth, 50},
                                           {name_code("BOGUS"), 1},
                                           {krv::kDbKeyPageSize, 1}}),
                                1);
                  FAIL_CHILD_IF(krv::db_last_error() != 60, 2);
                  // The detail holds the key turned back from its code into letters.
                  FAIL_CHILD_IF(krv::db_error_detail() != "5C:Parameter given is BOGUS", 3);
                  // The valid stack depth ahead of the bad key must not have started anything
                  // either.
                  FAIL_CHILD_IF(!nothing_started(), 4);
                  return 0;
              }),
              0);
    // Only the count's pairs are read: an unknown key beyond it is not seen.
    EXPECT_EQ(in_child({}, [] {
                  const std::array<int32_t, 2> keys{krv::kDbKeyStackDepth, name_code("BOGUS")};
                  const std::array<int32_t, 2> values{50, 1};
                  // The count is 1 although both arrays hold two entries. The call also shows that
                  // configuration succeeds with all three callbacks null.
                  FAIL_CHILD_IF(!krv::db5_configure(keys, values, 1, "u", 0, nullptr, nullptr, nullptr), 1);
                  return 0;
              }),
              0);
}

TEST(Configuration, AUserNameOverFortyFourCharactersIsRefusedBeforeAnyParameter) {
    EXPECT_EQ(in_child({}, [] {
                  FAIL_CHILD_IF(!configure({}, std::string(44, 'u')), 1);
                  const krv::Db5Control& control = krv::db5_control();
                  // 44 characters fill 11 words exactly, so the last word, at index 10, is four
                  // times 'u' (0x75) with no zero padding.
                  FAIL_CHILD_IF(control.user_name_words != 11 || control.user_name[10] != 0x75757575, 2);
                  return 0;
              }),
              0);
    EXPECT_EQ(in_child({}, [] {
                  krv::db3_tables().comparison_state = 0;
                  // Both the name and the key are bad here. Getting 537 and not 60 proves that the
                  // name is looked at first.
                  FAIL_CHILD_IF(configure({{name_code("BOGUS"), 1}}, std::string(45, 'u')), 1);
                  FAIL_CHILD_IF(krv::db_last_error() != 537, 2);
                  FAIL_CHILD_IF(!nothing_started(), 3);
                  return 0;
              }),
              0);
}

TEST(Configuration, DbTraceSetsTheSwitchesOfItsCharacters) {
    struct Case {
        const char* setting;
        std::vector<int32_t> switches;
    };
    // Case matters, and characters without a switch are ignored. ALL and USER do not add up letter
    // by letter: 6BSLW gives five switches for its five characters, yet USER gives only switch 0
    // despite its S, and ALL gives 0 to 5 with nothing more for its L.
    const Case cases[] = {
        {"ALL", {0, 1, 2, 3, 4, 5}},
        {"all", {}},
        {"USER", {0}},
        {"U5M", {0, 5, 10}},
        {"6BSLW", {6, 9, 11, 12, 13}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        const int status = in_child({{"DB_TRACE", c.setting}}, [&] {
            configure({});
            const krv::Db5Tracing& tracing = krv::db5_tracing();
            for (int32_t n = 0; n < krv::kDb5TraceSwitchCount; ++n) {
                // All switches are compared, not just the expected ones, so one that is wrongly on
                // fails as well.
                const bool expected =
                    std::find(c.switches.begin(), c.switches.end(), n) != c.switches.end();
                // The status names the switch: 21 means switch 11. Starting at 10 keeps these
                // clear of the 1 used below.
                FAIL_CHILD_IF(tracing.switches[static_cast<std::size_t>(n)] != expected, 10 + n);
            }
            // Tracing as a whole must be on exactly when at least one switch is, so equality with
            // "no switches expected" is the failure.
            FAIL_CHILD_IF(tracing.tracing_on == c.switches.empty(), 1);
            return 0;
        });
        EXPECT_EQ(status, 0) << c.setting;
    }
}

TEST(Configuration, TramplingAndAlwaysMergeNeedExactlyOn) {
    struct Case {
        const char* trample;
        const char* merge;
        bool trampling;
        bool merging;
        const char* output;
    };
    // Lower case, a trailing blank, "Off" and an empty value all leave a switch off. The last two
    // rows turn on one switch each, which shows that neither affects the other.
    const Case cases[] = {
        {"on", "ON ", false, false, ""},
        {"ON", "Off", true, false, "Morbeck frame trampling switched on\n"},
        {"", "ON", false, true, "Morbeck always merge switched on\n"},
    };
    for (const Case& c : cases) {
        const int status = in_child({{"DB_TRAMPLE", c.trample}, {"DB_MERGE", c.merge}}, [&] {
            ::testing::internal::CaptureStdout();
            configure({});
            // Moves text still in the C library's buffer into the capture before it is read.
            std::fflush(stdout);
            const std::string output = ::testing::internal::GetCapturedStdout();
            // The whole output is compared, so a switch that stays off must also print nothing.
            FAIL_CHILD_IF(output != c.output, 1);
            FAIL_CHILD_IF(krv::db5_control().frame_trampling != c.trampling, 2);
            FAIL_CHILD_IF(krv::db5_control().always_merge != c.merging, 3);
            return 0;
        });
        EXPECT_EQ(status, 0) << c.trample << "/" << c.merge;
    }
}

TEST(Configuration, AFailedConfigurationKeepsTheEnvironmentsSwitchesAndTheCallbacks) {
    EXPECT_EQ(in_child({{"DB_TRACE", "M"}, {"DB_TRAMPLE", "ON"}}, [] {
                  // 59 is one below the limit for in-core pages, so configuration fails on its
                  // only pair while the environment and the callbacks are valid.
                  FAIL_CHILD_IF(configure({{krv::kDbKeyIncorePages, 59}}), 1);
                  FAIL_CHILD_IF(!krv::db5_trace_switch(krv::kDb5TraceMemory), 2);
                  FAIL_CHILD_IF(!krv::db5_control().frame_trampling, 3);
                  // configure passes a trace callback, so a null here would mean that the failure
                  // had dropped it or come before it was stored.
                  FAIL_CHILD_IF(krv::db_callbacks().db_trace_callback == nullptr, 4);
                  // Nothing was allocated, so memory tracing wrote nothing.
                  FAIL_CHILD_IF(!krv::testing::kernel_trace_lines().empty(), 5);
                  return 0;
              }),
              0);
}

}  // namespace
