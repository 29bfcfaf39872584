// Answers the modelling family's rows fix for stored values, asked of the
// family's routines directly on a database of the tests' own schema
// (rows_schema.txt): design parameters with name codes cleared or read as
// whole words, a factor held in hundredths, a number left unset and the rows
// of a spatial-map table, with the kernel's error and current element as
// they were.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "database/access/getattlib_krv/modelling_family.h"
#include "database/kernel/databases/schema_database.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kRowsType = name_code("RWTS");
constexpr int32_t kRowsDbno = 12;
constexpr int32_t kEqui = name_code("EQUI");
constexpr std::array<int32_t, 2> kNoFrame{0, 0};

class ModellingRows : public SchemaDatabase {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        ASSERT_NO_FATAL_FAILURE(open_database(KRV_ROWS_ATTLIB, std::string(KRV_ROWS_SCHEMA_DIR) + "/rows.dat",
                                              kRowsType, kRowsDbno, "rows.db"));
        Ref world{};
        ASSERT_TRUE(make(name_code("WORL"), kDbDirectionNoList, world)) << db_last_error();
        ASSERT_TRUE(make(name_code("SITE"), kDbDirectionFromEnd, site)) << db_last_error();
        ASSERT_TRUE(make(kEqui, kDbDirectionFromEnd, held)) << db_last_error();
        const std::array<float, 6> design{12.9F, -3.0F, 3.0e9F, std::numeric_limits<float>::quiet_NaN(),
                                          531442.0F, 600000.0F};
        ASSERT_EQ(db_put_real_array(name_code("DESP"), design, 6), 1) << db_last_error();
        ASSERT_EQ(db_put_integer(name_code("CFAC"), 250), 1) << db_last_error();
        ASSERT_EQ(db_put_real(name_code("DFAC"), 0.75F), 1) << db_last_error();
        const std::array<int32_t, 1> first_key{3 * 100000000 + 42};
        const std::array<int32_t, 7> first_data{1, 2, 3, 4, 5, 6, 7};
        DPUTIT(name_code("SPAMAP"), 1, first_key, 1, first_data, 7);
        const std::array<int32_t, 1> second_key{0};
        DPUTIT(name_code("SPAMAP"), 2, second_key, 1, first_data, 7);
        ASSERT_EQ(db_last_error(), 0);
        ASSERT_TRUE(db_return() == 1 && make(kEqui, kDbDirectionFromEnd, bare)) << db_last_error();
        ASSERT_EQ(db_go_to_element(held), 1);
    }

    // The reals of the attribute at the element, with its status.
    std::vector<float> reals(const Ref& at, int32_t attribute, int32_t& status) {
        EXPECT_EQ(db_go_to_element(at), 1);
        std::array<float, 200> values{};
        int32_t count = 0;
        bool found = false;
        KRVPRE(at, kEqui, attribute, 0, kNoFrame, 0, values, count, found, status);
        EXPECT_EQ(found, status == 0 && count > 0);
        EXPECT_EQ(db_last_error(), 0);
        return {values.begin(), values.begin() + std::clamp(count, 0, 200)};
    }

    std::vector<int32_t> integers(const Ref& at, int32_t attribute, int32_t& status, bool words = false) {
        EXPECT_EQ(db_go_to_element(at), 1);
        std::array<int32_t, 1500> values{};
        int32_t count = 0;
        bool found = false;
        if (words) {
            KRVPWD(at, kEqui, attribute, 0, std::span<int32_t>(values).first(1000), count, found, status);
        } else {
            KRVPIN(at, kEqui, attribute, 0, values, count, found, status);
        }
        EXPECT_EQ(found, status == 0);
        EXPECT_EQ(db_last_error(), 0);
        return {values.begin(), values.begin() + std::clamp(count, 0, 1500)};
    }

    Ref site{};
    Ref held{};
    Ref bare{};
};

TEST_F(ModellingRows, DesignParametersKeepRealsAndClearNameCodes) {
    int32_t status = -1;
    const std::vector<float> cleared = reals(held, name_code("DDES"), status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(cleared.size(), 6U);
    EXPECT_FLOAT_EQ(cleared[0], 12.9F);
    EXPECT_FLOAT_EQ(cleared[2], 3.0e9F);  // beyond the name codes
    EXPECT_TRUE(std::isnan(cleared[3]));
    EXPECT_FLOAT_EQ(cleared[4], 531442.0F);  // the bound itself stays
    EXPECT_FLOAT_EQ(cleared[5], 0.0F);
    // Whole words: a NaN or a value no word holds gives 0, not whatever its
    // conversion would make of it.
    EXPECT_EQ(integers(held, name_code("WDES"), status, true), (std::vector<int32_t>{12, 0, 0, 0, 531442, 600000}));
    EXPECT_EQ(status, 0);
    // No parameters held: nothing found, no status.
    EXPECT_TRUE(reals(bare, name_code("DDES"), status).empty());
    EXPECT_EQ(status, 0);
}

TEST_F(ModellingRows, FactorsAreRealsOrHundredths) {
    int32_t status = -1;
    EXPECT_EQ(reals(held, name_code("CFAC"), status), std::vector<float>{2.5F});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reals(held, name_code("DFAC"), status), std::vector<float>{0.75F});
    EXPECT_EQ(status, 0);
    // Held by neither form.
    EXPECT_TRUE(reals(held, name_code("PFAC"), status).empty());
    EXPECT_EQ(status, 201);
}

TEST_F(ModellingRows, ANumberTheElementCannotHoldIsMinusOne) {
    int32_t status = -1;
    EXPECT_EQ(integers(site, name_code("INUM"), status), std::vector<int32_t>{-1});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(integers(held, name_code("INUM"), status), std::vector<int32_t>{0});
    EXPECT_EQ(status, 0);
}

TEST_F(ModellingRows, SpatialMapRowsSplitTheirKeys) {
    int32_t status = -1;
    // Seven data words, the key, then its level, axis slot and value.
    EXPECT_EQ(integers(held, name_code("MAPRA"), status),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 300000042, 1, 2, 42}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(integers(held, name_code("MAPKA"), status), std::vector<int32_t>{300000042});
    // A key of 0 packs nothing: the row is missing.
    integers(held, name_code("MAPKB"), status);
    EXPECT_EQ(status, 223);
    integers(bare, name_code("MAPRA"), status);
    EXPECT_EQ(status, 223);
}

}  // namespace
}  // namespace krv::testing
