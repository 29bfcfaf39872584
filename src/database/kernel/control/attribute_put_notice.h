#pragma once
// Who hears that a put changed one element's attributes and nothing else.
// Every put raises the change counts, so that memos of answers derived from
// the databases are stale; a memo that knows which of its answers stand on
// which element's attributes can drop those alone rather than all of them.
// The kernel tells it, after each put of an attribute's value, a removal
// of one or the lock flag of the current element, which element it was and
// the change total before and after the put. A put during which anything
// but its pages made writable and table roots set (its place in the index,
// its claim) moved the counts (an undo's roots removed, a refresh, a save, a
// setting, a database switched, opened or closed) is told to nobody. A
// listener keeps only what it knew at exactly `before`: any other raise in
// between is not explained by the notice and leaves its memo stale as before.
#include <cstdint>
#include <span>

namespace krv {

using DbAttributePutListener = void (*)(std::span<const int32_t, 2> element, uint64_t before, uint64_t after);

// Installed once by a layer above at start-up (or on first use); installing
// the same listener again changes nothing. Up to four are heard.
void db_listen_to_attribute_puts(DbAttributePutListener listener);

// Spans one put of the current element's attributes: the change total when
// it started, told to the listeners with the element and the total after.
class DbAttributePutNotice {
public:
    DbAttributePutNotice();
    ~DbAttributePutNotice();
    DbAttributePutNotice(const DbAttributePutNotice&) = delete;
    DbAttributePutNotice& operator=(const DbAttributePutNotice&) = delete;
    // The put turned out to change more than the element's own words.
    void withhold() { heard_ = false; }

private:
    bool heard_ = false;
    uint64_t before_ = 0;
    uint64_t whole_raises_ = 0;
    uint64_t openings_ = 0;
};

}  // namespace krv
