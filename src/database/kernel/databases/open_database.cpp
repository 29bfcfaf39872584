// Opening a database over its chain of files.
#include <algorithm>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/new_pages.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_journal.h"
#include "database/kernel/sessions/latest_valid_session.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

struct Chain {
    int32_t dbno;
    std::span<const int32_t> tokens;
    std::span<const int32_t> extracts;
    bool shared;  // the files are read under a shared lock while opening
};

bool switch_refused(const Chain& chain, std::size_t i) {
    const Db2FileTexts texts = db2_file_texts(chain.tokens[i]);
    db_set_error(kDb2SwitchRefused,
                 "2ODB:Name is %.256s,Dbno is %d,extno is %d,Token is %d,Mondra error is %.64s",
                 texts.name.data(), chain.dbno, chain.extracts[i], chain.tokens[i],
                 texts.status.data());
    return false;
}

// Gives every file of the chain back its plain reading mode, from the master
// down to the working file.
bool switch_back(const Chain& chain) {
    for (std::size_t i = chain.tokens.size(); i-- > 0;) {
        if (!FHSWIT(chain.tokens[i], "READ")) return switch_refused(chain, i);
    }
    return true;
}

// Registers each file with its expected parent and checks its header page;
// each lists the file below it among its children.
bool open_files(const Chain& chain) {
    const std::size_t count = chain.tokens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (chain.shared && !FHSWIT(chain.tokens[i], "QSRE")) return switch_refused(chain, i);
        // A write in place that its process did not live to end is ended
        // first, so that the file is read whole.
        if (!db1_settle_journal(chain.tokens[i])) return false;
        const int32_t parent = i + 1 < count ? chain.extracts[i + 1] : -1;
        if (!db1_open_extract_file(chain.dbno, chain.extracts[i], chain.tokens[i], parent)) return false;
        Db2HeldPage header;
        if (!header.read(chain.dbno, {kDbHeaderPage, chain.extracts[i]}) ||
            !db2_header_is_sound(chain.dbno, chain.extracts[i], header.words())) {
            return false;
        }
    }
    for (std::size_t i = count - 1; i > 0; --i) {
        Db2HeldPage header;
        if (!header.read(chain.dbno, {kDbHeaderPage, chain.extracts[i]})) return false;
        const auto children = header.words().subspan(db_header::kChildren,
                                                     static_cast<std::size_t>(header[db_header::kChildCount]));
        if (std::find(children.begin(), children.end(), chain.extracts[i - 1]) == children.end()) {
            db_set_error(kDb2BrokenChain, "Dbno is %d,extno is %d,child extno is %d", chain.dbno,
                         chain.extracts[i], chain.extracts[i - 1]);
            return false;
        }
    }
    return true;
}

// The working file's kind and template against what the caller asked for;
// the session to open at.
bool check_working_file(const Chain& chain, int32_t access, int32_t open_mode, int32_t& sesno) {
    const int32_t extno = chain.extracts[0];
    Db2HeldPage header;
    if (!header.read(chain.dbno, {kDbHeaderPage, extno})) return false;
    const int32_t file_access = header[db_header::kAccess];
    if (access != file_access && !(access == kDbAccessUpdate && file_access == kDbAccessControlled)) {
        return db2_fail(kDb2AccessDiffers);
    }
    const int32_t type = header[db_header::kTemplateType];
    const Db2Template* schema = db2_find_template(type);
    if (schema == nullptr) return db2_fail(kDb2TemplateNotOpen);
    if (schema->version != header[db_header::kTemplateVersion]) {
        DbNameText type_text;
        db_set_error(kDb2VersionDiffers, "Dbno is %d,type is %s,db verno is %d, template verno is %d",
                     chain.dbno, db1_dehash(type, type_text), header[db_header::kTemplateVersion],
                     schema->version);
        return false;
    }
    header.release();

    // The files are in shared mode already where that applies.
    int32_t latest = 0;
    if (!db2_get_latest_valid_sesno(chain.dbno, extno, 0, latest)) return false;
    if (open_mode == 0 && sesno > 0) return sesno <= latest || db2_fail(kDb2SessionTooNew);
    if (open_mode == 1) {
        Db2PageId newest{};
        if (!db2_get_session_pgid(chain.dbno, extno, 0, newest)) return false;
        Db2HeldPage session;
        if (!session.read(chain.dbno, newest)) return false;
        if (session[db_session_page::kSession] > latest) return db2_fail(kDb2SessionTooNew);
        sesno = 0;
    } else {
        sesno = latest;
    }
    return true;
}

// The user number of the kernel goes into the header of an update database
// opened for writing, once nothing of the open can fail but the write: an
// open that is refused leaves the file as it was.
bool record_writer(const Chain& chain) {
    Db2HeldPage header;
    if (!header.read(chain.dbno, {kDbHeaderPage, chain.extracts[0]})) return false;
    header[db_header::kLastWriter] = db5_control().user_number;
    return header.write_in_place();
}

// A multiwrite database opened for writing keeps its claims on a temporary
// page until they are saved.
bool start_claim_table(db_block& block) {
    Db2HeldPage claims;
    if (!claims.make_new()) return false;
    db2_fill_empty_table(claims, kDbClaimTable);
    block.roots->claim_root = claims.pgid();
    return true;
}

bool open_chain(const Chain& chain, int32_t access, int32_t sesno, int32_t open_mode,
                bool& block_made) {
    if (!open_files(chain)) return false;
    if (!check_working_file(chain, access, open_mode, sesno)) return false;
    const int32_t next_session = open_mode == 1 && access != kDbAccessOverwrite ? 1 : 0;
    const int32_t direct = access == kDbAccessOverwrite && open_mode != 0 ? 1 : 0;
    if (!db2_create_db_block(chain.dbno, chain.extracts[0], sesno, open_mode, 1, next_session, direct)) {
        return false;
    }
    block_made = true;
    db_block* block = db2_find_main_block(chain.dbno);
    if (access == kDbAccessMultiwrite && open_mode == 1 && !start_claim_table(*block)) return false;
    block->master_extno = chain.extracts.back();
    if (access == kDbAccessUpdate && open_mode == 1 && !record_writer(chain)) return false;
    return !chain.shared || switch_back(chain);
}

}  // namespace

bool db2_open_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                 std::span<const int32_t> extracts, int32_t count, int32_t sesno,
                 int32_t open_mode) {
    const Db5Section section("2.1.3", "db2_open_db");
    if (!db2_valid_number(dbno)) {
        db_set_error(kDb2BadDatabase, "Dbno is %d", dbno);
        return false;
    }
    if (count < 1 || static_cast<std::size_t>(count) > tokens.size() ||
        static_cast<std::size_t>(count) > extracts.size()) {
        db_set_error(kDb2BadExtract, "Number of files is %d", count);
        return false;
    }
    const Chain chain{dbno, tokens.first(static_cast<std::size_t>(count)),
                      extracts.first(static_cast<std::size_t>(count)),
                      access == kDbAccessMultiwrite || (access == kDbAccessUpdate && open_mode == 0)};
    // The master's number is checked too: extract 0 names temporary pages.
    for (const int32_t extno : chain.extracts) {
        if (!db2_valid_number(extno)) {
            db_set_error(kDb2BadExtract, "Extract is %d", extno);
            return false;
        }
    }
    if (db2_has_block(dbno)) return db2_fail(kDb2AlreadyOpen);
    if (open_mode == 1) {
        for (const db_block& block : db2_state().dblu) {
            if (block.in_use() && block.open_mode == 1 && block.access == kDbAccessOverwrite) {
                return db2_fail(kDb2OverwriteOpen);
            }
        }
    }

    bool block_made = false;
    if (open_chain(chain, access, sesno, open_mode, block_made)) return true;
    const Db2FirstError cause;
    if (block_made) {
        if (access == kDbAccessOverwrite && open_mode != 0) {
            db1_unset_keep_incore_flag();
            db1_unset_update_db_direct(0);
        }
        if (db_block* block = db2_find_main_block(dbno)) *block = db_block{};
    }
    db1_unset_tokens_for_db(dbno);
    if (chain.shared) switch_back(chain);
    return false;
}

}  // namespace krv
