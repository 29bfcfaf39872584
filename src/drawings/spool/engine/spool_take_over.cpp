// Writing a piece's items when some of them belong to other pieces now:
// those pieces give them up, and the pieces are related both ways.
#include <algorithm>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "model/elements/objects/db_object.h"

namespace {

bool holds(const std::vector<DB_Object*>& objects, const DB_Object* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Tables that list an item twice could send the give-up back to a piece
// that is giving up already: a piece on the way is not entered again.
int32_t take_over(DB_Object* piece, const SpoolItemSet& items, std::vector<DB_Object*>& on_the_way) {
    spoolAssert(piece != nullptr);
    on_the_way.push_back(piece);
    std::vector<DB_Object*> holders;
    for (const SpoolItem& item : items) {
        DB_Object* holder = item.piece();
        if (holder != nullptr && !holds(on_the_way, holder) && !holds(holders, holder)) holders.push_back(holder);
    }
    std::vector<DB_Object*> given_up;
    for (DB_Object* holder : holders) {
        SpoolItemSet kept;
        spoolReadItems(holder, kept);
        SpoolItemSet reduced;
        for (const SpoolItem& item : kept)
            if (!items.contains(item)) reduced.insert(item);
        take_over(holder, reduced, on_the_way);
        given_up.push_back(holder);
    }
    spoolWritePieceRefs(piece, given_up);
    for (DB_Object* holder : given_up) {
        std::vector<DB_Object*> related;
        spoolReadPieceRefs(holder, related);
        related.push_back(piece);
        spoolWritePieceRefs(holder, related);
    }
    return spoolWriteItems(piece, items);
}

}  // namespace

int32_t spoolTakeOverItems(DB_Object* piece, const SpoolItemSet& items) {
    std::vector<DB_Object*> on_the_way;
    return take_over(piece, items, on_the_way);
}
