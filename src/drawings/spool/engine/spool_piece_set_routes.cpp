// The membership operations that change which pieces a path holds: growing
// it from a piece, the route search that joins a new piece to it through
// joinable pieces, removal that keeps the rest connected, joining two
// paths, and making and ordering the pieces' elements under the drawing.
// A field joins with the spools around it when fields are included, so a
// field never stands alone between pieces of the path.
#include <cstddef>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_membership_helpers.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "model/elements/objects/db_object.h"

namespace {

// Returns a fresh list by value, so nested loops and the recursive search below can hold one list
// per level without overwriting each other.
std::vector<SpoolPiece> adjacent_pieces(const SpoolPiece& piece) {
    std::vector<SpoolPiece> adjacent;
    piece.adjacentPieces(adjacent);
    return adjacent;
}

// Two codes stand for no constraint, 0 and kNoConstraint. With either, canJoin skips the owner
// comparison and addPiece leaves a null owner null.
bool without_constraint(int32_t constraint) { return constraint == 0 || constraint == spool_names::kNoConstraint; }

// The element a piece has or finds through its first item, without changing
// the piece held in a set.
DB_Object* element_of(const SpoolPiece& piece) {
    SpoolPiece copy = piece;
    return copy.element();
}

// Appends in the order of the second set and leaves the places already taken alone: A, B joined
// with B, C gives A, B, C.
void add_missing(SpoolPieceSet& set, const SpoolPieceSet& pieces) {
    for (const SpoolPiece& piece : pieces) {
        if (!set.contains(piece)) set.insert(piece);
    }
}

}  // namespace

// Answers set.size() when the piece is not held, so callers compare the result with the size of
// the same set. The index settles a miss at once; a hit still needs the scan, because the index
// answers membership here and not the place. The position holds until the set is next changed.
std::size_t spoolPiecePosition(const SpoolPieceSet& set, const SpoolPiece& piece) {
    if (!set.contains(piece)) return set.size();
    // The key is compared first: it is one word, the items a whole set.
    const int32_t key = piece.key();
    for (std::size_t position = 0; position < set.size(); ++position) {
        if (set[position].key() == key && set[position] == piece) return position;
    }
    return set.size();
}

// Pieces already in the set count as visited, so growing from a piece the set holds adds nothing.
// The start piece goes in without a drawing test; the test applies to the neighbours.
void SpoolPieceSet::collectSameDrawing(const SpoolPiece& piece, const DB_Object* drawing) {
    // Depth first without recursion: a drawing may hold many pieces in one
    // chain. Pushing the neighbours in reverse visits them in their order.
    std::vector<SpoolPiece> stack{piece};
    while (!stack.empty()) {
        const SpoolPiece next = std::move(stack.back());
        stack.pop_back();
        // A piece can be on the stack twice. If A touches B and C, and B touches C, then C is
        // pushed from A and again from B before it is popped; the second pop ends here.
        if (contains(next)) continue;
        insert(next);
        const std::vector<SpoolPiece> adjacent = adjacent_pieces(next);
        for (auto it = adjacent.rbegin(); it != adjacent.rend(); ++it) {
            if (it->drawing() == drawing && !contains(*it)) stack.push_back(*it);
        }
    }
}

// Appends to the caller's list without clearing it, in the order the drawings are first met. It
// asks the items and not the pieces, so a piece whose items lie in different drawings contributes
// them all.
void SpoolPieceSet::collectDrawings(std::vector<DB_Object*>& drawings) const {
    for (const SpoolPiece& piece : pieces_) {
        for (const SpoolItem& item : piece.items()) {
            DB_Object* drawing = item.drawing();
            if (drawing == nullptr) continue;
            bool known = false;
            for (const DB_Object* held : drawings) known = known || held == drawing;
            if (!known) drawings.push_back(drawing);
        }
    }
}

bool SpoolPieceSet::holdsElement(const DB_Object* element) const {
    // A piece without an element also yields null from element_of, so a null argument would
    // otherwise match it.
    if (element == nullptr) return false;
    for (const SpoolPiece& piece : pieces_) {
        if (element_of(piece) == element) return true;
    }
    return false;
}

// The owner is compared only for a real constraint with a known owner; a null owner lets the piece
// through. With new_only, a piece that already has an element is refused.
bool SpoolPieceSet::canJoin(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner,
                            bool new_only) const {
    const bool within = without_constraint(constraint) || constraint_owner.isNull() ||
                        piece.constraintOwner(constraint) == constraint_owner;
    return within && piece.isValid() && (!new_only || element_of(piece) == nullptr);
}

// False means that no route was found and the set is unchanged. An empty set takes the piece as it
// is, without asking canJoin.
bool SpoolPieceSet::addPiece(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner,
                             bool new_only, bool include_fields) {
    // The new piece decides the constraint's owner unless the caller fixed
    // one.
    DB_Ref owner = constraint_owner;
    if (owner.isNull() && !without_constraint(constraint)) owner = piece.constraintOwner(constraint);
    if (empty()) {
        // The spools beside a first field go in ahead of it, so field F between joinable spools S1
        // and S2 gives S1, S2, F.
        if (!piece.isSpool() && include_fields) {
            for (const SpoolPiece& adjacent : adjacent_pieces(piece)) {
                if (adjacent.isSpool() && canJoin(adjacent, constraint, owner, new_only) && !contains(adjacent)) {
                    insert(adjacent);
                }
            }
        }
        if (!contains(piece)) insert(piece);
        return true;
    }
    // The route is gathered apart from the set, since the search tests membership of the set while
    // it runs and a failed search must leave nothing behind.
    SpoolPieceSet route;
    if (!findRoute(piece, constraint, owner, new_only, include_fields, route)) return false;
    add_missing(*this, route);
    return true;
}

// Fills route with the pieces that would have to be added and leaves the set alone. True with an
// unchanged route means that the piece is already held.
bool SpoolPieceSet::findRoute(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner,
                              bool new_only, bool include_fields, SpoolPieceSet& route) const {
    if (contains(piece)) return true;
    const std::vector<SpoolPiece> adjacent = adjacent_pieces(piece);
    if (!include_fields || piece.isSpool()) {
        // A direct neighbour in the set settles it before the deeper search, and the route is then
        // the piece alone.
        for (const SpoolPiece& next : adjacent) {
            if (contains(next)) {
                route.insert(piece);
                return true;
            }
        }
        SpoolPieceSet visited;
        return extendRoute(piece, constraint, constraint_owner, new_only, include_fields, route, visited);
    }
    // A field: it and the spools on either side of it join together.
    std::vector<SpoolPiece> second_level;
    // Becomes true when the path lies one or two steps from the field. The pieces two steps away
    // are kept as starting points in case it does not.
    bool reached = false;
    for (const SpoolPiece& next : adjacent) {
        reached = reached || contains(next);
        for (SpoolPiece& beyond : adjacent_pieces(next)) {
            reached = reached || contains(beyond);
            second_level.push_back(std::move(beyond));
        }
    }
    // What joins in any case: the field first, then its neighbours that are not held yet and may
    // join.
    SpoolPieceSet base;
    base.insert(piece);
    for (const SpoolPiece& next : adjacent) {
        if (!contains(next) && !base.contains(next) && canJoin(next, constraint, constraint_owner, new_only)) {
            base.insert(next);
        }
    }
    if (reached) {
        add_missing(route, base);
        return true;
    }
    SpoolPieceSet visited;
    // The field is a neighbour of its own neighbours, so it can turn up in second_level. Marking
    // it here keeps the search from running back through it.
    visited.insert(piece);
    for (const SpoolPiece& start : second_level) {
        // Each attempt starts from a clean copy of the base, while visited is shared, so pieces
        // that led nowhere from one start are not searched again from the next.
        SpoolPieceSet attempt = base;
        if (extendRoute(start, constraint, constraint_owner, new_only, include_fields, attempt, visited)) {
            add_missing(route, attempt);
            return true;
        }
    }
    return false;
}

// Recursive depth-first search for the path, taking the first route found, which need not be the
// shortest. With A held and a chain A, B, C, D, starting at D reaches A, and the route fills on
// the way back as D, C, B. The held piece itself is not part of it.
bool SpoolPieceSet::extendRoute(const SpoolPiece& piece, int32_t constraint, const DB_Ref& constraint_owner,
                                bool new_only, bool include_fields, SpoolPieceSet& route,
                                SpoolPieceSet& visited) const {
    const DB_Object* path_drawing = empty() ? nullptr : front().drawing();
    const DB_Object* drawing = piece.drawing();
    // Drawings are compared when both are known; a piece that has no drawing yet may still be part
    // of a route.
    if (path_drawing != nullptr && drawing != nullptr && drawing != path_drawing) return false;
    if (contains(piece)) return true;
    if (!canJoin(piece, constraint, constraint_owner, new_only) || visited.contains(piece)) return false;
    // Marked before the neighbours are tried, so a ring of pieces ends the recursion instead of
    // circling.
    visited.insert(piece);
    const std::vector<SpoolPiece> adjacent = adjacent_pieces(piece);
    bool found = false;
    for (const SpoolPiece& next : adjacent) {
        SpoolPieceSet branch;
        if (extendRoute(next, constraint, constraint_owner, new_only, include_fields, branch, visited)) {
            if (!route.contains(piece)) route.insert(piece);
            add_missing(route, branch);
            found = true;
            break;
        }
    }
    // Spools beside a route piece come along even when they lie off the route itself. They are
    // added without searching further from them.
    if (found && include_fields) {
        for (const SpoolPiece& next : adjacent) {
            if (next.isSpool() && !route.contains(next) && !contains(next) &&
                canJoin(next, constraint, constraint_owner, new_only)) {
                route.insert(next);
            }
        }
    }
    return found;
}

// Works on a copy and replaces the set once the rest proves connected, so a refusal changes
// neither the set nor removed.
bool SpoolPieceSet::tryRemovePiece(const SpoolPiece& piece, bool include_fields, SpoolPieceSet& removed) {
    const std::size_t at = spoolPiecePosition(*this, piece);
    if (at == size()) return false;
    SpoolPieceSet rest = *this;
    SpoolPieceSet dropped;
    dropped.insert(pieces_[at]);
    rest.erase(at);
    if (!piece.isSpool() && include_fields) {
        for (const SpoolPiece& next : adjacent_pieces(piece)) {
            const std::size_t held = spoolPiecePosition(rest, next);
            if (held == rest.size()) continue;
            if (next.isSpool()) {
                // A spool that also touches other pieces of the path stays.
                SpoolPieceSet touching;
                for (const SpoolPiece& beyond : adjacent_pieces(next)) {
                    if (!(beyond == next) && rest.contains(beyond) && !touching.contains(beyond)) {
                        touching.insert(beyond);
                    }
                }
                // The field is already out of rest, so it does not count here. In a row S1, F1,
                // S2, F2, S3, removing F1 finds no neighbour for S1 and one for S2; both go, and
                // F2 and S3 remain.
                if (touching.size() > 1) continue;
            }
            dropped.insert(rest[held]);
            rest.erase(held);
        }
    }
    // No pieces or one piece count as connected, so the last piece of a path can be removed.
    if (!rest.isConnected()) return false;
    *this = rest;
    add_missing(removed, dropped);
    return true;
}

// One piece of the other set that reaches this one is enough; the others are then added without a
// test of their own. Sets that share a piece join at once with an empty route, and an empty other
// set gives false.
bool SpoolPieceSet::joinSet(const SpoolPieceSet& other, bool include_fields, bool new_only) {
    for (const SpoolPiece& piece : other) {
        SpoolPieceSet route;
        if (findRoute(piece, spool_names::kNoConstraint, DB_Ref(), new_only, include_fields, route)) {
            add_missing(*this, route);
            add_missing(*this, other);
            return true;
        }
    }
    return false;
}

void SpoolPieceSet::createElements(DB_Object* drawing) {
    spoolAssert(drawing != nullptr);
    for (std::size_t position = 0; position < size(); ++position) {
        // Goes through modify by position because gaining an element may change the piece's key,
        // which makes the index stale. Zero is the result taken as success.
        spoolCheckDatabase(modify(position).createUnder(drawing) == 0);
    }
}

void SpoolPieceSet::createMissingElements(DB_Object* drawing) {
    spoolAssert(drawing != nullptr);
    for (std::size_t position = 0; position < size(); ++position) {
        spoolCheckDatabase(modify(position).createIfMissing(drawing) == 0);
    }
}

void SpoolPieceSet::orderElements(DB_Object* drawing) const {
    spoolAssert(drawing != nullptr);
    DB_Object* previous = nullptr;
    for (const SpoolPiece& piece : pieces_) {
        DB_Object* element = element_of(piece);
        // Pieces without an element are passed over without breaking the chain: if the second of
        // three has none, the third is placed after the first.
        if (element == nullptr) continue;
        // The first element keeps its place; every later one follows it.
        if (previous != nullptr) spoolPlaceAfter(drawing, previous, element);
        previous = element;
    }
}
