#pragma once
// Observers of the undo manager: told of every change of its stacks with the
// description of the step concerned.
#include <string>

class UndoObserver {
public:
    virtual void postMark(const std::string& description) = 0;
    virtual void postUndo(const std::string& description) = 0;
    virtual void postRedo(const std::string& description) = 0;
    virtual void postClearMark() = 0;
    virtual void postClearAll() = 0;
    virtual ~UndoObserver() = default;
};
