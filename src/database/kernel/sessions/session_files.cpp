#include "database/kernel/sessions/session_files.h"

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/pages/page_frames.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

// The first words of block 1 that the file forms read.
constexpr int32_t kHeaderWordsRead = 128;

// The highest first word of a reference: database and bucket, 13 bits each.
constexpr int32_t kLastReferenceWord = (1 << (2 * kDbRefBucketShift)) - 1;
constexpr int32_t kBadReference = 10;

}  // namespace

bool db2_shared_reading(int32_t& dbno, int32_t& extno, int32_t& shared) {
    const db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    dbno = block->dbno;
    if (extno == 0) extno = block->extno;
    shared = block->access == kDbAccessMultiwrite ||
                     (block->access == kDbAccessUpdate && block->open_mode == 0)
                 ? 1
                 : 0;
    return true;
}

bool db2_real_numbers(int32_t& dbno, int32_t& extno) {
    if (dbno != 0 && extno != 0) return true;
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared);
}

bool db2_bucket_reference_is_sound(std::span<const int32_t, 2> reference) {
    if (reference[0] >= (1 << kDbRefBucketShift) && reference[0] <= kLastReferenceWord &&
        reference[1] >= 0) {
        return true;
    }
    db_set_error(kBadReference, "Reference is =%d/%d", reference[0], reference[1]);
    return false;
}

bool db2_unknown_item(int32_t item) {
    db_set_error(kDb2UnknownItem, "Attribute name is %s", db2_code_text(item).c_str());
    return false;
}

bool db2_size_fits(int32_t& size, std::size_t room, int32_t required) {
    const int32_t given = size;
    size = required;
    if (given >= required && room >= static_cast<std::size_t>(required)) return true;
    db_set_error(kDb2SizeTooSmall, "Given size is %d, required size is %d", given, required);
    return false;
}

bool db2_token_numbers(int32_t token, int32_t& dbno, int32_t& extno) {
    std::array<int32_t, kHeaderWordsRead> header{};
    if (!FHRREC(token, 1, header, kHeaderWordsRead)) {
        const Db2FileTexts texts = db2_file_texts(token);
        db_set_error(kDb2ReadFailed,
                     "2GTP0IA:Name is %.256s,Pageno is 0,Token is %d,Mondra error is %.64s",
                     texts.name.data(), token, texts.status.data());
        return false;
    }
    dbno = header[db_header::kDatabase];
    extno = header[db_header::kExtract];
    if (db2_valid_number(dbno) && db2_valid_number(extno)) return true;
    db_set_error(kDb2DamagedFile, "Token is %d,dbno is %d,extno is %d", token, dbno, extno);
    return false;
}

Db2ExclusiveFile::~Db2ExclusiveFile() {
    if (!held_) return;
    const Db2FirstError cause;
    give_back();
}

bool Db2ExclusiveFile::take(int32_t dbno, int32_t extno) {
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno, extno)) return false;
    dbno_ = dbno;
    extno_ = extno;
    held_ = true;
    return true;
}

bool Db2ExclusiveFile::give_back() {
    if (!held_) return true;
    held_ = false;
    return db1_switch_mode(kDbModeRead, dbno_, extno_);
}

bool db2_claims_not_reset(int32_t dbno, int32_t extno) {
    int32_t recorded = 0;
    if (!db2_get_db_int_att(dbno, kDbSelClaimResets, recorded)) return false;
    Db2HeldPage header;
    if (!header.read_fresh(dbno, {kDbHeaderPage, extno})) return false;
    if (header[db_header::kClaimResetCount] == recorded) return true;
    return db2_fail(kDb2ClaimsReset);
}

}  // namespace krv
