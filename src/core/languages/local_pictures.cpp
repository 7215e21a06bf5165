/*
 * Takes each component's picture from its list by the hub's language whenever the component is
 * shown.
 */
#include "core/languages/local_pictures.h"

#include "core/flavour.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

const Sprite& ForLanguage(const std::vector<Sprite>& list, bool storeHasOwnKorean = false) {
    const PhoneLanguage language = Hub().phoneLanguage;
    // Korea is 1, but where the store has its own Korean picture the place is 3; `at` throws if
    // the list has no fourth.
    return list.at(language == PhoneLanguage::Korea && storeHasOwnKorean ? kLanguageCount : Index(language));
}

}  // namespace

void LocalChanceSpriteSelect::OnShow() {
    spriteRenderer->sprite = ForLanguage(list);
}

void LocalChangeImageSelect::OnShow() {
    image->sprite = ForLanguage(list, isStoreBtn && IsApple(Hub().storeType));
}

void LogoLocalChangeImgSelect::OnShow() {
    image->sprite = ForLanguage(list, Hub().storeType == StoreBuildType::onstore);
}

}  // namespace game
