// The mass properties of ABC's elements through the element data cache, and
// the read manager that makes the cache stale when the database moves on.
// The checks run in a child on the sample project and print one line each.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/cache/mass_cache.h"
#include "geometry/backend/cache/pline_cache.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void put_line(const std::string& line) {
    // The newline goes out with the text and the flush follows at once, so lines already printed
    // are not lost in the buffer if the child ends abnormally.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

DB_Ref element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    // Drops any error left pending by the lookup, so the checks start with a clear error state.
    db_clear_error();
    return DB_Ref(reference[0], reference[1]);
}

std::size_t occurrences(const std::string& text, std::string_view what) {
    std::size_t count = 0;
    // The search resumes after the whole match, so overlapping matches count once: "aa" in "aaaa"
    // gives 2. The text sought must not be empty, or the search would never advance.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// The times the mass properties were measured while the calls ran, seen on
// the trace of the database access layer.
std::string measured(const std::function<void()>& calls) {
    // The trace flag is up only around the calls, so other work adds nothing to the count.
    // Whatever the calls print is captured too and never reaches the child's output, so results
    // must be printed after this returns. Captures of stdout cannot be nested, so neither can
    // this.
    MTRSFL(kDatabaseAccessFlag, 1);
    ::testing::internal::CaptureStdout();
    calls();
    const std::string lines = ::testing::internal::GetCapturedStdout();
    MTRSFL(kDatabaseAccessFlag, 0);
    return std::to_string(occurrences(lines, "masslib/MASSP"));
}

// Rounding to the nearest whole number hides small float noise: 95999999.7 would print as
// 96000000.
std::string rounded(double value) { return std::to_string(std::lround(value)); }

int mass_checks() {
    KRVPPG();
    CATPPG();
    pline_cache_create();
    put_line("--- checks");
    const DB_Ref saddle = element("/SADDLE1");
    const int32_t net_volume = name_code("NVOL");
    const int32_t gross_volume = name_code("GVOL");
    float volume = 0.0F;
    // The same quantity is asked for twice and the expected count is 2, so the second request
    // measures again.
    std::string count = measured([&] {
        volume = mass_volume(saddle, gross_volume);
        volume = mass_volume(saddle, gross_volume);
    });
    put_line("volume twice " + count + " " + rounded(volume));
    float weight = -1.0F;
    count = measured([&] {
        // Empties the cache inside the counted block, so nothing left by the step before can serve
        // these calls. The expected count of 1 means the weight comes from the measurement made
        // for the volume.
        pline_cache_clear();
        volume = mass_volume(saddle, gross_volume);
        weight = mass_weight(saddle, name_code("GWEI"));
    });
    put_line("volume then weight " + count + " weight " + rounded(weight));
    count = measured([&] {
        pline_cache_clear();
        volume = mass_volume(saddle, gross_volume);
        // Net and gross are both volumes, yet the expected count is 2: the net request is not met
        // from the gross one's measurement.
        volume = mass_volume(saddle, net_volume);
    });
    put_line("net after gross " + count);
    std::array<float, 3> centre{};
    int32_t status = -1;
    count = measured([&] {
        pline_cache_clear();
        (void)mass_surface(saddle, 0);
        // The second of three different quantities that together are expected to cost one
        // measurement; status 0 is the expected success.
        status = mass_centre_of_gravity(saddle, 0, centre);
        std::array<float, 9> inertia{};
        mass_moments(saddle, 0, inertia);
    });
    put_line("surface, centre, moments " + count + " status " + std::to_string(status));
    // The cache is not cleared here, so the expected 2 holds with the entries of the previous step
    // still in place.
    count = measured([&] {
        volume = mass_volume_coarse(saddle);
        volume = mass_volume_coarse(saddle);
    });
    put_line("coarse twice " + count + " " + rounded(volume));
    // Both densities are expected to be 0 for this saddle, which agrees with the weight of 0
    // printed earlier.
    put_line("no material " + rounded(mass_density(saddle)) + " " + rounded(material_density(saddle)));
    int32_t failed = -1;
    (void)mass_volume(DB_Ref(), 0);
    // A default reference names no element; the expected status is 220, where the saddle gave 0.
    failed = mass_centre_of_gravity(DB_Ref(), 0, centre);
    put_line("no element " + std::to_string(failed));

    // The database layer's broadcast reaches the read manager, which makes
    // every entry stale.
    std::array<float, 3> origin{1, 2, 3};
    // Stores an entry for the broadcast to make stale; the later read gives -1 for a hit and 0 for
    // a miss.
    pline_cache_put_origin(saddle, origin);
    MTRSFL(kDatabaseAccessFlag, 1);
    ::testing::internal::CaptureStdout();
    DB_DBPlugger::instance().clearCache();
    const std::string lines = ::testing::internal::GetCapturedStdout();
    MTRSFL(kDatabaseAccessFlag, 0);
    put_line("clearCache traced " + std::to_string(occurrences(lines, "DKRV_ReadMngr::clearCache")));
    put_line("origin after clearCache " + std::to_string(pline_cache_get_origin(saddle, origin)));
    put_line("--- end");
    return 0;
}

// The save of a changed design reaches the cache through the plugger.
int save_checks() {
    pline_cache_create();
    const DB_Ref saddle = element("/SADDLE1");
    std::array<float, 9> m{};
    // Only the hit or miss is checked, so a zero matrix will do.
    pline_cache_put_orientation(saddle, m);
    type_command_line("/VESSEL");
    type_command_line("DESC 'Vessel on two saddles'");
    // Read after the description has changed but before the save. The expected -1 shows that the
    // edit alone leaves the entry valid, so the 0 afterwards comes from SAVEWORK.
    put_line("before SAVEWORK " + std::to_string(pline_cache_get_orientation(saddle, m)));
    type_command_line("SAVEWORK");
    put_line("after SAVEWORK " + std::to_string(pline_cache_get_orientation(saddle, m)));
    return 0;
}

class MassCacheOnAbc : public ProjectCommands {
protected:
    std::string lines_of(int (*check)(), std::string_view from) {
        const Outcome outcome = check_on_design(check);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find(from);
        // Without the marker the child's whole output is reported and an empty string returned, so
        // the caller's comparison fails as well.
        if (at == std::string::npos) {
            ADD_FAILURE() << outcome.out << outcome.err;
            return {};
        }
        return outcome.out.substr(at);
    }
};

TEST_F(MassCacheOnAbc, EachQuantityIsTakenOnceFromOneMeasurement) {
    // The text is compared exactly from the marker to the end of the child's output, so a changed,
    // added or reordered line in the checks must be matched here.
    EXPECT_EQ(lines_of(mass_checks, "--- checks\n"),
              "--- checks\n"
              // The saddle is a box of 800 x 120 x 1000.
              "volume twice 2 96000000\n"
              "volume then weight 1 weight 0\n"
              "net after gross 2\n"
              "surface, centre, moments 1 status 0\n"
              "coarse twice 2 96000000\n"
              "no material 0 0\n"
              "no element 220\n"
              "clearCache traced 1\n"
              "origin after clearCache 0\n"
              "--- end\n");
}

TEST_F(MassCacheOnAbc, SavingWorkMakesTheCacheStale) {
    EXPECT_EQ(lines_of(save_checks, "before SAVEWORK"), "before SAVEWORK -1\nafter SAVEWORK 0\n");
}

}  // namespace
}  // namespace krv::testing
