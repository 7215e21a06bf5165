#include "scenes/shop/shelves.h"

#include <cmath>

#include "scenes/shop/shop_card.h"
#include "services/layout/screen_adapters.h"

namespace game {
namespace {

constexpr float kGap = 10;
/// A long screen has room for wider cards, and so for longer numbers.
constexpr float kLongScreenCardWidth = 222;
/// What a flat card grows by for each step towards a square screen.
constexpr float kFlatCardStep = 5;

/// A grid whose cells share the room across its axis.
class FillingGrid : public GridLayout {
public:
    /// Where the cells' length along the axis comes from.
    enum class Length { Given, KeepsShape, Shared };

    FillingGrid(Axis direction, int lineCount, Length length) : mLength(length) {
        axis = direction;
        lines = lineCount;
        spacing = Vec2(kGap);
        fitsContent = length != Length::Shared;
    }

private:
    static float Share(float room, int count) { return (room + kGap) / static_cast<float>(std::max(count, 1)) - kGap; }

    Pattern pattern() const override {
        const Vec2 room = object().Find<Rect>()->Size();
        if (axis == Axis::Vertical) return {Vec2(Share(room.x, lines), cellSize.y), spacing, lines};

        Vec2 cell(cellSize.x, Share(room.y, lines));
        // Halfway to its proportions, so that a square screen still shows more than three cards.
        if (mLength == Length::KeepsShape) cell.x = std::round(cell.x * std::sqrt(cell.y / cellSize.y));
        if (mLength == Length::Shared) {
            cell.x = Share(room.x, (static_cast<int>(object().ActiveChildren().size()) + lines - 1) / lines);
        }
        return {cell, spacing, lines};
    }

    Length mLength;
};

}  // namespace

ScrollView& AddShelf(Object& parent, const Place& place) {
    ScrollView& view = AddScrollView(parent, "Shelf", place, Axis::Horizontal);
    Object& content = view.content->object();
    content.Add<FillingGrid>(Axis::Horizontal, 1, FillingGrid::Length::KeepsShape).cellSize = ShopCard::kSize;
    auto& longScreen = content.Add<IphoneXShopCellSize>();
    longScreen.x = kLongScreenCardWidth;
    longScreen.y = ShopCard::kSize.y;
    return view;
}

Object& AddEvenGrid(Object& parent, const Place& place, int lines) {
    return AddElement(parent, "Grid", place)
        .Add<FillingGrid>(Axis::Horizontal, lines, FillingGrid::Length::Shared)
        .object();
}

ScrollView& AddColumns(Object& parent, int columns, float cardHeight) {
    ScrollView& view = AddScrollView(parent, "Columns", Place::Fill(), Axis::Vertical);
    Object& content = view.content->object();
    content.Add<FillingGrid>(Axis::Vertical, columns, FillingGrid::Length::Given).cellSize.y = cardHeight;
    auto& squareScreen = content.Add<ReSizeOrthoContentGroup>();
    squareScreen.cellSize = kFlatCardStep;
    squareScreen.paddingTop = 0;
    return view;
}

}  // namespace game
