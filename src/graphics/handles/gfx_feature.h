#pragma once
// A pickable feature of an element under the pointer (a vertex, an edge, a
// face, a p-point or p-line, a pipe connection). So far only what the
// frames of reference read of one; implemented in graphics/handles/pending.cpp
// until the features are built.
#include <string>

namespace krv {

class GFX_Feature {
public:
    virtual ~GFX_Feature();
    // The text naming the feature in feedback and menus.
    virtual std::string getDescription() const;
};

}  // namespace krv
