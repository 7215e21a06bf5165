#pragma once

#include "services/promotion/partner_replies.h"

namespace game {

/// One row of the partner list. It lasts only until its window closes.
class WickbeamContent : public Component {
public:
    /// Keeps the picture that it has unless the partner's icon has arrived.
    Ref<Image> mainImg;
    Ref<Text> title;
    Ref<Text> explain;

    void Init(const adItem& partner);
    /// Leads to the partner's store page.
    void ButtonDown();

private:
    void OnHide() override { object().Destroy(); }

    std::string mAppKey;
};

}  // namespace game
