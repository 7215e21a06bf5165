/*
 * Puts together the loading screen: a world root, and one canvas with the backdrop, the game's
 * title and a notice that starts hidden. The notice is handed to the root's loading manager.
 */
#include "scenes/start/loading_scene.h"

#include "core/flow/loading_notice.h"
#include "scenes/common/world_root.h"
#include "scenes/kit/kit.h"
#include "scenes/start/night_backdrop.h"
#include "texts/start.h"

namespace game {
namespace {

void AddGameTitle(Object& canvas) {
    AddImage(canvas, Place::Centred({300, 285}, {0, 180}), "story/crest");
    AddLabel(canvas, Place::Centred({600, 96}, {0, 20}), OnColour(72).In(kGoldText), TextId::GameTitle);
}

Object& AddLoadingNotice(Object& canvas) {
    Object& object = AddElement(canvas, "Notice");
    object.Hide();
    auto& notice = object.Add<LoadingNotice>();
    notice.img1 = LoadSprite("story/loading_0");
    notice.img2 = LoadSprite("story/loading_1");
    notice.img = AddImage(object, Place::Centred({324, 198}, {0, -150}), "story/loading_0");
    notice.loadingText = AddLabel(object, Place::Centred({400, 44}, {0, -285}), OnColour(30));
    return object;
}

}  // namespace

void BuildLoadingScene(Object& scene) {
    const WorldRoot root = AddWorldRoot(scene);
    Object& canvas = AddCanvas(scene, "Loading", Layer::Hud);
    // It fills the canvas, so it comes before the title and the notice that stand on it.
    AddNightBackdrop(canvas);
    AddGameTitle(canvas);
    // Set before PlayLoading is added, so that the manager already has its notice by then.
    root.loading.loadingNotice = AddLoadingNotice(canvas);
    root.object.Add<PlayLoading>();
}

}  // namespace game
