#pragma once
// The system database of these tests: masters, extracts, a foreign database,
// working extracts listed only by a user, and stamps; with a memory area for
// the result lists.
//
//   team list:  MODEL (1/1, file 1)   X1 (1/2, of MODEL)   X11 (1/4, of X1)
//               TWO (2/1, file 2)     FOREIGN (3/1, file 3, foreign)
//               ONLY (4/2, of MODEL: number 4 used by an extract alone)
//               SIX (6/0) SIXA (6/2, of SIX)
//               CYC1 (7/2) and CYC2 (7/3), each the other's owner
//   user SYSTEM's extract list: W3 (1/3, of MODEL), W0 (1/0)
//   stamps: S1 (MODEL 5, X1 3), S2 (MODEL 5, MODEL 9), S3 (MODEL 2)
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/memory/memory_areas.h"
#include "system_project.h"

namespace krv::testing {

inline constexpr std::string_view kAdministrationContent =
    "            DB /*TEAM/X1  DBNO 1  FINO 1  EXTNO 2  EXTOWN /*TEAM/MODEL\n"
    "            DB /*TEAM/X11  DBNO 1  FINO 1  EXTNO 4  EXTOWN /*TEAM/X1\n"
    "            DB /*TEAM/TWO  DBNO 2  FINO 2  EXTNO 1  EXTOWN null\n"
    "            DB /*TEAM/FOREIGN  DBNO 3  FINO 3  EXTNO 1  EXTOWN null  PROJ (88 89 90)\n"
    "            DB /*TEAM/ONLY  DBNO 4  FINO 1  EXTNO 2  EXTOWN /*TEAM/MODEL\n"
    "            DB /*TEAM/SIX  DBNO 6  FINO 6  EXTNO 0  EXTOWN null\n"
    "            DB /*TEAM/SIXA  DBNO 6  FINO 6  EXTNO 2  EXTOWN /*TEAM/SIX\n"
    "            DB /*TEAM/CYC1  DBNO 7  FINO 7  EXTNO 2  EXTOWN /*TEAM/CYC2\n"
    "            DB /*TEAM/CYC2  DBNO 7  FINO 7  EXTNO 3  EXTOWN /*TEAM/CYC1\n"
    "WORL /*U\n"
    "    USER /SYSTEM  SECU 2\n"
    "        EXTLI\n"
    "            DB /*TEAM/W3  DBNO 1  FINO 1  EXTNO 3  EXTOWN /*TEAM/MODEL\n"
    "            DB /*TEAM/W0  DBNO 1  FINO 1  EXTNO 0  EXTOWN /*TEAM/MODEL\n"
    "WORL /*ST\n"
    "    STAMP /S1\n"
    "        STPENT  STLSF /*TEAM/MODEL  STSESS 5\n"
    "        STPENT  STLSF /*TEAM/X1  STSESS 3\n"
    "    STAMP /S2\n"
    "        STPENT  STLSF /*TEAM/MODEL  STSESS 5\n"
    "        STPENT  STLSF /*TEAM/MODEL  STSESS 9\n"
    "    STAMP /S3\n"
    "        STPENT  STLSF /*TEAM/MODEL  STSESS 2\n";

class AdministrationProject : public SystemProject {
protected:
    void SetUp() override {
        HCRTAR(" ", area_);
        ASSERT_NE(area_, 0);
        HPLGER(area_, failing_handler);
        HCRTEL(area_, 4, 0, list_);  // words that each list must overwrite
        build(std::string(kSystemWorlds) + std::string(kAdministrationContent));
    }
    void TearDown() override {
        if (area_ != 0) HDLTAR(area_);
        SystemProject::TearDown();
    }

    static std::array<int32_t, 2> words(const std::string& name) {
        const DB_Element found = element(name);
        return {found->asPointer()[0], found->asPointer()[1]};
    }
    // The names of the entries of a reference list of count entries.
    std::vector<std::string> listed(int32_t count) const {
        std::vector<std::string> names;
        EXPECT_EQ(HQLNIR(list_), 3 * count);
        for (int32_t entry = 1; entry <= count; ++entry) {
            names.push_back(DB_Element(DB_Ref(HGETI1(list_, 3 * entry - 2), HGETI1(list_, 3 * entry - 1)))
                                ->asPrintString());
        }
        return names;
    }
    std::vector<int32_t> integers() const {
        std::vector<int32_t> values;
        for (int32_t word = 1; word <= HQLNIR(list_); ++word) values.push_back(HGETI1(list_, word));
        return values;
    }

    int32_t list_ = 0;

private:
    static void failing_handler(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
        ADD_FAILURE() << "memory area: " << message;
    }

    int32_t area_ = 0;
};

using Names = std::vector<std::string>;

}  // namespace krv::testing
