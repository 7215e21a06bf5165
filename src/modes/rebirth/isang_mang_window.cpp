/*
 * Works out the level that the next rebirth needs, writes it into the window's texts, and opens
 * the rebirth screen only for a hero who has reached it. OnShow stores that level, and both the
 * notice and the way on compare against the stored number, so OnShow has to run first.
 */
#include "modes/rebirth/isang_mang_window.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "texts/modes.h"
#include "texts/rebirth.h"

namespace game {
namespace {

constexpr int kFirstRebirthLevel = 10;
constexpr int kEarlyRebirths = 3;
constexpr int kEarlyLevelStep = 3;
constexpr int kLaterLevelStep = 2;

}  // namespace

// Each of the first three rebirths adds three levels and each later one two: 0 gives 10, 3 gives
// 19, and 5 gives 19 + 2 * 2 = 23.
int RebirthLevel(int rebirthsDone) {
    const int early = std::min(rebirthsDone, kEarlyRebirths);
    return SaturatingAdd(kFirstRebirthLevel + early * kEarlyLevelStep,
                         SaturatingMultiply(rebirthsDone - early, kLaterLevelStep));
}

void IsangMangWindow::OnShow() {
    mIsangMangNum = RebirthLevel(Record().rebirth);
    explain2->Set(
        fmt::format("{} {}{}", Word(TextId::RebirthLevelBefore), mIsangMangNum, Word(TextId::RebirthLevelAfter)));
    cautionText->Set(fmt::format("{}\n{}", Word(TextId::RebirthTooEarly), explain2->Get()));
    explain3->Set(Word(TextId::RebirthCost));
    PlaySound(SoundName::btnClick);
    CautionWindow();
}

bool IsangMangWindow::IsLevelTooLow() const {
    return Record().level < mIsangMangNum;
}

void IsangMangWindow::CautionWindow() {
    if (IsLevelTooLow()) cautionWindow->Show();
}

void IsangMangWindow::OpenIsangMang() {
    if (IsLevelTooLow()) {
        CautionWindow();
        return;
    }
    isangMang->Show();
    object().Hide();
}

}  // namespace game
