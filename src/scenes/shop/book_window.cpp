/*
 * Builds the illustrated book: a window with four tabs, each with a page of entries, a loading
 * cover and a gauge of what has been collected. AddChapter is run once for each kind of equipment
 * and adds one tab and one sheet to the book's lists, so the two lists stay in step and one index
 * serves both. The page and entry types passed to it supply the behaviour; the layout is the same
 * for all.
 */
#include "scenes/shop/book_window.h"

#include "core/languages/local_text.h"
#include "scenes/main/main_stage.h"
#include "scenes/shop/shelves.h"
#include "scenes/shop/shop_card.h"
#include "shops/books/book_page.h"
#include "shops/books/illustrated_book.h"
#include "texts/books.h"
#include "texts/shop.h"

namespace game {
namespace {

constexpr int kColumns = 8;
constexpr Vec2 kEntrySize{120, 130};
constexpr float kTabHeight = 62;
constexpr float kFooterHeight = 36;
constexpr Colour kUncollected = Colour::Rgb(0xe3cba0);
/// The window leaves this share of the screen's height free above it and below it, besides its margins.
constexpr float kFreeShare = 0.05f;

// The pictures' folder and the emblem's number together name the tab's icon: 33 is padded to three
// digits and gives weapon_IllustratedBook/033.
struct Chapter {
    int titleId;
    /// The folder of its pictures, and the piece that stands on its tab.
    const char* pictures;
    int emblem;
    int entries;
};

/// There are hundreds, and the main stage is built often: they share the pictures that have been looked up for them.
template <class Entry>
void AddEntries(Object& grid, int count) {
    const Sprite tile = LoadSprite("ui/tile");
    const Sprite card = LoadSprite("ui/card");
    for (int i = 0; i < count; ++i) {
        Object& cell = AddElement(grid, "Entry", Place::Centred(kEntrySize));
        auto& entry = cell.Add<Entry>();
        // The cell carries two images, the tile in the uncollected colour and then the card. The
        // entry keeps only the second as its ground, so it can change the card and leave the tile
        // alone.
        cell.Add<Image>(tile).colour = kUncollected;
        entry.ground = cell.Add<Image>(card);
        // Whole division gives each row of the grid one colour: entries 0 to 7 get colour 0, and
        // entry 8 starts colour 1.
        entry.ground->colour = ShopCard::TileColour(i / kColumns);
        entry.targetImg = AddImage(cell, Place::Fill({5, 4, 5, 24}));
        entry.targetText = AddLabel(cell, Place::BottomStrip(7, 22), OnParchment(17));
    }
}

void AddProgress(Object& sheet, BookPage& page) {
    Object& footer = AddElement(sheet, "Progress", Place::BottomStrip(0, kFooterHeight));
    AddImage(footer, Place::At(Anchor::Left, {4, 0}, {44, 44}), "icons/book");
    AddLabel(footer, Place::LeftStrip(56, 120), OnParchment(22).Left(), TextId::BookCollected);
    page.gauge = AddGauge(footer, Place::Fill({180, 2, 0, 2}), GaugeColour::Gold);
    // The count belongs to the parent of the gauge's object and fills that, so its place does not
    // depend on the gauge's own object.
    page.countText = AddLabel(*page.gauge->object().parent(), Place::Fill(), OnColour(20));
}

void AddTab(Object& tabs, IllustratedBook& book, const Chapter& chapter) {
    // The number of children is read before the new tab is added, so it is the tab's own index: 0
    // for the first, 1 for the next. It matches the position in topBtnList only while tabs holds
    // nothing but tabs.
    const Press press = Calls(book, "SetTopBtnImg", &IllustratedBook::SetTopBtnImg, tabs.ChildCount());
    book.topBtnList.emplace_back(AddTextButton(tabs, Place::Centred({255, kTabHeight}), Tone::Wood, chapter.titleId,
                                               Clicking(press),
                                               fmt::format("{}/{:03}", chapter.pictures, chapter.emblem)));
}

// Page and Entry must be of the same kind of equipment, since nothing here checks that they match.
template <class Page, class Entry>
void AddChapter(const Window& window, Object& tabs, IllustratedBook& book, const Chapter& chapter) {
    AddTab(tabs, book, chapter);
    Object& sheet = AddElement(window.body, "Page", Place::Fill({.top = kTabHeight + 10}));
    book.scrollViewList.emplace_back(sheet);

    Object& paper = AddInset(sheet, Place::Fill({.bottom = kFooterHeight + 10}));
    ScrollView& view = AddScrollingGrid(paper, Place::Fill(Insets::All(4)), Axis::Vertical, kEntrySize, kColumns);
    Object& grid = view.content->object();
    grid.Find<Layout>()->padding = {.top = 8, .bottom = 8};
    AddEntries<Entry>(grid, chapter.entries);

    // The page sits on the grid itself, so the entries just added are its object's children.
    auto& page = grid.Add<Page>();
    page.scrollRect = view;
    // Number 000 in each chapter's folder is the picture for an empty entry, so the folder must
    // contain it.
    page.emptySrpite = LoadSprite(fmt::format("{}/000", chapter.pictures));
    // Added to the paper after the scrolling view and filling it, so it covers the entries while
    // it is shown.
    page.loadingImg = AddInset(paper, Place::Fill());
    AddSpinner(*page.loadingImg, Place::Centred({64, 64}));
    AddProgress(sheet, page);
}

}  // namespace

void AddBook(const MainStage& stage) {
    // The width is fixed at 1132 and the height follows the screen. At a height of 720, the middle
    // 90 percent is 648, and the 16 added at each end make 680.
    const Window window =
        AddWindow(stage.windows, "Book", {{0.5f, kFreeShare}, {0.5f, 1 - kFreeShare}, {-566, -16}, {566, -16}});
    AddTitle(window).object().Add<LocalText>(TextId::BookTitle);
    AddCloseButton(window);
    stage.loading.ExceptionPopupExit.emplace_back(window.root);

    auto& book = window.root.Add<IllustratedBook>();
    book.selectedTabLook = LookOf(Tone::Gold);
    book.unselectedTabLook = LookOf(Tone::Wood);
    Object& tabs = AddEvenGrid(window.body, Place::TopStrip(0, kTabHeight));
    // Default values only: they tell how many entries each chapter has, not what the player owns.
    const PlayerFields sizes;
    // The order of these calls sets the indices of tabs and pages: weapons 0, shields 1, helmets
    // 2, cloaks 3.
    AddChapter<WeaponIllustratedBook, WeaponILLBtn>(
        window, tabs, book, {TextId::TabWeapons, "weapon_IllustratedBook", 33, sizes.itemWeaponNum});
    AddChapter<SheildIllustratedBook, SheildILLBtn>(
        window, tabs, book, {TextId::TabSheilds, "shield_IllustratedBook", 20, sizes.itemSheildNum});
    AddChapter<HelmetIllustratedBook, HelmetILLBtn>(
        window, tabs, book, {TextId::TabHelmets, "helmet_IllustratedBook", 19, sizes.itemHelmetNum});
    AddChapter<CloakIllustratedBook, CloakILLBtn>(window, tabs, book,
                                                  {TextId::TabCloaks, "cloak_IllustratedBook", 24, sizes.itemCloakNum});

    AddMenuButton(stage.shortcuts, Place::Centred(kShortcutSize), Tone::Wood, "icons/book", TextId::BookTitle,
                  Calls(book, "SetStore", &IllustratedBook::SetStore, 0));
}

}  // namespace game
