// The new element page: the one element page being filled with chunks.
#include <algorithm>
#include <array>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/damage_report.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_layer.h"

namespace krv {
namespace {

int32_t page_size() { return db5_control().settings.page_size; }

void close_page(Db4NewElementPage& nep, int32_t next_free) {
    // A frame of -1 means that no page is held, so closing twice unlocks once. The page id is left
    // as it was; it is next_free that says the page is closed. Callers pass the page size (0 words
    // left) or one more (-1 left), and either makes db4_create_element take a new page.
    if (nep.frame != -1) db1_unlock_page(nep.frame);
    nep.frame = -1;
    nep.page = {};
    nep.next_free = next_free;
}

}  // namespace

void db4_init_element_page() {
    const Db5Section section("4.1.2", "db4_init_element_page");
    close_page(db4_elements().nep, page_size() + 1);
}

void db4_get_nep_info(std::span<int32_t, 2> pgid, int32_t& free_words) {
    const Db5Section section("4.1.3", "db4_get_nep_info");
    const Db4NewElementPage& nep = db4_elements().nep;
    pgid[0] = nep.pgid[0];
    pgid[1] = nep.pgid[1];
    free_words = page_size() - nep.next_free;
}

bool db4_set_part_element_page(int32_t dbno, int32_t extno) {
    const Db5Section section("4.1.4", "db4_set_part_element_page");
    Db2HeldPage header;
    if (!header.read(dbno, Db2PageId{kDbHeaderPage, extno})) return false;
    Db4NewElementPage& nep = db4_elements().nep;
    const int32_t size = page_size();
    // Closed before anything is checked, so that every early return below leaves no page being
    // filled and the next chunk starts a new one.
    close_page(nep, size);
    // A save that found the page closed records -1 words left: like 0, no
    // page to go on filling.
    const int32_t free_words = header[db_header::kFillingNextWord];
    if (free_words <= 0) return true;
    const Db2PageId pgid = header.pgid_at(db_header::kFillingPage);
    // At most size - 1 words can be free, since word 0 of the page holds its kind.
    if (free_words >= size) {
        db_consistency_error("4SPEP:Dbno is %d,extno is %d,free words on page %d %d are %d", dbno, extno,
                             pgid[0], pgid[1], free_words);
        db_note_damage(dbno);
        return false;
    }
    if (!db2_saved_page_is_in_file(dbno, pgid, "element page being filled")) return false;
    DbPageBuffer page;
    // The frame comes back locked. Each refusal below has to unlock it, while on success the lock
    // passes to the new element page and close_page gives it back.
    const int32_t frame = db1_get_page(dbno, pgid, 1, 0, page);
    if (frame == 0) return false;
    if (page[kDbPageKindWord] != kDbElementPageKind) {
        db1_unlock_page(frame);
        db_consistency_error("4SPEP:Dbno is %d,extno is %d,page %d %d is not an element page", dbno, extno,
                             pgid[0], pgid[1]);
        db_note_damage(dbno);
        return false;
    }
    // The words still to be given out follow the last chunk, which leaves
    // them zero: a count that reaches into chunks would have new ones written
    // over them.
    const auto left = page.last(static_cast<std::size_t>(free_words));
    if (std::any_of(left.begin(), left.end(), [](int32_t word) { return word != 0; })) {
        db1_unlock_page(frame);
        db_consistency_error("4SPEP:Dbno is %d,extno is %d,free words on page %d %d are %d, not all of them free",
                             dbno, extno, pgid[0], pgid[1], free_words);
        db_note_damage(dbno);
        return false;
    }
    nep.pgid = pgid;
    nep.frame = frame;
    nep.page = page;
    // With pages of 512 words and 12 left, filling goes on at word 500, the first of the 12 zero
    // words checked above.
    nep.next_free = size - free_words;
    // The page is now tracked in core, where next_free moves with each chunk, so the header's
    // record is cleared rather than left to go stale.
    header[db_header::kFillingNextWord] = 0;
    header[db_header::kFillingPage] = -1;
    header[db_header::kFillingPage + 1] = -1;
    return true;
}

// Cuts a chunk from the page being filled, or from a new one when fewer than minimum words are
// left. given can be less than requested: with 12 words left, a request for 40 with a minimum of 8
// gets 12, and the next call starts a page. Callers must therefore go by given.
bool db4_create_element(int32_t requested, int32_t minimum, int32_t lock,
                        std::span<int32_t, 2> address, int32_t& frame, int32_t& offset,
                        DbPageBuffer& page, int32_t& given) {
    const Db5Section section("4.1.6", "db4_create_element");
    Db4NewElementPage& nep = db4_elements().nep;
    const int32_t size = page_size();
    if (size - nep.next_free < std::max(minimum, 1)) {
        // The old page is let go first. If no new one can be had, the state stays closed and a
        // later call tries again.
        close_page(nep, size + 1);
        std::array<int32_t, 2> pgid{};
        DbPageBuffer fresh;
        const int32_t f = db1_get_new_page(1, pgid, fresh);
        if (f == 0) return false;
        fresh[kDbPageKindWord] = kDbElementPageKind;
        nep.pgid = pgid;
        nep.frame = f;
        nep.page = fresh;
        nep.next_free = 1;
    }
    given = std::min(size - nep.next_free, std::max(requested, minimum));
    frame = nep.frame;
    page = nep.page;
    offset = nep.next_free;
    nep.next_free += given;
    // This lock is the caller's own, on top of the one held for filling, and the caller must
    // release it. Without it the frame is held only until the filling moves to another page.
    if (lock == 1) db1_lock_page(frame);
    address[0] = nep.pgid[kDbPgidPage];
    address[1] = db_address_word(nep.pgid[kDbPgidExtract], offset);
    return true;
}

}  // namespace krv
