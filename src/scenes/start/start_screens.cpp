/*
 * Builds two full-screen covers over a scene, the intro and the logo, each on a canvas of its own
 * that blocks touches below. The intro's pages are made hidden and listed in its controller, whose
 * methods the page and skip buttons call. The logo's component is given the parts of its screen to
 * work on.
 */
#include "scenes/start/start_screens.h"

#include "core/ids.h"
#include "core/languages/local_pictures.h"
#include "core/languages/local_text.h"
#include "core/start/intro_cotrollor.h"
#include "core/start/quillmere_logo.h"
#include "engine/input/input.h"
#include "scenes/kit/kit.h"
#include "scenes/start/night_backdrop.h"
#include "scenes/start/story_page.h"
#include "texts/start.h"

namespace game {
namespace {

/// A layer that keeps touches from all that lies under it.
Object& AddCover(Object& scene, std::string name, int layer) {
    Object& canvas = AddCanvas(scene, std::move(name), layer);
    canvas.Add<Modal>();
    return canvas;
}

Object& AddIntroPage(IntroCotrollor& intro, int number) {
    // Page texts are found by adding the number to the first id, so their ids must run on in page
    // order. The last page, where number + 1 equals the count, gets the button that begins the
    // game.
    const StoryPage page{.story = "intro",
                         .number = number,
                         .pageCount = kIntroPageCount,
                         .textId = TextId::IntroFirst + number,
                         .buttonTextId = number + 1 < kIntroPageCount ? TextId::IntroNext : TextId::IntroBegin};
    return AddStoryPage(intro.object(), page, Calls(intro, "ButtonDown", &IntroCotrollor::ButtonDown));
}

void AddIntro(Object& scene) {
    Object& screen = AddCover(scene, "Intro", Layer::Intro);
    auto& intro = screen.Add<IntroCotrollor>();
    AddNightBackdrop(screen);
    // The list's order is the page order, and each page's number is its index there.
    for (int page = 0; page < kIntroPageCount; ++page) intro.objectList.emplace_back(AddIntroPage(intro, page));
    AddSkipButton(screen, Calls(intro, "Skip", &IntroCotrollor::Skip));
}

void AddLogo(Object& scene) {
    Object& screen = AddCover(scene, "Logo", Layer::Logo);
    screen.Add<InputLock>();
    auto& logo = screen.Add<QuillmereLogo>();
    logo.rootObject = screen;
    logo.parent = AddBackground(screen, kParchment);
    // Picture and words both start fully transparent.
    logo.logo = AddImage(screen, Place::Centred({320, 320}, {0, 60}), "story/logo", kClear);
    auto& sealed = logo.logo->object().Add<LogoLocalChangeImgSelect>();
    sealed.image = logo.logo;
    sealed.list = LoadFrames("languages/logo");
    logo.text =
        AddLabel(screen, Place::Centred({900, 100}, {0, -160}), OnParchment(36).Wrapped().In(kInk.WithAlpha(0)));
    logo.text->object().Add<LogoText>(TextId::LogoLine);
}

}  // namespace

void AddStartScreens(Object& scene) {
    AddIntro(scene);
    AddLogo(scene);
}

}  // namespace game
