// The process-wide words of the routine layer: KERROR and its mirrors, the
// database type codes, the batch flag and the first-entry flag.
#include <gtest/gtest.h>

#include "database/dictionary/database_types.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/trace/trace_flags.h"
#include "tests/database/project/muvo_mrb/muvo_mrb_resets.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"

namespace {

TEST(KernelErrorWord, MirrorsFollowEveryChange) {
    // Set before any mirror is registered, so that the 7 found in the first one can only come from
    // the registration.
    krv::KERSET(7);
    int32_t first = 0;
    int32_t second = 0;
    krv::register_kerror_mirror(&first);
    // Registering an address twice keeps one entry, which is why two mirrors are counted below and
    // not three.
    krv::register_kerror_mirror(&first);
    EXPECT_EQ(first, 7);  // the current value at once
    krv::register_kerror_mirror(&second);
    krv::KERSET(534);
    EXPECT_EQ(krv::KERGET(), 534);
    EXPECT_EQ(first, 534);
    EXPECT_EQ(second, 534);
    EXPECT_EQ(krv::kernel_error_word().mirrors.size(), 2U);
    krv::unregister_kerror_mirror(&first);
    // Removing an address that is no longer registered does nothing. The first mirror then keeps
    // its old 534 while the second follows to 0.
    krv::unregister_kerror_mirror(&first);
    krv::KERSET(0);
    EXPECT_EQ(first, 534);
    EXPECT_EQ(second, 0);
    // The list holds the addresses of local variables, so both must be taken out before the test
    // returns; otherwise a later KERSET would write through a dangling pointer.
    krv::unregister_kerror_mirror(&second);
}

TEST(DatabaseTypeCodes, MapIndexesAndCodesBothWays) {
    for (int32_t index = 1; index <= krv::kDatabaseTypeCount; ++index) {
        const int32_t code = krv::DTYPCD(index);
        EXPECT_NE(code, krv::kNoDatabaseTypeCode) << index;
        EXPECT_EQ(code, krv::database_type(index)->code);
        EXPECT_EQ(krv::DTYPNO(code), index);
    }
    // Indexes on either side of the valid range, and a negative one, all give the same no-type
    // code.
    for (const int32_t index : {0, 14, -1}) {
        EXPECT_EQ(krv::DTYPCD(index), krv::kNoDatabaseTypeCode) << index;
    }
    // The way back is not symmetric for a bad index: 0 gives the no-type code, and that code gives
    // -1, not 0.
    EXPECT_EQ(krv::DTYPNO(krv::DTYPCD(0)), -1);
    EXPECT_EQ(krv::DTYPNO(12345), -1);
}

TEST(TraceFlagAccessor, ReadsTheFlagTable) {
    krv::MTRSFL(27, 3);
    EXPECT_EQ(krv::TRFLAG(27), 3);
    // Flag numbers 0 and 51 answer 0 instead of failing.
    EXPECT_EQ(krv::TRFLAG(0), 0);
    EXPECT_EQ(krv::TRFLAG(51), 0);
    krv::MTRSFL(27, 0);
}

TEST(SessionWords, SettersAnswerThePreviousValue) {
    // Both flags outlive a test. Without the two resets, the previous values answered below would
    // depend on what ran before.
    krv::testing::reset_session_values();
    krv::testing::reset_first_entry_flag();
    EXPECT_FALSE(krv::USBATC(true));
    EXPECT_TRUE(krv::UQBATC());
    EXPECT_TRUE(krv::USBATC(false));
    EXPECT_FALSE(krv::USFENT(true));
    EXPECT_TRUE(krv::UQFENT());
    krv::testing::reset_first_entry_flag();
}

}  // namespace
