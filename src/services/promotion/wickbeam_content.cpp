/*
 * Init fills a row and keeps the partner's key; a tap hands that key to the enclosing Wickbeam,
 * whose Click request brings the link to open.
 */
#include "services/promotion/wickbeam_content.h"

#include "core/hub/data_manager.h"
#include "services/promotion/wickbeam.h"

namespace game {

void WickbeamContent::Init(const adItem& partner) {
    mAppKey = partner.AppKey;
    title->Set(partner.Name);
    explain->Set(partner.Introduce);
    if (partner.Texture) mainImg->sprite = partner.Texture;
}

void WickbeamContent::ButtonDown() {
    PlaySound(SoundName::btnClick);
    object().FindInParents<Wickbeam>()->Get_Click(mAppKey);
}

}  // namespace game
