#pragma once
// What the element history does in each version it looks at: a read block
// of the version made current for as long as it is needed, and the element
// looked up there.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The block of one version of a database, current while the object lives
// unless closed first. A block that already exists is used and kept; one
// made here is deleted again. The home block becomes current on close.
class Db4VersionBlock {
public:
    Db4VersionBlock(int32_t dbno, int32_t home_extno, int32_t home_sesno)
        : dbno_(dbno), home_extno_(home_extno), home_sesno_(home_sesno) {}
    ~Db4VersionBlock();
    Db4VersionBlock(const Db4VersionBlock&) = delete;
    Db4VersionBlock& operator=(const Db4VersionBlock&) = delete;

    bool open(int32_t extno, int32_t sesno);
    bool close();

private:
    int32_t dbno_;
    int32_t home_extno_;
    int32_t home_sesno_;
    int32_t extno_ = 0;
    int32_t sesno_ = 0;
    bool open_ = false;
    bool made_ = false;
};

// The element looked up in the current block of its database: present false
// (the error forgotten) when the block has no such element, else its record
// address. The current stack is left holding it.
bool db4_look_up_version(std::span<const int32_t, 2> reference, bool& present, std::array<int32_t, 2>& address);

// Lets go of every entry of the current stack, so that a block may go.
bool db4_let_go_of_stack();

}  // namespace krv
