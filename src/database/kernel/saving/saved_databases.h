#pragma once
// What save, quit and refresh share: the open databases an argument names,
// the mark roots they discard, and the file mode they switch back to on
// every way out.
#include <cstdint>
#include <vector>

namespace krv {

struct Db5SavedDatabase {
    int32_t dbno = 0;
    int32_t extno = 0;
    int32_t access = 0;
    int32_t open_mode = 0;
};

struct Db5Collection {
    std::vector<Db5SavedDatabase> databases;
    bool any_overwrite = false;
    bool any_multiwrite = false;
    bool left_out = false;  // an open database that the argument did not name
};

// The open databases that dbno names (-1: all; a number: that one), of the
// walk's kind (2: open for writing or shared, 1: any); none of the kind is no
// error. A database named that is not open: 41.
bool db5_collect_databases(int32_t dbno, Db5Collection& collection, int32_t kind = 2);

// Forgets every mark of every database: only the newest roots stay.
void db5_discard_mark_roots();

// Switches a file to mode when it goes, unless given back before; the switch
// back of a failed operation does not replace its error.
class Db5FileSwitch {
public:
    Db5FileSwitch(int32_t dbno, int32_t extno, int32_t mode) : dbno_(dbno), extno_(extno), mode_(mode) {}
    ~Db5FileSwitch();
    Db5FileSwitch(const Db5FileSwitch&) = delete;
    Db5FileSwitch& operator=(const Db5FileSwitch&) = delete;
    bool give_back();

private:
    int32_t dbno_;
    int32_t extno_;
    int32_t mode_;
    bool pending_ = true;
};

}  // namespace krv
