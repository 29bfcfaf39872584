#pragma once
// Shows a database's latest session while it lives, and the session shown
// before again afterwards: the claim table that every user shares is the
// latest session's.
#include "database/project/files/db_db.h"

class DB_LatestSessionShown {
public:
    explicit DB_LatestSessionShown(const DB_DB& database) : database_(database) {
        switched_ = database_.switchToLatestSession();
    }
    ~DB_LatestSessionShown() {
        if (switched_) database_.switchBackSession();
    }
    DB_LatestSessionShown(const DB_LatestSessionShown&) = delete;
    DB_LatestSessionShown& operator=(const DB_LatestSessionShown&) = delete;
    bool shown() const { return switched_; }

private:
    const DB_DB& database_;
    bool switched_ = false;
};
