/*
 * Builds the shop's outer window and gives the views what they need to plug into it. AddShopFrame
 * creates the Store component first and then ties the arrows, tabs, counters and offers to it; the
 * ShopFrame it returns holds references to objects that it doesn't own. Views register themselves
 * with the store, while sub-windows and notices hang under the shop's root and join the loading
 * manager's list of windows to close. The shop and its full pages share one placement, so that a
 * page covers the shop exactly.
 */
#include "scenes/shop/shop_frame.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"
#include "core/languages/local_text.h"
#include "core/names.h"
#include "scenes/shop/shelves.h"
#include "services/adverts/language_convert_ads.h"
#include "services/adverts/video_ads_manager.h"
#include "services/layout/screen_adapters.h"
#include "services/promotion/entry_points.h"
#include "shops/widgets/record_texts.h"
#include "texts/shop.h"

namespace game {
namespace {

constexpr float kPreviewWidth = 272;
constexpr float kTabHeight = 62;
constexpr float kFooterHeight = 60;
constexpr float kGap = 10;
/// As wide as the shop's title with its arrows, which a page's title covers.
constexpr float kHeadingWidth = 500;
/// The window leaves this share of the screen's height free above it and below it, besides its margins.
constexpr float kFreeShare = 0.25f;
// The free share in units on a canvas 720 high, which makes 180. Offsets measured from the quarter
// lines use it to get back to the screen's edges.
constexpr float kFreeHeight = 720 * kFreeShare;

/// In the place of the shop's own window, on every shape of screen.
Window AddWindowInShopPlace(Object& parent, std::string name) {
    // On a canvas 720 high the window runs from 180 - 164 = 16 to 540 + 106 = 646, which leaves 74
    // at the top. At 900 high it runs from 61 to 781: half of the extra height goes to the window
    // and the rest stays free around it.
    const Place place{{0, kFreeShare}, {1, 1 - kFreeShare}, {40, 16 - kFreeHeight}, {-40, kFreeHeight - 74}};
    const Window window = AddWindow(parent, std::move(name), place);

    // A long screen has its camera and its round corners at the sides, and a smaller title leaves room at the top.
    auto& longScreen = window.frame.Add<IphoneXShopMoveBtn>();
    longScreen.Left = longScreen.Right = 64;
    // These too count from the quarter lines, so kFreeHeight comes off the wanted margins of 60
    // and 16.
    longScreen.Top = 60 - kFreeHeight;
    longScreen.Bottom = 16 - kFreeHeight;
    return window;
}

Window AddMainWindow(Object& canvas) {
    return AddWindowInShopPlace(canvas, "Shop");
}

void AddHeading(const Window& window, Store& store) {
    // The width has to match kHeadingWidth, or the title of a page would no longer cover the
    // arrows.
    Object& heading = AddElement(window.frame, "Heading", Place::At(Anchor::Top, {0, 34}, {500, 72}));
    heading.Add<IphoneXScaleRectTransform>();
    Object& plate = AddImage(heading, Place::Centred({320, 72}), "ui/ribbon").object();
    store.mainName = AddLabel(plate, Place::Fill({18, 4, 18, 12}), OnColour(34));
    AddIconButton(heading, Place::At(Anchor::Left, {}, {78, 64}), Tone::Gold, "icons/left",
                  Clicking(Calls(store, "AfterStore", &Store::AfterStore)));
    AddIconButton(heading, Place::At(Anchor::Right, {}, {78, 64}), Tone::Gold, "icons/right",
                  Clicking(Calls(store, "BeforeStore", &Store::BeforeStore)));
}

void AddTabs(Object& page, Store& store) {
    store.selectedTabLook = LookOf(Tone::Gold);
    store.unselectedTabLook = LookOf(Tone::Wood);
    // The grid shares its width among its active children, so switching a tab off widens the
    // others.
    Object& row = AddEvenGrid(page, Place::TopStrip(0, kTabHeight));
    for (int tab = 0; tab < Store::kTabCount; ++tab) {
        // The loop's number is bound into the press and is also the button's place in topBtnList,
        // so the store can match one to the other.
        Button& button = AddButton(row, Place::Centred({200, kTabHeight}), Tone::Wood,
                                   Clicking(Calls(store, "SetTopBtnImg", &Store::SetTopBtnImg, tab)));
        AddCaption(button);
        store.topBtnList.at(tab) = button;
    }
}

// Each counter's text object carries a tag and a component that is given the text on the same
// object. The store keeps the components and not the texts.
void AddCounters(Object& footer, Store& store) {
    Text& gold = AddCounter(footer, Place::At(Anchor::Left, {4, 0}, {310, 40}), "icons/gold");
    gold.object().SetTag(Tag::TextGoldShop);
    store.textGold = gold.object().Add<TextGold>();
    store.textGold->textGold = gold;

    Text& derad = AddCounter(footer, Place::At(Anchor::Left, {332, 0}, {270, 40}), "icons/derad");
    derad.object().SetTag(Tag::TextDeradShop);
    store.textDerad = derad.object().Add<TextDerad>();
    store.textDerad->textSoulStone = derad;
}

void AddFreeOffers(Object& footer, Store& store) {
    // Offers are placed from the right edge. They take 240, a gap of 10 and 264, so they reach 514
    // in; on a body 1132 wide that leaves 16 after the counters, which end at 602.
    const auto addOffer = [&](float right, float width, Tone tone, const char* icon, Press press) -> Text& {
        Button& button =
            AddButton(footer, Place::At(Anchor::Right, {-right, 0}, {width, kFooterHeight}), tone, std::move(press));
        Text& caption = AddCaption(button, icon);
        // Replaces the caption's whole style, not only its size, so that a longer text wraps
        // inside the button.
        caption.style = OnColour(18).Wrapped().style;
        return caption;
    };

    Text& video = addOffer(0, 240, Tone::Violet, "icons/video", Calls(store, "FreeDerad", &Store::FreeDerad));
    auto& offer = video.object().Add<LanguageConvertAds>();
    offer.MainText = video;
    // The text takes its number from the constant in VideoAdsManager, so the amount isn't repeated
    // here.
    offer.num = VideoAdsManager::kFreeDerad;

    Text& partner =
        addOffer(250, 264, Tone::Blue, "icons/gift", Calls(store, "PellhamFreeDerad", &Store::PellhamFreeDerad));
    partner.object().Add<LocalText>(TextId::ShopPartnerDerad);
    partner.object().parent()->Add<FreePellham>();
}

}  // namespace

ShopFrame AddShopFrame(Object& scene, LoadingManager& loading) {
    const Window window = AddMainWindow(AddCanvas(scene, "ShopCanvas", Layer::Shop));
    // Its rows have to be created with the scene. The screen hides itself after that.
    window.root.Show();
    loading.shopWindow = window.root;
    // Has to exist before the parts below, which bind their presses to it and store their objects
    // in it.
    auto& store = window.root.Add<Store>();

    AddHeading(window, store);
    AddCloseButton(window);
    // Ends 68 above the bottom. The footer sits 4 below the body's edge and is 60 high, so its top
    // is at 56 and 12 units stay free between them.
    Object& upper = AddElement(window.body, "Upper", Place::Fill({.bottom = kFooterHeight + kGap - 2}));
    Object& preview = AddInset(upper, Place::LeftStrip(0, kPreviewWidth));
    Object& page = AddElement(upper, "Page", Place::Fill({.left = kPreviewWidth + 2 * kGap}));
    AddTabs(page, store);
    Object& footer = AddElement(window.body, "Footer", Place::BottomStrip(-4, kFooterHeight));
    AddCounters(footer, store);
    AddFreeOffers(footer, store);
    return {store, window.root, preview, page, loading};
}

Object& AddView(const ShopFrame& frame, StoreTypeSv view) {
    // The status and quest views take the full height of the page. The others start 72 down, below
    // the tabs and a gap.
    const bool hasTabs = view != StoreTypeSv::Status && view != StoreTypeSv::Quest;
    Object& object = AddElement(frame.page, "View", Place::Fill({.top = hasTabs ? kTabHeight + kGap : 0}));
    // AddShopMenu later looks views up by this key, so a view that has a badge must be added
    // before the menu. A second view with the same key would take the place of the first.
    frame.store.scrollViewList[view] = object;
    return object;
}

Window AddShopWindow(const ShopFrame& frame, std::string name, Vec2 size, int titleId) {
    const Window window = AddWindow(frame.root, std::move(name), size, titleId);
    // Entries follow the order of creation, which is also the order in which the windows lie over
    // each other.
    frame.loading.ExceptionPopupExit.emplace_back(window.root);
    return window;
}

Window AddShopPage(const ShopFrame& frame, std::string name, int titleId) {
    const Window window = AddWindowInShopPlace(frame.root, std::move(name));
    frame.loading.ExceptionPopupExit.emplace_back(window.root);
    Text& title = AddTitle(window, kHeadingWidth);
    title.object().Add<LocalText>(titleId);
    // The shop's heading has the same component, so the title and the heading that it covers scale
    // alike on a long screen.
    title.object().parent()->Add<IphoneXScaleRectTransform>();
    AddCloseButton(window);
    return window;
}

Object& AddShopNotice(const ShopFrame& frame, int textId, std::string_view icon) {
    // The list stores the notice's root, and emplace_back hands back that new entry, which is
    // dereferenced for the caller.
    return *frame.loading.ExceptionPopupExit.emplace_back(AddNotice(frame.root, "Caution", textId, icon).root);
}

}  // namespace game
