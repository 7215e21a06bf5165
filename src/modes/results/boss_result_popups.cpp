#include "modes/results/boss_result_popups.h"

#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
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

std::string RewardLine(int labelId, std::int64_t amount) {
    return Word(labelId) + ": " + AddingCommaToNumber(amount);
}

}  // namespace

const BossResultPopup::Offer BossResultPopup::kDouble{1, 2, TextId::BossVideoDouble};

void BossResultPopup::Open(const Prize& prize, const Offer& offer) {
    mPrize = prize;
    mOffer = offer;
    object().Show();
    Promise(offer.plain);
    buttonText->Set(Word(offer.textId));
}

void BossResultPopup::Promise(int multiplier) {
    const Prize prize{.exp = SaturatingMultiply(mPrize.exp, multiplier),
                      .gold = SaturatingMultiply(mPrize.gold, multiplier),
                      .derad = SaturatingMultiply(mPrize.derad, multiplier),
                      .eggs = SaturatingMultiply(mPrize.eggs, multiplier)};
    PromisePrize(prize);
    Display(prize);
}

void BossResultPopup::showAds() {
    if (mShowAds) {
        ExitReward();
        return;
    }
    PlaySound(SoundName::btnClick);
    buttonText->Set(Word(TextId::BossVideoRequested));
    Hub().videoAdsManager->ShowAds(*this, &BossResultPopup::RewardSuc);
}

void BossResultPopup::RewardSuc() {
    // A window on its way out has paid already.
    if (!Record().owed) return;
    mShowAds = true;
    Promise(mOffer.afterVideo);
    buttonText->Set(Word(TextId::BossVideoPaid));
    buttonIcon->sprite = collectIcon;
    ChangeBtnImg(*videoButton, collectLook);
}

void BossResultPopup::ExitReward() {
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
    titleSuccessText->Show();
    Open({.exp = force, .gold = gold / kRaidGoldDivisor}, kTripleAWin);
}

void BossBattleClearPopupWindow::Lose(std::int64_t gold, std::int64_t force) {
    titleFailText->Show();
    Open({.exp = force, .gold = gold / kRaidGoldDivisor}, kDouble);
}

void BossBattleClearPopupWindow::Display(const Prize& prize) {
    forceText->Set(RewardLine(TextId::BossResultExperience, prize.exp));
    goldText->Set(RewardLine(TextId::BossResultGold, prize.gold));
}

void BossBattleStageClearPopUpWindow::GameEnd(std::int64_t gold) {
    Open({.gold = gold / kSiegeGoldDivisor, .derad = Hub().stageGetDerad}, kDouble);
}

void BossBattleStageClearPopUpWindow::Display(const Prize& prize) {
    deradText->Set(RewardLine(TextId::BossResultDerad, prize.derad));
    goldText->Set(RewardLine(TextId::BossResultGold, prize.gold));
}

void BossBattleDragonClearPopUpWindow::GameEnd(std::int64_t egg) {
    Open({.eggs = egg}, kDouble);
}

void BossBattleDragonClearPopUpWindow::Display(const Prize& prize) {
    eggText->Set("X " + AddingCommaToNumber(prize.eggs));
    const std::size_t length = eggText->Get().size();
    Vec3 position = EggImg->LocalPosition();
    position.x = -static_cast<float>(length) * (length < kLongEggText ? kShortTextStep : kLongTextStep);
    EggImg->SetLocalPosition(position);
}

}  // namespace game
