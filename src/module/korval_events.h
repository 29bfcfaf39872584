#pragma once
// The host's sink of model events: a host derives its own sink from
// korvalEvents and plugs it in; the module owns it from then on. The
// database-event plugs send it what a command created, deleted or changed
// and when work was saved (host_events.h).
// Implemented in korval_events.cpp.
#include <string>

class korvalEvents {
public:
    enum types {
        attributeChanged = 1,  // first: the element reference "=n/m"; second: the attribute's name
        elementCreated = 2,    // first: the element reference
        elementDeleted = 3,    // first: the element reference, sent before the deletion
        workSaved = 4,         // no texts
    };

    korvalEvents(const korvalEvents&) = delete;
    korvalEvents& operator=(const korvalEvents&) = delete;
    virtual ~korvalEvents() = default;
    // Does nothing in the base class.
    virtual void send(types type, const std::string& first, const std::string& second);

    // The installed sink; a base-class sink is made on first use.
    static korvalEvents* instance();
    // Deletes the installed sink, if any, and installs the given one (null:
    // none until the next instance()).
    static void plugin(korvalEvents* sink);

protected:
    korvalEvents() = default;
};
