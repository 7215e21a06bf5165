#include "scenes/start/start_screens.h"

#include "core/ids.h"
#include "core/languages/local_text.h"
#include "core/start/intro_cotrollor.h"
#include "core/start/quillmere_logo.h"
#include "engine/input/input.h"
#include "scenes/kit/kit.h"
#include "scenes/start/night_backdrop.h"
#include "texts/start.h"

namespace game {
namespace {

/// A layer that keeps touches from all that lies under it.
Object& AddCover(Object& scene, std::string name, int layer) {
    Object& canvas = AddCanvas(scene, std::move(name), layer);
    canvas.Add<Modal>();
    return canvas;
}

void AddPageMarks(Object& page, int current) {
    Object& row = AddRow(page, Place::Centred({200, 20}, {0, -305}), 12);
    for (int i = 0; i < kIntroPageCount; ++i) {
        const bool lit = i == current;
        AddImage(row, Place::Centred({lit ? 44 : 18, 18}), "ui/pill", lit ? kGoldText : kParchment.WithAlpha(0.35f));
    }
}

Object& AddIntroPage(IntroCotrollor& intro, int number) {
    Object& page = AddElement(intro.object(), "Page");
    page.Hide();
    AddImage(page, Place::Centred({880, 440}, {0, 84}), fmt::format("story/intro_{}", number))
        .object()
        .Add<PopIn>(0.95f);
    Object& caption = AddCard(page, Place::Centred({880, 108}, {0, -202}));
    AddLabel(caption, Place::Fill({24, 8, 24, 12}), OnParchment(26).Wrapped(), TextId::IntroFirst + number);
    AddPageMarks(page, number);

    const int label = number + 1 < kIntroPageCount ? TextId::IntroNext : TextId::IntroBegin;
    AddTextButton(page, Place::Centred({220, 68}, {330, -305}), Tone::Green, label,
                  Calls(intro, "ButtonDown", &IntroCotrollor::ButtonDown));
    return page;
}

void AddIntro(Object& scene) {
    Object& screen = AddCover(scene, "Intro", Layer::Intro);
    auto& intro = screen.Add<IntroCotrollor>();
    AddNightBackdrop(screen);
    for (int page = 0; page < kIntroPageCount; ++page) intro.objectList.emplace_back(AddIntroPage(intro, page));
    AddTextButton(screen, Place::Centred({180, 60}, {-350, -305}), Tone::Wood, TextId::IntroSkip,
                  Calls(intro, "Skip", &IntroCotrollor::Skip));
}

void AddLogo(Object& scene) {
    Object& screen = AddCover(scene, "Logo", Layer::Logo);
    screen.Add<InputLock>();
    auto& logo = screen.Add<QuillmereLogo>();
    logo.rootObject = screen;
    logo.parent = AddBackground(screen, kParchment);
    logo.logo = AddImage(screen, Place::Centred({320, 320}, {0, 60}), "story/logo", kClear);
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
