#include "database/project/mdblib/mdb_queries.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"

namespace krv {

namespace {

constexpr int32_t kUnknownMode = 2;
constexpr int32_t kAccessQuery = 283358737;
constexpr int32_t kClaimQuery = 7618377;
constexpr int32_t kControlledQuery = 181058907;

void answer(std::string_view word, std::string& text, int32_t& length) {
    text = word;
    length = static_cast<int32_t>(word.size());
}

}  // namespace

void MDBNUM(int32_t n, int32_t type, int32_t& number, int32_t& status) {
    status = 1;
    int32_t seen = 0;
    for (int32_t at = mdb_usable_from(1, 1, type); at != 0; at = mdb_usable_from(at + 1, 1, type)) {
        if (++seen == n) {
            number = MDBINO(at);
            status = 0;
            return;
        }
    }
}

int32_t MDBTYP(std::span<const int32_t, 2> reference) {
    const DB_Element element(DB_Ref(reference[0], reference[1]));
    const int32_t dbno = element.isNull() ? 0 : element->dbno();
    if (dbno <= 0) {
        db_clear_error();
        return 0;
    }
    int32_t type = 0;
    int32_t flag = 0;
    MQDB(dbno, kMqdbTypeQuery, type, flag);
    return flag == 0 ? type : 0;
}

int32_t MQDBN(int32_t position, int32_t& number) {
    if (position < 1 || position > MDBNDB()) return 0;
    number = MDBINO(position);
    return -1;
}

int32_t MQDFLT() { return MDBDFT(); }

void MQACC(int32_t dbno, std::string& text, int32_t& length, int32_t& error) {
    error = 0;
    int32_t access = -1;
    int32_t flag = 0;
    MQDB(dbno, kAccessQuery, access, flag);
    int32_t controlled = 0;
    int32_t controlled_flag = 0;
    MQDB(dbno, kControlledQuery, controlled, controlled_flag);
    if (flag == 0 && access == 0) return answer(controlled_flag == 0 && controlled != 0 ? "CONTROLLED" : "UPDATE", text, length);
    if (flag == 0 && access == 1) return answer("MULTIWRITE", text, length);
    if (flag == 0 && access == 2) return answer("OVERWRITE", text, length);
    error = kUnknownMode;
}

void MQCLM(int32_t dbno, std::string& text, int32_t& length, int32_t& error) {
    error = 0;
    int32_t mode = -1;
    int32_t flag = 0;
    MQDB(dbno, kClaimQuery, mode, flag);
    if (flag == 0 && mode == 0) return answer("EXPLICIT", text, length);
    if (flag == 0 && mode == 1) return answer("OFF", text, length);
    if (flag == 0 && mode == 2) return answer("IMPLICIT", text, length);
    error = kUnknownMode;
}

void GETDTM(std::span<int32_t, 4> stamp) {
    std::fill(stamp.begin(), stamp.end(), 0);
    const DB_DB* database = DB_DB::findDB(mdb_current_dbno());
    if (database == nullptr) return;
    std::vector<int32_t> words;
    if (!database->sessionInfo(database->extractNumber(), database->currentSession(), kDbDateItem, words)) return;
    std::copy_n(words.begin(), std::min<std::size_t>(words.size(), stamp.size()), stamp.begin());
}

}  // namespace krv
