/*
 * Keeps the items of one pipe in a process-wide store and finds them again through hashed text
 * keys. GENIT1 searches first and adds only what was not found; an added item goes into the item
 * list, the flat word list and both indexes, which must stay in step and are emptied together.
 * start_pipe_items has to run before the first item of a pipe, since it restarts the counter, the
 * store and the kernel's reference table as one.
 */
#include "drawings/isometric/extraction/item_store.h"

#include <algorithm>
#include <cstring>

#include "database/dictionary/attribute_texts.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"

namespace krv {
namespace {

// Code and description lengths lead the key, so no two pairs of texts make
// the same key.
std::string item_text_key(std::string_view code, std::string_view description) {
    // For example, "AB" with "C" gives "2:1:ABC", while "A" with "BC" gives "1:2:ABC".
    std::string key = std::to_string(code.size()) + ":" + std::to_string(description.size()) + ":";
    key.append(code);
    key.append(description);
    return key;
}

std::string item_reference_key(std::span<const int32_t, 2> specification, std::string_view code,
                               std::string_view description) {
    return std::to_string(specification[0]) + "/" + std::to_string(specification[1]) + ":" +
           item_text_key(code, description);
}

}  // namespace

IsoItemStore& iso_item_store() {
    static IsoItemStore store;
    return store;
}

int32_t IsoItemStore::find(std::span<const int32_t, 2> specification, bool by_reference, std::string_view code,
                           std::string_view description) const {
    const auto& index = by_reference ? byReference_ : byText_;
    const auto found = index.find(by_reference ? item_reference_key(specification, code, description)
                                               : item_text_key(code, description));
    // 0 can mean not found because item numbers start at 1.
    return found == index.end() ? 0 : found->second;
}

void IsoItemStore::add(std::span<const int32_t, 2> specification, int32_t number, std::string_view code,
                       std::string_view description) {
    items.push_back({{specification[0], specification[1]}, number, std::string(code), std::string(description)});
    // emplace leaves an existing key alone, so when items of different references have equal
    // texts, the text index keeps the first number.
    byText_.emplace(item_text_key(code, description), number);
    byReference_.emplace(item_reference_key(specification, code, description), number);
    // Item 3 with code "AB" adds 3, 2, 65, 66; the length tells a reader where the next item
    // begins.
    materialItemList.push_back(number);
    materialItemList.push_back(static_cast<int32_t>(code.size()));
    for (char c : code) materialItemList.push_back(static_cast<unsigned char>(c));
}

void IsoItemStore::clear() {
    items.clear();
    materialItemList.clear();
    byText_.clear();
    byReference_.clear();
}

std::string item_record_code(std::string_view code, std::string_view separator, std::string_view spool_code,
                             std::string_view component_spec) {
    std::string full(code);
    // Without a spool code neither the separators nor the specification are added.
    if (spool_code.empty()) return full;
    full.append(separator).append(spool_code).append(separator);
    // With "-" as separator, "P1", "S2" and "CS" give "P1-S2-CS"; with spool code "SAN1" the
    // result is "P1-SAN1-", its last separator kept.
    if (spool_code.substr(0, 3) != "SAN") full.append(component_spec);
    return full.substr(0, kItemCodeChars);
}

std::string user_attribute_item_name(int32_t key) {
    std::array<int32_t, 40> name{};
    int32_t length = 0;
    int32_t index = 0;
    int32_t error = 0;
    LXANAM(key, name, length, index, error);
    std::string text;
    if (error != 0) return text;
    for (int32_t i = 0; i < std::clamp(length, int32_t{0}, static_cast<int32_t>(name.size())); ++i) {
        text.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    }
    return text;
}

void start_pipe_items() {
    IsoWalkWords& walk = iso_walk();
    walk.itemCounter = 0;
    walk.jointPpTable.clear();
    walk.boltItemIndex.clear();
    walk.boltItemCodes.clear();
    walk.boltBranchEnds.clear();
    IsoItemStore& store = iso_item_store();
    store.clear();
    // Set again for each pipe, because GENIT1 neither searches nor fills the store while it is 0.
    iso_shared().itemTree = kRoutineTrue;
    int32_t status = 0;
    DTINIT(status);
}

const std::vector<int32_t>& material_item_list() { return iso_item_store().materialItemList; }

}  // namespace krv
