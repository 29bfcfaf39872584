#pragma once
// Names in ascending byte order (bytes compared as unsigned values), for the
// listings of a name table in name order. Balanced, and walked without
// recursion.
#include <map>
#include <string>
#include <string_view>

namespace krv {

class NameTree {
public:
    // False, and no change, when the key is present.
    bool insert(std::string_view key, void* value) { return nodes_.emplace(std::string(key), value).second; }
    void clear() { nodes_.clear(); }
    int32_t count() const { return static_cast<int32_t>(nodes_.size()); }

    using Position = std::map<std::string, void*>::const_iterator;
    Position first() const { return nodes_.begin(); }
    bool atEnd(Position position) const { return position == nodes_.end(); }

private:
    // std::string orders its bytes as unsigned characters.
    std::map<std::string, void*> nodes_;
};

}  // namespace krv
