/*
 * Fills an object's Text once, on creation, with the interface text for `index` or, for LogoText
 * on `onstore`, with a fixed warning.
 */
#include "core/languages/local_text.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr const char* kDeletionWarning =
    "게임을 삭제하면 모든 데이터가 사라지게 됩니다. 게임 삭제에 주의하여 주시길 바랍니다.";
constexpr float kWarningDrop = 20;

}  // namespace

void LocalText::OnCreate() {
    object().Find<Text>()->Set(Word(index));
}

void LogoText::OnCreate() {
    const bool warns = Hub().storeType == StoreBuildType::onstore;
    object().Find<Text>()->Set(warns ? kDeletionWarning : Word(index));
    // Only the warning is moved, by 20 along y.
    if (warns) object().SetLocalPosition(object().LocalPosition() - Vec3(0, kWarningDrop, 0));
}

}  // namespace game
