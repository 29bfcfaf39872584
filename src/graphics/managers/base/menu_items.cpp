#include "graphics/managers/base/menu_items.h"

#include "graphics/managers/commands/gfx_command_table.h"

namespace krv {

MenuCommand::MenuCommand(std::string label, Command* command, bool owns) : command_(command), owns_(owns) {
    text = std::move(label);
}

MenuCommand::~MenuCommand() {
    if (owns_) delete command_;
}

void MenuCommand::setCommand(Command* command) {
    if (owns_ && command != command_) delete command_;
    command_ = command;
}

}  // namespace krv
