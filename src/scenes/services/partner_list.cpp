/*
 * Builds the window of partners, and the shortcut that shows it. The work is left to the Wickbeam
 * component on the window's root, which is handed what it needs: the scrolling content, a template
 * for the rows, the notices for loading and for an empty list, and the button in the footer.
 * BuildRow does the same on a smaller scale, giving each row a WickbeamContent with its picture
 * and texts to fill in.
 */
#include "scenes/services/partner_list.h"

#include "scenes/kit/kit.h"
#include "services/adverts/language_convert_ads.h"
#include "services/promotion/entry_points.h"
#include "services/promotion/wickbeam.h"
#include "services/promotion/wickbeam_content.h"
#include "texts/services.h"

namespace game {
namespace {

constexpr Vec2 kWindowSize{900, 600};
constexpr Vec2 kRowSize{804, 112};
constexpr float kFooterHeight = 68;

void BuildRow(Object& row) {
    // The same size as the cells of the grid in AddPartnerList, so a row fills its cell.
    row.Add<Rect>().SetSize(kRowSize);
    row.Add<Image>(LoadSprite("ui/card"));
    auto& content = row.Add<WickbeamContent>();
    // The whole row is the button.
    MakeButton(row, Calls(content, "ButtonDown", &WickbeamContent::ButtonDown));

    Object& tile = AddTile(row, Place::At(Anchor::Left, {12, 1}, {88, 88}), kSkyTile);
    content.mainImg = AddImage(tile, Place::Fill(Insets::All(6)), "icons/gift");
    content.title =
        AddLabel(row, Place::At(Anchor::TopLeft, {114, -10}, {520, 36}), OnParchment(27).Left().ShrinkingTo(0.45f));
    content.explain = AddLabel(row, Place::Fill({114, 46, 170, 12}),
                               OnParchment(20).In(kFaintInk).Left().Top().Wrapped().ShrinkingTo(0.5f));

    // Only looks like a button: it has no press of its own, and belongs to the row that takes it.
    Object& visit = AddElement(row, "Visit", Place::At(Anchor::Right, {-14, 0}, {146, 60}));
    visit.Add<Image>(LookOf(Tone::Blue).normal);
    AddLabel(visit, Place::Fill({10, 3, 10, 9}), OnColour(24), TextId::PartnerVisit);
}

// The spinner and its words hang on one object, so the list can switch them together.
// AddEmptyCaution is made the same way.
Object& AddLoadingCaution(Object& well) {
    Object& caution = AddElement(well, "Loading");
    AddSpinner(caution, Place::Centred({96, 96}, {0, 36}));
    AddLabel(caution, Place::Centred({640, 44}, {0, -56}), OnParchment(26), TextId::PartnerLoading);
    return caution;
}

Object& AddEmptyCaution(Object& well) {
    Object& caution = AddElement(well, "Empty");
    AddImage(caution, Place::Centred({190, 190}, {-50, 50}), "heroes/stal_dog/dig_0");
    AddImage(caution, Place::Centred({96, 96}, {110, 84}), "icons/no_network").object().Add<Throb>(0.04f);
    AddLabel(caution, Place::Centred({720, 80}, {0, -100}), OnParchment(25).Wrapped(), TextId::PartnerNone);
    return caution;
}

void AddFooter(Object& body, Wickbeam& list) {
    Object& footer = AddElement(body, "Footer", Place::BottomStrip(0, kFooterHeight));
    auto& offer = footer.Add<LanguageConvertAds>();
    // The button is 300 wide, so an inset of 316 leaves a gap of 16 between it and the text.
    offer.MainText = AddLabel(footer, Place::Fill({.left = 10, .right = 316}), OnParchment(23).Left().Wrapped());
    // The reward is handed over as a number, apart from the words, so the offer keeps up with
    // kReward.
    offer.num = Wickbeam::kReward;
    offer.BeforeEngMainText = TextId::PartnerOfferHead;
    offer.AfterEngMainText = offer.KoMainText = TextId::PartnerOfferTail;

    list.button = AddTextButton(footer, Place::RightStrip(0, 300), Tone::Green, TextId::PartnerConnecting,
                                Calls(list, "Get_RewardCheck", &Wickbeam::Get_RewardCheck, 1), "icons/derad");
    // It starts out unpressable, under the words for connecting.
    list.button->interactable = false;
}

}  // namespace

void AddPartnerList(const MainStage& stage) {
    const Window window = AddWindow(stage.windows, "Partners", kWindowSize, TextId::PartnerTitle);
    // It hides itself as it is created.
    window.root.Show();
    AddCloseButton(window);
    stage.loading.ExceptionPopupExit.emplace_back(window.root);

    auto& list = window.root.Add<Wickbeam>();
    // The footer's 68 and a gap of 12 are kept free below, so the list ends 80 above the bottom of
    // the body.
    Object& well = AddInset(window.body, Place::Fill({.bottom = kFooterHeight + 12}));
    // Takes the object that scrolls, not the grid around it, so that rows added to it move with
    // the list.
    list.ContentGroupObject =
        AddScrollingGrid(well, Place::Fill(Insets::All(12)), Axis::Vertical, kRowSize).content->object();
    list.ContentObject = Template("Partner", BuildRow);
    list.LoadingCaution = AddLoadingCaution(well);
    list.emptyCaution = AddEmptyCaution(well);
    AddFooter(window.body, list);

    // This comes last because the press needs the list, which has to exist by then.
    Object& shortcut = AddMenuButton(stage.shortcuts, Place::Centred(kShortcutSize), Tone::Wood, "icons/gift",
                                     TextId::PartnerShortcut, Shows(list))
                           .object();
    shortcut.Add<EnableCrossAds>();
    shortcut.Add<EnableWickbeem>();
}

}  // namespace game
