// Writing a piece's items when some of them belong to other pieces now:
// those pieces give them up, and the pieces are related both ways.
#include <algorithm>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "model/elements/objects/db_object.h"

int32_t spoolTakeOverItems(DB_Object* piece, const SpoolItemSet& items) {
    spoolAssert(piece != nullptr);
    std::vector<DB_Object*> holders;
    for (const SpoolItem& item : items) {
        DB_Object* holder = item.piece();
        if (holder != nullptr && holder != piece && std::find(holders.begin(), holders.end(), holder) == holders.end())
            holders.push_back(holder);
    }
    std::vector<DB_Object*> given_up;
    for (DB_Object* holder : holders) {
        SpoolItemSet kept;
        spoolReadItems(holder, kept);
        SpoolItemSet reduced;
        for (const SpoolItem& item : kept)
            if (!items.contains(item)) reduced.insert(item);
        spoolTakeOverItems(holder, reduced);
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
