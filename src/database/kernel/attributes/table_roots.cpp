#include "database/kernel/attributes/table_roots.h"

#include <algorithm>
#include <cstddef>

namespace krv {
namespace {

std::size_t visible_tables(int32_t count, std::size_t listed) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), listed);
}

}  // namespace

std::span<DbUserTable> DbTableRootsRecord::tables() {
    return std::span(user_tables).first(visible_tables(user_table_count, user_tables.size()));
}

std::span<const DbUserTable> DbTableRootsRecord::tables() const {
    return std::span(user_tables).first(visible_tables(user_table_count, user_tables.size()));
}

void DbTableRoots::start(const DbRootPage& index_root, const DbRootPage& claim_root,
                         std::span<const int32_t> user_table_triples) {
    clear();
    DbTableRootsRecord record;
    record.index_root = index_root;
    record.claim_root = claim_root;
    const std::size_t count = user_table_triples.size() / kDbUserTableWords;
    record.user_tables.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const auto triple = user_table_triples.subspan(n * kDbUserTableWords, kDbUserTableWords);
        record.user_tables.push_back({triple[0], {triple[1], triple[2]}});
    }
    record.user_table_count = static_cast<int32_t>(count);
    records_.push_back(std::move(record));
    in_force_ = records_.begin();
}

void DbTableRoots::clear() noexcept {
    records_.clear();
    in_force_ = records_.end();
}

}  // namespace krv
