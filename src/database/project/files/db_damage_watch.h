#pragma once
// Whether the kernel met damage while the administration databases were
// read: a check of its own that reported a damaged page or record since the
// watch began, or a kernel error now that only its checks of damaged files
// set. Those who read the system and communication databases for a login,
// a slot or a module use it to say that the database is damaged rather than
// that what they looked for is not there.
#include <cstdint>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/interface/error_state.h"

class DB_DamageWatch {
public:
    DB_DamageWatch() : reports_(krv::db_consistency_reports()) {}

    bool met() const { return krv::db_consistency_reports() != reports_ || isDamageCode(krv::db_last_error()); }
    // The kernel's error for the message: the one it holds now when that is
    // damage, else that of its consistency checks.
    int32_t code() const {
        const int32_t now = krv::db_last_error();
        return isDamageCode(now) ? now : krv::kDbConsistencyError;
    }

    // The errors of the kernel's checks of damaged files: a record that
    // contradicts itself (406), a page outside the files (511), a template
    // header short of its block (517), a table deeper than any (533), a list
    // chunk of another element (551).
    static bool isDamageCode(int32_t code) {
        return code == krv::kDbConsistencyError || code == 511 || code == 517 || code == 533 || code == 551;
    }

private:
    int32_t reports_;
};
