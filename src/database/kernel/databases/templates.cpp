/*
 * Keeps the table of open templates, each with its lookup in memory and one slot per element type
 * for data loaded later. Opening checks the header block, takes a free entry, reads the lookup
 * through linked blocks and then checks every place it names against the file's size. Closing is
 * refused while a database block uses the template. Both opening and closing go through
 * release_template when an entry has to be given up, so it must cope with half-filled entries.
 */
#include "database/kernel/databases/templates.h"

#include <algorithm>
#include <string_view>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "system/files/file_records.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kFirstTemplateEntries = 10;
constexpr int32_t kMostTemplateEntries = 1000;
constexpr int64_t kTemplateBlockBytes = int64_t{kDbTemplateBlockWords} * 4;

using TemplateBlock = std::array<int32_t, kDbTemplateBlockWords>;

// The blocks a stretch of size words takes.
int64_t stretch_blocks(int64_t size) {
    // Rounds up: with 511 data words to a block, 511 words take one block and 512 take two.
    return size <= 0 ? 0 : (size + kDbStretchDataWords - 1) / kDbStretchDataWords;
}

bool read_failed(int32_t token, int32_t template_type, int32_t block) {
    const Db2FileTexts texts = db2_file_texts(token);
    DbNameText type_text;
    // Blocks count from 1 in this code, while the message gives a page number from 0, so block 1
    // is reported as page 0.
    db_set_error(kDb2ReadFailed,
                 "2OTDB:Name is %.256s,Templ type is %s,Pageno is %d,Token is %d,Mondra error is %.64s",
                 texts.name.data(), db1_dehash(template_type, type_text), block - 1, token,
                 texts.status.data());
    return false;
}

bool not_a_template(int32_t template_type, std::string_view why) {
    DbNameText type_text;
    // The text is a string_view, which need not end in a null character, so its length is passed
    // along.
    db_set_error(kDb2NotATemplate, "Templ type is %s,%.*s", db1_dehash(template_type, type_text),
                 static_cast<int>(why.size()), why.data());
    return false;
}

// The number of whole blocks in the token's file, -1 when it cannot be told.
int64_t file_blocks(int32_t token) {
    const int64_t bytes = db2_file_bytes(token);
    // A part block at the end does not count: with blocks of 2048 bytes, 5000 bytes give 2.
    return bytes < 0 ? -1 : bytes / kTemplateBlockBytes;
}

// Reads a stretch of the template file into words: 511 words from each block
// and the next block's number from its last word, the remainder from the
// last block. Every block must lie inside the file.
bool read_stretch(int32_t token, int32_t template_type, int32_t block, int64_t blocks,
                  std::span<int32_t> words) {
    TemplateBlock buffer{};
    std::size_t at = 0;
    while (at < words.size()) {
        // Checked before each read, because the number comes from the file itself. Links that form
        // a loop still come to an end, since at grows with every block. An empty span reads
        // nothing and its block number is not looked at.
        if (block < 1 || block > blocks) return not_a_template(template_type, "stretch outside the file");
        const std::size_t left = words.size() - at;
        const bool more = left > static_cast<std::size_t>(kDbStretchDataWords);
        // The link is the last word of a block, so a block with a successor is read whole. For 600
        // words the first read takes 512 and keeps 511, the second takes the remaining 89.
        const int32_t count = more ? kDbTemplateBlockWords : static_cast<int32_t>(left);
        if (!FHRREC(token, block, buffer, count)) return read_failed(token, template_type, block);
        const std::size_t data = more ? static_cast<std::size_t>(kDbStretchDataWords) : left;
        std::copy_n(buffer.begin(), data, words.begin() + static_cast<std::ptrdiff_t>(at));
        at += data;
        block = buffer[kDbStretchLinkWord];
    }
    return true;
}

// Every definition and skeleton that the lookup names lies inside the file.
bool lookup_inside(const Db2Template& entry, int64_t blocks) {
    for (int32_t i = 0; i < entry.count; ++i) {
        const auto words = entry.entry(i);
        // An entry holds pairs of first block and size from kDefinitionBlock to its end, hence the
        // step of 2.
        for (int32_t part = db_template_lookup::kDefinitionBlock;
             part < db_template_lookup::kEntryWords; part += 2) {
            const int32_t block = words[static_cast<std::size_t>(part)];
            const int32_t size = words[static_cast<std::size_t>(part + 1)];
            if (size < 0) return false;
            // A size of 0 means no data, and its block number is ignored. Otherwise only the first
            // block and the number of blocks are checked; the links between them are not followed
            // here.
            if (size > 0 && (block < 1 || block > blocks || stretch_blocks(size) > blocks)) return false;
        }
    }
    return true;
}

// Also serves an entry whose opening failed midway: locns is then empty or has nothing loaded, and
// the flags keep parts that were not loaded from being released. The final assignment makes the
// entry free for free_entry.
void release_template(Db2Template& entry) {
    for (std::size_t i = 0; i < entry.locns.size(); ++i) {
        Db2LoadedElement& loaded = entry.locns[i];
        if (loaded.definition_loaded) {
            // The index goes by the address of the definition's words, so it must be dropped while
            // they still exist.
            db2_drop_definition_index(loaded.definition.data());
            db5_release(loaded.definition, "el def");
        }
        if (loaded.skeletons_loaded) {
            db5_release(loaded.element_skeleton, "el skeleton");
            db5_release(loaded.da_skeleton, "da skeleton");
        }
    }
    db5_release(entry.tlu, "tlu");
    db5_release(entry.locns, "locns");
    entry = Db2Template{};
}

// The first free entry of the template table, which doubles when full.
Db2Template* free_entry() {
    std::vector<Db2Template>& table = db2_state().otdbt;
    for (Db2Template& entry : table) {
        if (!entry.in_use()) return &entry;
    }
    const std::size_t old_size = table.size();
    if (old_size >= static_cast<std::size_t>(kMostTemplateEntries)) {
        db2_fail(kDb2TemplateTableFull);
        return nullptr;
    }
    // An empty table starts with 10 entries and then grows to 20, 40 and so on; from 640 it goes
    // to 1000, where it stops.
    const std::size_t new_size =
        std::min(std::max<std::size_t>(old_size * 2, kFirstTemplateEntries),
                 static_cast<std::size_t>(kMostTemplateEntries));
    // Growing can move the entries, so a Db2Template pointer obtained earlier must not be used
    // after this.
    if (!db5_resize(table, new_size, "otdbt")) return nullptr;
    return &table[old_size];
}

}  // namespace

bool db2_open_template_db(int32_t template_type, int32_t token) {
    const Db5Section section("2.1.1", "db2_open_template_db");
    db_raise_openings();
    std::array<int32_t, db_template_header::kWordsRead> header{};
    if (!FHRREC(token, 1, header, db_template_header::kWordsRead)) {
        return read_failed(token, template_type, 1);
    }
    if (header[db_template_header::kKind] != kDbTemplateHeaderKind) {
        return not_a_template(template_type, "block 1 is not a template header");
    }
    // The type names the entry it takes, where -1 marks a free one.
    if (header[db_template_header::kType] == kDb2FreeTemplate) {
        return not_a_template(template_type, "no template type");
    }
    if (header[db_template_header::kType] != template_type) return db2_fail(kDb2WrongTemplate);
    if (db2_find_template(template_type) != nullptr) return db2_fail(kDb2TemplateOpen);

    const int32_t count = header[db_template_header::kTypeCount];
    if (count < 0) return not_a_template(template_type, "negative element type count");
    const int64_t blocks = file_blocks(token);
    if (blocks < 0) return read_failed(token, template_type, 1);
    if (blocks < 1) return not_a_template(template_type, "header block longer than the file");
    // Widened before the multiplication, so a large count cannot overflow. The check below then
    // refuses a lookup that the file has no room for before memory is taken for it.
    const int64_t lookup_words = int64_t{count} * db_template_lookup::kEntryWords;
    if (stretch_blocks(lookup_words) > blocks) {
        return not_a_template(template_type, "lookup longer than the file");
    }

    Db2Template* entry = free_entry();
    if (entry == nullptr) return false;
    // From here on the entry is taken, and each failure has to release it.
    entry->type = template_type;
    entry->version = header[db_template_header::kVersion];
    entry->token = token;
    entry->count = count;
    // The lookup must have its size before the read, because read_stretch reads as many words as
    // the span holds.
    if (!db5_resize(entry->tlu, static_cast<std::size_t>(lookup_words), "tlu") ||
        !read_stretch(token, template_type, header[db_template_header::kLookupBlock], blocks,
                      entry->tlu) ||
        !db5_resize(entry->locns, static_cast<std::size_t>(count), "locns")) {
        release_template(*entry);
        return false;
    }
    if (!lookup_inside(*entry, blocks)) {
        release_template(*entry);
        return not_a_template(template_type, "element data outside the file");
    }
    return true;
}

bool db2_close_template_db(int32_t template_type) {
    const Db5Section section("2.1.9", "db2_close_template_db");
    db_raise_openings();
    for (const db_block& block : db2_state().dblu) {
        // Compares with the free mark only, so a parked database, whose block holds
        // kDb2ParkedBlock, still keeps its template open.
        if (block.dbno != kDb2FreeBlock && block.template_type == template_type) {
            return db2_fail(kDb2TemplateInUse);
        }
    }
    Db2Template* entry = db2_find_template(template_type);
    if (entry == nullptr) return db2_fail(kDb2TemplateNotOpen);
    release_template(*entry);
    return true;
}

// Works from the token alone, so the template need not be in the table. The file is read before
// item is checked, so a read error is reported first; value is set only on success.
bool db2_get_template_header_info(int32_t token, int32_t item, int32_t& value) {
    const Db5Section section("2.1.13", "db2_get_template_header_info");
    std::array<int32_t, db_template_header::kWordsRead> header{};
    if (!FHRREC(token, 1, header, db_template_header::kWordsRead)) {
        const Db2FileTexts texts = db2_file_texts(token);
        db_set_error(kDb2ReadFailed, "2GTHI:Name is %.256s,Token is %d,Mondra error is %.64s",
                     texts.name.data(), token, texts.status.data());
        return false;
    }
    if (item != kDbSubversionItem) {
        DbNameText item_text;
        db_set_error(kDb2UnknownItem, "Item name is %s", db1_dehash(item, item_text));
        return false;
    }
    value = header[db_template_header::kHeaderItem];
    return true;
}

}  // namespace krv
