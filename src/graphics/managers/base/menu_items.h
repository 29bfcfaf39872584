#pragma once
// The items a manager collects for its selection's context menu.
#include <string>

namespace krv {

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual bool isSeparator() const = 0;
    virtual bool isStartSub() const = 0;
    virtual bool isEndSub() const = 0;
    virtual bool isToggle() const { return false; }
    std::string text;
};

}  // namespace krv
