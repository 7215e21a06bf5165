#pragma once

#include <deque>

#include "core/prelude.h"

namespace game {

/// A console over the game that shows the last lines written to it, newest first, and every error that is logged.
class DebugWindow : public Component {
public:
    /// Reads colour markup.
    Ref<Text> logText;
    /// The parent of its buttons.
    Ref<Object> btnCanvasRoot;

    /// A line written while it is hidden is lost.
    void Write(const std::string& word);
    void Clear();
    void HandleLog(const LogLine& line);
    void TimeSetActive() { object().Show(); }
    /// Makes the first button clear the console and the second hide it, and hides any others.
    void GetBtnList();

private:
    void OnCreate() override;
    void OnShow() override { Clear(); }
    void OnHide() override { mLines.clear(); }
    void Redraw();

    /// Newest first.
    std::deque<std::string> mLines;
    /// An error has been caught, at any time.
    bool mIsExceptionError = false;
    Log::Subscription mSubscription;
};

}  // namespace game
