#include "shops/rows/store_button.h"

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "shops/rows/tab_container.h"
#include "shops/widgets/record_texts.h"

namespace game {
namespace {

constexpr float kBounceScale = 0.93f;
constexpr float kBounceSeconds = 0.25f;

}  // namespace

void StoreButton::OnCreate() {
    if (buyButton) mBtnText = buyButton->object().FindInChildren<Text>();
    mContainer = object().FindInParents<TabContainer>();
    mTextGold = FindWithTag<TextGold>(Tag::TextGoldShop);
    mTextDerad = FindWithTag<TextDerad>(Tag::TextDeradShop);
}

void StoreButton::CloseButton(const Sprite& look) const {
    buyButton->disabledSprite = look;
    buyButton->interactable = false;
}

void StoreButton::LoadCounters() const {
    if (mTextGold) mTextGold->Load();
    if (mTextDerad) mTextDerad->Load();
}

void StoreButton::Celebrate() const {
    PlaySound(SoundName::btnSuccess);
    object().SetScale(kBounceScale);
    Tween::Scale(object(), 1, kBounceSeconds, Ease::OutBack)->InRealTime();
}

void StoreButton::ReloadTab() const {
    if (mContainer) mContainer->Relaod();
}

std::string StoreButton::Heading(int textId) {
    return Word(textId) + ": ";
}

}  // namespace game
