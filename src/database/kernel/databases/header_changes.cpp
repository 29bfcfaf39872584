// Changing the header page of an existing file: its list of children and
// the two items that may change after creation.
#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

// The header is checked before its child count is used, since the count sets the length of the
// list searched and the word written. With a count of 2 the new child goes to kChildren + 2 and
// the count becomes 3. Every return gives the page's lock back through header's destructor.
bool add_child(int32_t dbno, int32_t extno, int32_t child) {
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno}) ||
        !db2_header_is_sound(dbno, extno, header.words())) {
        return false;
    }
    const int32_t count = header[db_header::kChildCount];
    const auto children = header.words().subspan(db_header::kChildren, static_cast<std::size_t>(count));
    if (std::find(children.begin(), children.end(), child) != children.end()) {
        return db2_fail(kDb2ChildListed);
    }
    // Tested after the duplicate search, so a child already in a full list is reported as listed,
    // not as list full.
    if (count >= db_header::max_children(db2_page_size())) return db2_fail(kDb2ChildListFull);
    header[db_header::kChildren + count] = child;
    header[db_header::kChildCount] = count + 1;
    header[db_header::kHeaderChangeCount] += 1;
    return header.write_in_place();
}

// The item is matched to its header word before the page is read, so an unknown item fails without
// touching a page.
bool change_item(int32_t dbno, int32_t extno, int32_t item, int32_t value) {
    int32_t word = 0;
    if (item == kDbAccessItem) {
        word = db_header::kAccess;
    } else if (item == kDbNacCountItem) {
        word = db_header::kNacCount;
    } else {
        DbNameText item_text;
        db_set_error(kDb2UnknownItem, "Item name is %s", db1_dehash(item, item_text));
        return false;
    }
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    header[word] = value;
    return header.write_in_place();
}

}  // namespace

bool db2_insert_extract(int32_t dbno, int32_t token, int32_t extno, int32_t child) {
    const Db5Section section("2.0.2", "db2_insert_extract");
    if (!db2_valid_number(child)) {
        db_set_error(kDb2BadExtract, "Extract is %d", child);
        return false;
    }
    if (!db1_open_extract_file(dbno, extno, token, -1)) return false;
    const bool added = add_child(dbno, extno, child);
    // Captures the error state after the work and puts it back on return, so db1_unset_token
    // cannot replace the cause of a failure.
    const Db2FirstError cause;
    db1_unset_token(dbno, extno);
    return added;
}

// Opens the file for this one change; a failed open returns at once, without the unset that
// follows a successful one.
bool db2_modify_header_page(int32_t dbno, int32_t extno, int32_t token, int32_t item,
                            int32_t value) {
    const Db5Section section("2.0.5", "db2_modify_header_page");
    if (!db1_open_extract_file(dbno, extno, token, -1)) return false;
    const bool changed = change_item(dbno, extno, item, value);
    const Db2FirstError cause;
    db1_unset_token(dbno, extno);
    return changed;
}

}  // namespace krv
