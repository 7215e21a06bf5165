/*
 * Finds interface laid out in the world that lies over a visible picture of the display.
 * DisplayPieces and FieldPanels gather the two sides as paths with boxes, leaving out what cannot
 * be seen. FieldPanelsOverTheDisplay then compares each panel with each piece, which works only
 * because both boxes are in canvas units.
 */
#include "support/covering.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace game {
namespace {

/// The canvas that holds the level, the currencies, the bar and each stage's counters.
constexpr std::string_view kDisplay = "Display";

struct Piece {
    std::string path;
    /// In canvas units.
    Box box;
};

// Multiplies the opacities from the object up to its root: 0.5 within a parent at 0.5 gives 0.25,
// and a single 0 on the way hides the object.
float OpacityOf(const Object& object) {
    float opacity = 1;
    for (const Object* at = &object; at; at = at->parent()) opacity *= at->opacity;
    return opacity;
}

const Canvas* CanvasAbove(const Object& object) {
    // Begins with the object itself, so one that carries a canvas counts as being in it. Null
    // means that no canvas holds it.
    for (const Object* at = &object; at; at = at->parent()) {
        if (const Ref<Canvas> canvas = at->Find<Canvas>()) return canvas.Get();
    }
    return nullptr;
}

bool IsSeen(const Image& image) {
    // Any one of these is enough to hide a picture. The alpha of its own colour is separate from
    // the opacity that it takes from its parents.
    return image.IsShown() && (image.sprite || image.solid) && image.colour.a > 0 && image.Fill() > 0 &&
           OpacityOf(image.object()) > 0;
}

/// The pictures of the display, which are what a player reads there.
std::vector<Piece> DisplayPieces(const Game& game) {
    std::vector<Piece> pieces;
    for (const Canvas* canvas : ShownCanvases(game.world())) {
        if (canvas->object().name() != kDisplay) continue;
        for (const Ref<Image>& image : canvas->object().FindAllInChildren<Image>()) {
            if (!IsSeen(*image)) continue;
            // Under a canvas this box is already in canvas units, so it needs no conversion,
            // unlike those of the panels.
            pieces.push_back({image->object().Path(), image->object().Find<Rect>()->WorldBox()});
        }
    }
    return pieces;
}

/// Interface laid out in the world, each in a sorting group of its own, and so drawn under the display.
std::vector<Piece> FieldPanels(const Game& game) {
    const Screen& screen = game.world().screen();
    std::vector<Piece> panels;
    for (const Object* root : game.world().Roots()) {
        for (const Ref<SortingGroup>& group : root->FindAllInChildren<SortingGroup>()) {
            const Object& panel = group->object();
            const Ref<Rect> rect = panel.Find<Rect>();
            // Without a Rect there is no box to compare, and a group under a canvas is not laid
            // out in the world.
            if (!group->IsShown() || !rect || CanvasAbove(panel) || OpacityOf(panel) <= 0) continue;
            const std::vector<Ref<Image>> images = panel.FindAllInChildren<Image>();
            // One visible picture or any text will do; a panel with neither covers nothing.
            const bool drawsAnything =
                std::any_of(images.begin(), images.end(), [](const Ref<Image>& image) { return IsSeen(*image); }) ||
                !panel.FindAllInChildren<Text>().empty();
            if (!drawsAnything) continue;
            const Box box = rect->WorldBox();
            panels.push_back({panel.Path(), {screen.WorldToCanvas(box.min), screen.WorldToCanvas(box.max)}});
        }
    }
    return panels;
}

}  // namespace

std::vector<std::string> FieldPanelsOverTheDisplay(const Game& game) {
    const std::vector<Piece> display = DisplayPieces(game);
    std::vector<std::string> covered;
    for (const Piece& panel : FieldPanels(game)) {
        for (const Piece& piece : display) {
            if (panel.box.Overlaps(piece.box)) covered.push_back(fmt::format("{} covers {}", panel.path, piece.path));
        }
    }
    return covered;
}

}  // namespace game
