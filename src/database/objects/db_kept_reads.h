#pragma once
// While one lives, each navigation step and type read of an element is made
// once: an interaction step (a fence and the selection it makes) climbs from
// each picked element, and walks from each element it wraps, to the same
// owners, neighbours and members again and again. A read is kept only while
// the databases do not move (their change count), no trace shows the reads
// and no error is pending before or after it. Answers as without it.
// Scopes nest; what the outermost kept goes with it. Layers above keep
// their own answers for the scope through usable() and generation().
#include <cstdint>

#include "database/objects/db_ref.h"

class DB_Element;
class DB_Noun;

class DB_KeptReads {
public:
    DB_KeptReads();
    ~DB_KeptReads();
    DB_KeptReads(const DB_KeptReads&) = delete;
    DB_KeptReads& operator=(const DB_KeptReads&) = delete;

    // Whether a kept answer may be read or kept now: a scope lives, it is
    // switched on, no trace shows the reads and no error is pending. What
    // was kept before the databases moved is forgotten here.
    static bool usable();
    // Moves whenever what the scopes kept is forgotten: a memo of a layer
    // above that keeps the number it was filled at is stale once it moved.
    static uint64_t generation();
    // Tests only: the scopes keep nothing, each read is made again.
    static void setOn(bool on);
};

namespace krv {

// The navigation steps, the type, whether the element is there (isValid),
// whether an implied tube follows it (its TEXIST) and the top element that
// the draw list files it under (answer: it has one).
enum class DB_KeptRead : uint8_t {
    StoredOwner, Owner, Next, Prev, FirstMember, LastMember, Type, Valid, TubeFollows, ListTop
};

// The element a read found (the null reference for none) with the two types
// its handle had cached (null where it had none), or a read's answer.
struct DB_KeptElement {
    DB_Ref element;
    const DB_Noun* hard_type = nullptr;
    const DB_Noun* type = nullptr;
    bool answer = false;
};

// The kept answer of the read from the element, or null; only while usable().
const DB_KeptElement* db_kept_read(DB_KeptRead read, const DB_Ref& from);
// Keeps the answer when usable().
void db_keep_read(DB_KeptRead read, const DB_Ref& from, const DB_KeptElement& found);

// Whether an implied tube follows the element (its TEXIST), kept as above.
bool db_tube_follows(const DB_Element& element);

}  // namespace krv
