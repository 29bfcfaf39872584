// The reference buckets of an extract family: every file of the family
// must hand out sequence numbers above those any of them has used, or two
// extracts could make elements of one reference. A bucket is only ever
// raised, so that no reference number is used twice.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/objects/kernel_error.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_table_iterators.h"

namespace {

// Raises one bucket of the file's header to follow the highest sequence in
// use; 43/400 when the kernel refuses.
bool raise_bucket(const DB_DB& file, int32_t bucket, int32_t highest, MR_Message& error) {
    const std::array<int32_t, 2> pair{bucket, highest + 1};
    if (krv::db_add_bucket(file.number(), file.extractNumber(), file.fileToken(), pair) != 0) return true;
    MR_Message message(43, 400);
    message.Name(1, file.printName());
    message.Int(1, take_kernel_error());
    error = message;
    return false;
}

}  // namespace

bool DB_DB::checkBucketList(std::map<int32_t, int32_t>& buckets) {
    if (!openFileRead()) return false;
    std::vector<int32_t> header;
    bool result = headerInfo(extractNumber_, krv::kDbBucketListItem, header);
    for (std::size_t i = 0; i + 1 < header.size(); i += 2) {
        const auto bucket = buckets.find(header[i]);
        if (bucket == buckets.end()) continue;
        // A header already past the highest sequence in use stays as it is.
        if (bucket->second >= header[i + 1]) {
            if (!openFileWrite()) return false;
            if (!raise_bucket(*this, bucket->first, bucket->second, error_)) result = false;
        }
        buckets.erase(bucket);
    }
    return result;
}

bool DB_DB::updateBucketList() {
    MR_Message combined(43, 399);
    combined.Name(1, printName());
    bool failed = false;
    const auto embed = [&](const MR_Message& message) {
        combined.EmbedMessage(message);
        failed = true;
    };

    std::map<int32_t, int32_t> buckets;
    for (DB_IndexTableIterator entry(this); !entry.isDone(); entry.next()) {
        const DB_Ref& reference = entry.dbele()->ref();
        int32_t& highest = buckets[reference[0]];
        highest = std::max(highest, reference[1]);
    }
    if (!checkBucketList(buckets)) embed(error_);
    if (!close()) embed(error_);
    // The family's other files take the number while they are checked.
    const bool wasLookedUp = inDBLookup_;
    if (wasLookedUp) removeFromDBLookup();

    const DB_Element own = dbele();
    std::vector<DB_Element> family;
    if (!own.isNull()) own->getAtt(*ATT_EXTFAM, family);
    for (const DB_Element& member : family) {
        if (member == own) continue;
        MR_Message error;
        const std::unique_ptr<DB_DB> file(constructNoLookup(member, error));
        if (file == nullptr) {
            embed(error);
            continue;
        }
        if (!file->checkBucketList(buckets)) embed(file->error_);
        file->close();
    }

    if (!buckets.empty() && !own.isNull()) {
        DB_Element masterElement;
        own->getAtt(*ATT_EXTMAS, masterElement);
        std::unique_ptr<DB_DB> made;
        DB_DB* master = this;
        if (!masterElement.isNull() && masterElement != own) {
            MR_Message error;
            made.reset(constructNoLookup(masterElement, error));
            if (made == nullptr) embed(error);
            master = made.get();
        }
        if (master != nullptr) {
            if (!master->openFileWrite()) {
                embed(master->error_);
            } else {
                for (const auto& [bucket, highest] : buckets) {
                    MR_Message error;
                    if (!raise_bucket(*master, bucket, highest, error)) embed(error);
                }
            }
            master->close();
        }
    }
    if (wasLookedUp) addToDBLookup();
    if (failed) error_ = combined;
    return !failed;
}
