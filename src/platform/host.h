#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

namespace platform {

/// What the game is shown in: a real window, or memory.
class Host {
public:
    virtual ~Host() = default;

    /// In pixels.
    virtual engine::Vec2 Size() const = 0;
    /// Draws a picture without showing it.
    virtual engine::Bitmap Capture(const engine::DrawList& list) = 0;
    /// False if the desktop could not take the address.
    virtual bool OpenLink(const std::string& address) = 0;
    virtual void KeepAwake(bool awake) = 0;
};

}  // namespace platform
