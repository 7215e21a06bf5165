/*
 * Collects written lines in a short queue and redraws the whole text after each change. Errors and
 * exceptions from the log take the same path through HandleLog, and the first one switches the
 * colouring for good.
 */
#include "services/console/debug_window.h"

namespace game {
namespace {

constexpr std::size_t kMostLines = 11;
constexpr const char* kClearLabel = "로그 클리어";
constexpr const char* kHideLabel = "로그창 숨기기";

std::string Coloured(const std::string& line, const char* colour) {
    return fmt::format("<color={}>{}</color>", colour, line);
}

void Wire(const Object& button, const char* label, Action action) {
    button.FindInChildren<Text>()->Set(label);
    button.Find<Button>()->onClick = std::move(action);
}

}  // namespace

void DebugWindow::Write(const std::string& word) {
    if (!IsShown()) return;
    // Making room before the push keeps the queue at 11 lines or fewer; the oldest is at the back.
    if (mLines.size() == kMostLines) mLines.pop_back();
    mLines.push_front(word + "\r\n");
    Redraw();
}

void DebugWindow::Clear() {
    mLines.clear();
    Redraw();
    Log::Info("{}", kClearLabel);
}

void DebugWindow::HandleLog(const LogLine& line) {
    if (line.type != LogType::Error && line.type != LogType::Exception) return;
    // Set even while the window is hidden, when Write drops the line itself, so lines shown later
    // are cyan.
    mIsExceptionError = true;
    Write(fmt::format("log : {}\nstack trace : {}\n", line.message, line.trace));
}

void DebugWindow::GetBtnList() {
    Wire(btnCanvasRoot->Child(0), kClearLabel, Call(*this, &DebugWindow::Clear));
    Wire(btnCanvasRoot->Child(1), kHideLabel, Guarded([this] { object().Hide(); }));
    for (int i = 2; i < btnCanvasRoot->ChildCount(); ++i) btnCanvasRoot->Child(i).Hide();
}

void DebugWindow::OnCreate() {
    mSubscription = Log::Listen(Guarded([this](const LogLine& line) { HandleLog(line); }));
    GetBtnList();
}

void DebugWindow::Redraw() {
    std::string text;
    for (const std::string& line : mLines) {
        if (mIsExceptionError) {
            text += Coloured(line, "cyan");
        } else {
            // The text is empty just for the newest line, so that one is red and the older ones
            // get no colour markup.
            text += text.empty() ? Coloured(line, "red") : line;
        }
    }
    logText->Set(std::move(text));
}

}  // namespace game
