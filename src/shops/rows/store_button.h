#pragma once

#include <optional>

#include "core/ui/button_look.h"
#include "shops/rows/price.h"

namespace game {

class TabContainer;
class TextDerad;
class TextGold;

/// One row of the shop: something to buy, hire, raise, claim, wear or look at.
class StoreButton : public Component {
public:
    // A row has only those that it needs.
    Ref<Text> titleText;
    Ref<Text> lvText;
    Ref<Text> explanText;
    Ref<Text> buyText;
    Ref<Button> buyButton;
    /// How its card shows that a purchase went through.
    Action cheer;

    /// Shows the row afresh from the record and the tables.
    virtual void Load() = 0;
    /// Brings only the button in line with the record.
    virtual void ApplyUI() {}
    /// The row's action can be taken now. The menu's badge asks this, so a row that sells answers it only by what a
    /// press would buy (see `Offer`); one that pays out says itself when it can.
    virtual bool CheckBuyAvailableItem() const;

protected:
    /// An override runs this first.
    void OnCreate() override;

    void ChangeBtnImg(const ButtonLook& look) const { game::ChangeBtnImg(*buyButton, look); }
    /// Refreshes the shop's gold and Derad counters.
    void LoadCounters() const;
    /// What a press on the row would buy now, at its price; nothing while the press buys nothing, however much the
    /// player holds: when its hero is hired, the row locked, or at its last level.
    virtual std::optional<Price> Offer() const { return std::nullopt; }
    /// Pays for the offer. False, with nothing changed, if there is none or it cannot be paid.
    bool PayForOffer() const;
    /// For a purchase that went through.
    void Celebrate() const;
    /// Ends an action: lets all the rows of the tab catch up with it.
    void ReloadTab() const;

    /// In place of what the player may not know yet.
    static constexpr const char* kUnknown = "???";

    /// "Attack: "
    static std::string Heading(int textId);

    /// The button's label.
    Ref<Text> mBtnText;
    Ref<TabContainer> mContainer;

private:
    Ref<TextGold> mTextGold;
    Ref<TextDerad> mTextDerad;
};

}  // namespace game
