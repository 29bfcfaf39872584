#pragma once
// An insertion-ordered set of pieces (spools and fields) with a lazily built
// hash index by the pieces' keys, and what the drawing editor does with a
// set: the connection and regeneration tests, walk order, route search for
// a new piece, removal, joining, the extremity search, the walks over the
// connections and the member order.
// Implemented in spool_piece_set.cpp (the set and its tests) and
// spool_piece_set_routes.cpp, spool_piece_set_walks.cpp (the membership
// operations).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/spool_lazy_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"

class DB_Object;
class SpoolConnection;
class SpoolGenerationContext;
class SpoolCheckContext;

// Pieces hash by their key and compare by their items.
struct SpoolPieceSetTraits {
    static int64_t hash(const SpoolPiece& piece) { return piece.key(); }
    static bool equal(const SpoolPiece& a, const SpoolPiece& b) { return a == b; }
};

class SpoolPieceSet {
public:
    using const_iterator = SpoolLazySet<SpoolPiece, SpoolPieceSetTraits>::const_iterator;

    // ---- The set ----
    void insert(const SpoolPiece& piece) { pieces_.insert(piece); }
    bool contains(const SpoolPiece& piece) const { return pieces_.contains(piece); }
    void erase(std::size_t position) { pieces_.erase(position); }
    // Removes the first piece equal to the given one; false when none is.
    bool remove(const SpoolPiece& piece) { return pieces_.removeValue(piece); }
    void clear() { pieces_.clear(); }
    std::size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }
    const_iterator begin() const { return pieces_.begin(); }
    const_iterator end() const { return pieces_.end(); }
    const SpoolPiece& operator[](std::size_t position) const { return pieces_[position]; }
    // SPOOL_InternalError on an empty set.
    const SpoolPiece& front() const;
    // The piece for modification: its key may change, so the index goes stale.
    SpoolPiece& modify(std::size_t position) { return pieces_.modifiable(position); }
    // The pieces of this set that the other holds, in this set's order.
    SpoolPieceSet intersection(const SpoolPieceSet& other) const;
    bool containsItem(const SpoolItem& item) const;

    // ---- Tests and walk order ----
    bool isConnected() const;
    // With false, the connection test keeps its visited items in a set and
    // takes the front of its work list as the list of items it is (for
    // tests comparing the two).
    static void connectByPositions(bool by_positions);
    bool matchesRegeneration(int32_t piece_setting) const;
    void reorderFrom(const SpoolItem& item, int32_t order);

    // ---- Membership ----
    // The piece and every piece reachable through adjacency in the drawing.
    void collectSameDrawing(const SpoolPiece& piece, const DB_Object* drawing);
    void collectDrawings(std::vector<DB_Object*>& drawings) const;
    bool holdsElement(const DB_Object* element) const;
    bool addPiece(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner, bool new_only,
                  bool include_fields);
    bool canJoin(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner, bool new_only) const;
    bool findRoute(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner, bool new_only,
                   bool include_fields, SpoolPieceSet& route) const;
    bool extendRoute(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner, bool new_only,
                     bool include_fields, SpoolPieceSet& route, SpoolPieceSet& visited) const;
    bool tryRemovePiece(const SpoolPiece& piece, bool include_fields, SpoolPieceSet& removed);
    bool joinSet(const SpoolPieceSet& other, bool include_fields, bool new_only);
    void findExtremity(const SpoolItem& item, int32_t order, SpoolItem& extremity) const;
    void searchExtremity(const SpoolItem& item, int32_t order, bool short_walk, SpoolItemSet& visited,
                         SpoolItem& result) const;
    void walkConnections(const SpoolItem& item, int32_t order, bool welds, bool joints,
                         SpoolGenerationContext& context, SpoolItemSet& visited) const;
    void checkAttachments(const SpoolItem& item, const SpoolCheckContext& context, bool& weld_ok,
                          bool& joint_ok) const;
    void orderMembers(const SpoolItem& item, int32_t order, DB_Object* drawing, DB_Object* joint_owner) const;
    void createElements(DB_Object* drawing);
    void createMissingElements(DB_Object* drawing);
    void orderElements(DB_Object* drawing) const;
    bool connectionCounts(const SpoolConnection& connection) const;

private:
    // One step of reorderFrom: places the piece holding the item at next and
    // walks on from its exits; the next free position.
    std::size_t reorderStep(const SpoolItem& item, std::size_t next, int32_t order);

    SpoolLazySet<SpoolPiece, SpoolPieceSetTraits> pieces_;
};
