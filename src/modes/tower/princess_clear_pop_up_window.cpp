/*
 * Pays the run's gold as the window opens, then lets the video pay it again after a win or earn a
 * retry after a loss. The retry is kept in the hub's replayPrincess, which BackPlayMainState reads
 * and clears in one step.
 */
#include "modes/tower/princess_clear_pop_up_window.h"

#include <utility>

#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {

void PrincessClearPopUpWindow::Win() {
    const bool hard = Hub().hardPrincess;
    Open(true, hard ? *WinObjHard : *WinObj, TextId::TowerContinue, TextId::TowerVideoDouble);
    coin = hard ? kHardPrize : Hub().goldWall;
    Pay(1);
    // Judged after the first payment, which may itself have filled the purse.
    OfferVideoForGold(coin);
}

void PrincessClearPopUpWindow::Lose() {
    Open(false, *LoseObj, TextId::TowerAcceptLoss, TextId::TowerVideoRetry);
    coin = Hub().goldWall;
    Pay(1);
    if (Hub().replayPrincess) WithdrawVideo();
}

void PrincessClearPopUpWindow::BackPlayMainState() {
    const bool replay = std::exchange(Hub().replayPrincess, false);
    object().Hide();
    if (winGame) {
        PrincessEnding->Show();
    } else {
        LoadScene(replay ? SceneName::Tower : SceneName::Main);
    }
    PlaySound(SoundName::btnClick);
}

void PrincessClearPopUpWindow::RewardSuc() {
    if (winGame) {
        Pay(2);
    } else {
        Hub().replayPrincess = true;
        LeftButtonT->Set(Word(TextId::TowerRetry));
    }
    WithdrawVideo();
}

// The number scales only the sum shown; each call pays `coin` once. With 500 gold, Pay(1) pays
// 500, and Pay(2) pays another 500 and words the prize as 1,000.
void PrincessClearPopUpWindow::Pay(int payment) {
    PayCoin();
    const Ref<Text> winLine = Hub().hardPrincess ? WinHardGetCoinText : WinGetCoinText;
    const Ref<Text> line = winGame ? winLine : loseGetCoinText;
    line->Set(CoinLine(SaturatingMultiply(coin, payment), TextId::TowerPrizeBefore, TextId::TowerPrizeAfter));
}

}  // namespace game
