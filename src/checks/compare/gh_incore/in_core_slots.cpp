// The in-core driver's eight slots over the store of a graph.
#include <algorithm>
#include <array>
#include <string_view>

#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_incore/in_core_store.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using namespace in_core_store;
using graph_status::kInternal;
using graph_status::kMemory;

// A record's store when its private word is one, else status 4 in the field.
int32_t slot_store(std::span<int32_t> record, std::size_t status_field) {
    // The graph's private word must be a store before any table is read through it.
    const int32_t store = record[slot_field::kPrivate];
    if (GHICCK(store)) return store;
    // The field depends on the slot's record layout: 3 for GHIFLB, GHICAM and GHIOBJ, 4 for GHINTH
    // and the mark slots, 6 for GHIINF.
    record[status_field] = kInternal;
    return 0;
}

int32_t mark_table(int32_t store, int32_t kind) {
    switch (kind) {
        case object_kind::kItem: return HGETI1(store, kItemMarks);
        case object_kind::kConnector: return HGETI1(store, kConnectorMarks);
        case object_kind::kLink: return HGETI1(store, kLinkMarks);
        // An unknown kind looks like a table that was never made, and slot_mark_table turns both
        // into status 4.
        default: return 0;
    }
}

// Item i's label into the field; false when it cannot be read.
bool item_label(int32_t store, int32_t i, std::span<char> field, int32_t& length) {
    // Two steps: the item table gives the handle of item i's record, and word 1 of that record is
    // the list holding the label.
    const int32_t item = HGETI1(HGETI1(store, kItemTable), i);
    int32_t status = 0;
    ALGETL(HGETI1(item, 1), field, length, status);
    // A label too long for the field still counts as read; the caller then works with the part
    // that fitted.
    return status == 0 || status == attribute_list_status::kCut;
}

// Makes or empties the record for the identifier and borrows the list.
bool prepared(std::span<const int32_t> record, const GraphId& id, int32_t list, int32_t foreseen, int32_t& object,
              int32_t& status) {
    // Object 0 asks for a new record. A record passed in keeps its handle and must already be
    // without connections, as GHZAPO leaves it, since GHADCN appends to what is there.
    if (object == 0) {
        object = GHMKOB(record[slot_field::kGraph], id, id[0], foreseen);
        if (object == 0) {
            status = kMemory;
            return false;
        }
    }
    // The list stays the store's property: marked as borrowed, it is not freed with the object
    // record but by GHIFRE.
    GHADAL(object, list, true, status);
    if (status != 0) status = kInternal;
    return status == 0;
}

void add_connection(int32_t object, int32_t kind, int32_t index, int32_t& status) {
    const std::array<int32_t, 2> id{kind, index};
    GHADCN(object, id, 1, status);
}

// The mark table of a mark slot's object, 0 with status 4 in the record when
// there is none.
int32_t slot_mark_table(std::span<int32_t> record) {
    // Fields of a mark slot's record: 2 the mark number, 3 its value, 4 the status, 5 the kind, 6
    // the index.
    record[4] = 0;
    const int32_t store = slot_store(record, 4);
    if (store == 0) return 0;
    const int32_t table = mark_table(store, record[5]);
    if (table == 0) record[4] = kInternal;
    return table;
}

}  // namespace

void GHIN2O(std::span<const int32_t> record, int32_t item_record, int32_t index, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIN2O");
    status = 0;
    const int32_t connectors = HGETI1(item_record, 2);
    // The connector count is passed as the foreseen size, so a new record has room for all of them
    // and GHADCN need not lengthen it. Three connectors give 8 + 2 * 3 = 14 words.
    if (!prepared(record, {object_kind::kItem, index}, HGETI1(item_record, 1), connectors, object, status)) return;
    for (int32_t c = 1; c <= connectors && status == 0; ++c) {
        // Connector indexes start at word 3 of the item record, after the list and the count, so c
        // = 1 reads word 3.
        add_connection(object, object_kind::kConnector, HGETI1(item_record, 2 + c), status);
    }
}

void GHIFRE(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIFRE");
    record[2] = 0;
    const int32_t store = record[slot_field::kPrivate];
    // A private word that is no store leaves status 0: there is nothing to free, and the caller
    // sees no error.
    if (!GHICCK(store)) return;
    int32_t ignored = 0;
    const int32_t items = HGETI1(store, kItemTable);
    for (int32_t i = 1; i <= HGETI1(store, kItems); ++i) {
        const int32_t item = HGETI1(items, i);
        // The list handle lives in the item record, so the list has to go before the record does.
        // A failure to free one list does not stop the rest.
        if (HGETI1(item, 1) != 0) ALFREE(HGETI1(item, 1), ignored);
        HDLTEL(item);
    }
    // Connectors and links have no records of their own; their lists sit in word 1 of each table
    // entry. For connector 3 that is word 4 * 2 + 1 = 9 of the table. The lists must be freed
    // while the tables still exist.
    for (const auto [table_word, count_word, size] :
         {std::array{kConnectorTable, kConnectors, kConnectorEntry}, std::array{kLinkTable, kLinks, kLinkEntry}}) {
        const int32_t table = HGETI1(store, table_word);
        for (int32_t i = 1; i <= HGETI1(store, count_word); ++i) {
            if (const int32_t list = entry_word(table, size, i, 1); list != 0) ALFREE(list, ignored);
        }
    }
    for (const int32_t w : {kItemTable, kConnectorTable, kLinkTable, kLabelTable, kItemMarks, kConnectorMarks, kLinkMarks}) {
        // A table word may be 0, and such a table is passed over.
        if (HGETI1(store, w) != 0) HDLTEL(HGETI1(store, w));
    }
    // The store goes last because it holds the handles of all the tables above.
    HDLTEL(store);
}

void GHIFLB(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIFLB");
    record[2] = 0;
    record[3] = 0;
    const int32_t store = slot_store(record, 3);
    if (store == 0) return;
    // The length is brought into the range of the field before the view is made: -1 becomes 0, and
    // 200 with a field of 80 becomes 80. Both this label and the stored one are trimmed on the
    // right, so padding does not affect the match.
    const std::string_view wanted = trim_right(std::string_view(label.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(label.size())))));
    const int32_t labels = HGETI1(store, kLabelTable);
    // A linear search in order of labelling; the first match ends it.
    for (int32_t n = 1; n <= HGETI1(store, kLabels); ++n) {
        const int32_t i = HGETI1(labels, n);
        std::array<char, 120> field{};
        int32_t got = 0;
        // An item whose label cannot be read is skipped and does not fail the search.
        if (!item_label(store, i, field, got)) continue;
        if (trim_right(std::string_view(field.data(), field.size())) != wanted) continue;
        // Field 2 was set to 0 above, so GHIN2O makes a new record for the found item.
        GHIN2O(record, HGETI1(HGETI1(store, kItemTable), i), i, record[2], record[3]);
        return;
    }
    // Reached after a full pass without a match, which includes a graph with no labels.
    record[3] = graph_status::kNoLabelled;
}

void GHIINF(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIINF");
    record[6] = 0;
    const int32_t store = slot_store(record, 6);
    if (store == 0) return;
    // The counts are written only once the store is known to be good; on status 4 fields 2 to 5
    // stay as they came.
    record[2] = HGETI1(store, kItems);
    record[3] = HGETI1(store, kConnectors);
    record[4] = HGETI1(store, kLinks);
    record[5] = HGETI1(store, kLabels);
}

void GHINTH(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHINTH");
    record[4] = 0;
    const int32_t store = slot_store(record, 4);
    if (store == 0) return;
    const int32_t n = record[2];
    // n counts labels from 1 in order of labelling and is not an item index. If item 4 was
    // labelled first and item 2 second, n = 1 gives item 4 and n = 3 is out of range.
    if (n < 1 || n > HGETI1(store, kLabels)) {
        record[4] = in_core_status::kLabelRange;
        return;
    }
    const int32_t i = HGETI1(HGETI1(store, kLabelTable), n);
    if (!item_label(store, i, label, length)) {
        record[4] = kInternal;
        return;
    }
    // Field 3 goes on as the caller set it: 0 has a record made, a handle has that record filled.
    GHIN2O(record, HGETI1(HGETI1(store, kItemTable), i), i, record[3], record[4]);
}

void GHISTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHISTM");
    const int32_t table = slot_mark_table(record);
    if (table == 0) return;
    // The shift is done unsigned so that mark 31, the top bit of the word, is well defined. Mark 5
    // gives 32.
    const auto bit = static_cast<int32_t>(1U << static_cast<uint32_t>(record[2]));
    const int32_t word = HGETI1(table, record[6]);
    // Only the value 1 sets the mark; any other value clears it. The other 31 marks of the object
    // share the word and are kept.
    HPUTI1(table, record[6], record[3] == 1 ? (word | bit) : (word & ~bit));
}

void GHIGTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIGTM");
    const int32_t table = slot_mark_table(record);
    if (table == 0) return;
    // Shifting as unsigned brings down zeros, also for a word with mark 31 set. With the word 40,
    // mark 3 gives 40 >> 3 = 5 and so 1, while mark 4 gives 2 and so 0.
    record[3] = (static_cast<uint32_t>(HGETI1(table, record[6])) >> static_cast<uint32_t>(record[2])) & 1U;
}

void GHICAM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHICAM");
    record[3] = 0;
    const int32_t store = slot_store(record, 3);
    if (store == 0) return;
    const auto bit = static_cast<int32_t>(1U << static_cast<uint32_t>(record[2]));
    // Each mark table is paired with the count of its own kind. A kind without objects runs no
    // pass, so its table word is not used as a handle.
    for (const auto [marks, count] : {std::array{kItemMarks, kItems}, std::array{kConnectorMarks, kConnectors},
                                      std::array{kLinkMarks, kLinks}}) {
        const int32_t table = HGETI1(store, marks);
        for (int32_t i = 1; i <= HGETI1(store, count); ++i) HPUTI1(table, i, HGETI1(table, i) & ~bit);
    }
}

void GHIOBJ(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHIOBJ");
    record[3] = 0;
    const int32_t store = slot_store(record, 3);
    if (store == 0) return;
    const GraphId id{record[4], record[5]};
    // Object and status are references into the record, so whatever the helpers set is already in
    // the driver's answer.
    int32_t& object = record[2];
    int32_t& status = record[3];
    // An unknown kind gets the count 0, so the range check below refuses every index for it.
    const int32_t count = id[0] == object_kind::kItem        ? HGETI1(store, kItems)
                          : id[0] == object_kind::kConnector ? HGETI1(store, kConnectors)
                          : id[0] == object_kind::kLink      ? HGETI1(store, kLinks)
                                                             : 0;
    if (id[1] < 1 || id[1] > count) {
        status = kInternal;
        return;
    }
    switch (id[0]) {
        case object_kind::kItem:
            GHIN2O(record, HGETI1(HGETI1(store, kItemTable), id[1]), id[1], object, status);
            return;
        case object_kind::kConnector: {
            const int32_t table = HGETI1(store, kConnectorTable);
            // Two connections are foreseen because a connector has at most an item and a far end.
            if (!prepared(record, id, entry_word(table, kConnectorEntry, id[1], 1), 2, object, status)) return;
            const int32_t item = entry_word(table, kConnectorEntry, id[1], 2);
            // An end of -1 means there is none and adds no connection. The item comes first, so
            // when both ends exist the far end is the second connection.
            if (item != -1) add_connection(object, object_kind::kItem, item, status);
            const int32_t far = entry_word(table, kConnectorEntry, id[1], 4);
            if (status == 0 && far != -1) {
                // The far end carries its own kind in word 3, so it is not assumed to be of one
                // fixed kind.
                add_connection(object, entry_word(table, kConnectorEntry, id[1], 3), far, status);
            }
            return;
        }
        case object_kind::kLink: {
            const int32_t table = HGETI1(store, kLinkTable);
            if (!prepared(record, id, entry_word(table, kLinkEntry, id[1], 1), 2, object, status)) return;
            // Words 2 and 3 of a link entry are its first and second connector. If the first is
            // -1, the second becomes the only connection.
            for (int32_t w = 2; w <= 3 && status == 0; ++w) {
                const int32_t c = entry_word(table, kLinkEntry, id[1], w);
                if (c != -1) add_connection(object, object_kind::kConnector, c, status);
            }
            return;
        }
        default: status = kInternal; return;
    }
}

}  // namespace krv
