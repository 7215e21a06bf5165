#include "modes/results/boss_result_popups.h"

#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/prize_line.h"
#include "core/hub/service_calls.h"
#include "engine/text/utf8.h"
#include "services/adverts/video_ads_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

/// The gold tally is divided by these.
constexpr int kRaidGoldDivisor = 65;
constexpr int kSiegeGoldDivisor = 7;

/// How far the egg moves for each character of a short text, and of a longer one.
constexpr std::size_t kLongEggText = 4;
constexpr float kShortTextStep = 39;
constexpr float kLongTextStep = 30;

/// The save that begins a change of scene pays, while the window may still be up.
bool IsPaid() {
    return !Record().owed;
}

}  // namespace

const BossResultPopup::Offer BossResultPopup::kDouble{1, 2, TextId::BossVideoDouble};

void BossResultPopup::Open(const Offer& offer) {
    mOffer = offer;
    object().Show();
    Promise();
    buttonText->Set(Word(offer.textId));
    // A video that would add nothing is not offered, and leaving stands alone.
    if (!PaysMoreThan(Multiplied(offer.afterVideo), Multiplied(offer.plain))) videoButton->object().Hide();
}

Prize BossResultPopup::Multiplied(int multiplier) const {
    const Prize won = Winnings();
    return {.exp = SaturatingMultiply(won.exp, multiplier),
            .gold = SaturatingMultiply(won.gold, multiplier),
            .derad = SaturatingMultiply(won.derad, multiplier),
            .eggs = SaturatingMultiply(won.eggs, multiplier)};
}

void BossResultPopup::Promise() {
    const Prize won = Multiplied(mShowAds ? mOffer.afterVideo : mOffer.plain);
    Display(won, PromisePrize(won));
}

void BossResultPopup::showAds() {
    if (mShowAds) {
        ExitReward();
    } else {
        buttonText->Set(Word(TextId::BossVideoRequested));
        Hub().videoAdsManager->ShowAds(*this, &BossResultPopup::RewardSuc);
    }
    PlaySound(SoundName::btnClick);
}

void BossResultPopup::RewardSuc() {
    if (IsPaid()) return;
    mShowAds = true;
    Promise();
    buttonText->Set(Word(TextId::BossVideoPaid));
    buttonIcon->sprite = collectIcon;
    ChangeBtnImg(*videoButton, collectLook);
}

void BossResultPopup::ExitReward() {
    if (!IsPaid()) Promise();
    object().Hide();
    PlaySound(SoundName::btnClick);
    LoadScene(SceneName::Main);
}

void BossBattleClearPopupWindow::OnShow() {
    if (Record().bossBattlePWinNum == 1) ServiceCalls::PostAchievement(GPGSIds::achievement_boss_battle_first_victory);
    ResultPopup::OnShow();
}

void BossBattleClearPopupWindow::Win(std::int64_t gold, std::int64_t force) {
    static constexpr Offer kTripleAWin{2, 6, TextId::BossVideoTriple};
    mGold = gold;
    mForce = force;
    titleSuccessText->Show();
    Open(kTripleAWin);
}

void BossBattleClearPopupWindow::Lose(std::int64_t gold, std::int64_t force) {
    mGold = gold;
    mForce = force;
    titleFailText->Show();
    Open(kDouble);
}

Prize BossBattleClearPopupWindow::Winnings() const {
    return {.exp = mForce, .gold = mGold / kRaidGoldDivisor};
}

void BossBattleClearPopupWindow::Display(const Prize& won, const Prize& gained) {
    forceText->Set(PrizeLine(TextId::BossResultExperience, won.exp, gained.exp));
    goldText->Set(PrizeLine(TextId::BossResultGold, won.gold, gained.gold));
}

void BossBattleStageClearPopUpWindow::GameEnd(std::int64_t gold) {
    mGold = gold;
    Open(kDouble);
}

/// The siege stops with the run, so no gate falls after the tally is read.
Prize BossBattleStageClearPopUpWindow::Winnings() const {
    return {.gold = mGold / kSiegeGoldDivisor, .derad = Hub().stageGetDerad};
}

void BossBattleStageClearPopUpWindow::Display(const Prize& won, const Prize& gained) {
    deradText->Set(PrizeLine(TextId::BossResultDerad, won.derad, gained.derad));
    goldText->Set(PrizeLine(TextId::BossResultGold, won.gold, gained.gold));
}

void BossBattleDragonClearPopUpWindow::GameEnd(std::int64_t egg) {
    mEgg = egg;
    Open(kDouble);
}

void BossBattleDragonClearPopUpWindow::Display(const Prize& won, const Prize& gained) {
    // The egg beside it names what is full.
    eggText->Set(PrizeLine(
        won.eggs, gained.eggs, [](std::int64_t amount) { return "X " + AddingCommaToNumber(amount); },
        Word(TextId::PrizeFull)));
    // Not bytes: the word for a full stack has letters of several.
    const std::size_t length = engine::CodePointsIn(eggText->Get());
    Vec3 position = EggImg->LocalPosition();
    position.x = -static_cast<float>(length) * (length < kLongEggText ? kShortTextStep : kLongTextStep);
    EggImg->SetLocalPosition(position);
}

}  // namespace game
