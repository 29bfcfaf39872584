#pragma once
// The items a manager collects for its selection's context menu: entries
// that carry a command, separators, and the start and end of a submenu.
#include <memory>
#include <string>

namespace krv {

class Command;

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual bool isSeparator() const = 0;
    virtual bool isStartSub() const = 0;
    virtual bool isEndSub() const = 0;
    virtual bool isToggle() const { return false; }
    virtual Command* command() const { return nullptr; }
    // Kept by an entry that carries a command; the other items ignore it.
    virtual void setCommand(Command* /*command*/) {}
    virtual bool toggleState() const { return false; }
    std::string text;
};

class MenuSeparator : public MenuItem {
public:
    bool isSeparator() const override { return true; }
    bool isStartSub() const override { return false; }
    bool isEndSub() const override { return false; }
};

class MenuStartSub : public MenuItem {
public:
    explicit MenuStartSub(std::string title) { text = std::move(title); }
    bool isSeparator() const override { return false; }
    bool isStartSub() const override { return true; }
    bool isEndSub() const override { return false; }
};

class MenuEndSub : public MenuItem {
public:
    bool isSeparator() const override { return false; }
    bool isStartSub() const override { return false; }
    bool isEndSub() const override { return true; }
};

// An entry that runs its command; one that owns the command deletes it
// with itself, one built on a command of the command table leaves it.
class MenuCommand : public MenuItem {
public:
    MenuCommand(std::string label, Command* command, bool owns);
    ~MenuCommand() override;
    MenuCommand(const MenuCommand&) = delete;
    MenuCommand& operator=(const MenuCommand&) = delete;
    bool isSeparator() const override { return false; }
    bool isStartSub() const override { return false; }
    bool isEndSub() const override { return false; }
    Command* command() const override { return command_; }
    void setCommand(Command* command) override;

private:
    Command* command_ = nullptr;
    bool owns_ = false;
};

}  // namespace krv
