/*
 * Draws the rows of the hero's bodies from the record and puts an owned body on when pressed. Rows
 * are redrawn on show, after a grant and by half-second refresh routines, so a change made
 * elsewhere appears without a press.
 */
#include "shops/characters/character_store_btn.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "shops/characters/character_store_preview.h"
#include "texts/characters.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void CharacterStoreBtn::ApplyUI() {
    explanText->object().SetActive(!IsOwned());
    explanTextBuy->object().SetActive(IsOwned());
    if (!IsOwned()) return;

    if (mainImage) {
        mainImage->sprite = buySprite;
        mainImage->colour = kWhite;
    }
    const bool worn = Record().mountBody == mIdx;
    ChangeBtnImg(worn ? wornLook : ownedLook);
    mBtnText->Set(Word(worn ? TextId::BodyWorn : TextId::BodyWear));
}

bool CharacterStoreBtn::IsOwned() const {
    return Record().characterList.at(mIdx)->buy != 0;
}

void CharacterStoreBtn::Grant() {
    Record().characterList.at(mIdx)->buy = 1;
    ApplyUI();
}

void CharacterStoreBtn::OnShow() {
    // Ahead of the container, which would leave the row blank for a frame.
    ApplyUI();
    // One row runs the refresh for the shared preview, so the others do not repeat it.
    if (mIdx == BodyId::Knight) Start(updateLoad());
}

void CharacterStoreBtn::Wear(int body) {
    // Checked before ownership, so the caution appears for a body the player lacks as well.
    if (Hub().charactorChange) return caution->Show();
    // Ownership is looked up by mIdx, not by the argument, so each row must be wired to the
    // BuyHero method that matches its mIdx.
    if (!IsOwned()) return;
    Hub().player->SetModel(body);
    PlaySound(SoundName::btnClick);
    characterStorePreview->Load();
    ReloadTab();
}

Routine CharacterStoreBtn::updateLoad() {
    while (true) {
        co_await Seconds(kRefreshSeconds);
        Load();
        characterStorePreview->Load();
    }
}

Routine CharacterShopContentSpawn::UpdateUI() {
    co_await NextFrame();
    while (true) {
        LoadRows();
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace game
