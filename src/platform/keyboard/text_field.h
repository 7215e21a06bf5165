#pragma once

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/keyboard/keyboard.h"

namespace platform {

/// Shows one entry of the keyboard over the game, and goes away when that entry ends.
class TextField : public engine::Component {
public:
    /// Builds a field in the current scene, for the entry that is open.
    static void Show(Keyboard& keyboard);

    explicit TextField(Keyboard& keyboard) : mKeyboard(keyboard), mEntry(keyboard.mEntry) {}

private:
    void Build();
    void OnShow() override { Refresh(); }
    void OnUpdate() override;
    void OnHide() override;
    bool IsCurrent() const;
    void Refresh();

    Keyboard& mKeyboard;
    std::weak_ptr<TextEntry> mEntry;
    engine::Ref<engine::InputLock> mLock;
    engine::Ref<engine::Text> mLabel;
};

}  // namespace platform
