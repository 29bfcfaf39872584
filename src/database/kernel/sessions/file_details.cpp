// What a listing of database files shows of one file, read through its token.
#include <limits>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/sessions/header_values.h"
#include "database/kernel/sessions/session_files.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

constexpr int32_t kWordsRead = 128;

}  // namespace

bool db2_get_db_file_details(int32_t token, int32_t& dbno, int32_t& extno,
                             int32_t& template_type, int32_t& file_size, int32_t& last_writer,
                             int32_t& access) {
    const Db5Section section("2.4.1", "db2_get_db_file_details");
    std::array<int32_t, kWordsRead> header{};
    if (!FHRREC(token, 1, header, kWordsRead)) {
        const Db2FileTexts texts = db2_file_texts(token);
        db_set_error(kDb2ReadFailed,
                     "2GDBFD:Name is %.256s,Pageno is 0,Token is %d,Mondra error is %.64s",
                     texts.name.data(), token, texts.status.data());
        return false;
    }
    if (header[db_header::kKind] != kDbHeaderPageKind ||
        header[db_header::kVersionDigit] != kDbKernelVersionDigit) {
        return db2_fail(kDb2DamagedFile);
    }
    dbno = header[db_header::kDatabase];
    extno = header[db_header::kExtract];
    template_type = header[db_header::kTemplateType];
    last_writer = header[db_header::kLastWriter];
    access = header[db_header::kAccess] == kDbAccessControlled ? kDbAccessUpdate
                                                               : header[db_header::kAccess];

    // A damaged header may name a page that is not a session page.
    const int32_t newest = header[db_header::kNewestSessionPage];
    if (newest <= kDbBucketPage || newest == std::numeric_limits<int32_t>::max()) {
        return db2_fail(kDb2DamagedFile);
    }
    std::array<int32_t, kWordsRead> session{};
    if (!FHRREC(token, db_block_of_page(newest), session, kWordsRead)) {
        const Db2FileTexts texts = db2_file_texts(token);
        db_set_error(kDb2ReadFailed,
                     "2GDBFD:Name is %.256s,Dbno is %d,Pgid is %d %d,Token is %d,Mondra error is %.64s",
                     texts.name.data(), dbno, newest, header[db_header::kNewestSessionPage + 1],
                     token, texts.status.data());
        return false;
    }
    if (session[db_session_page::kKind] != kDbSessionPageKind) {
        return db2_fail(kDb2DamagedFile);
    }
    file_size = session[db_session_page::kLastPage] + 1;
    return true;
}

}  // namespace krv
