#include "core/hub/world_setting.h"

#include <array>

#include "core/hub/data_manager.h"
#include "engine/world.h"

namespace game {
namespace {

constexpr std::array<const char*, 7> kWeekdays = {"일", "월", "화", "수", "목", "금", "토"};

}  // namespace

WorldSetting::WorldSetting() {
    activationOrder = std::numeric_limits<int>::min();
}

void WorldSetting::OnCreate() {
    Log::Info("월드 초기화");
    Hub().Init();
    World::Current().targetFrameRate = GameFrame;
    Log::Info("오늘은 {}요일 입니다.", kWeekdays.at(Calendar::Now().Weekday()));
}

void WorldSetting::OnApplicationPause(bool paused) {
    if (paused) Record().Save();
}

void WorldSetting::OnApplicationQuit() {
    Record().Save();
}

/// The next scene loads the record afresh, so what changed since the scene change began, up to the last hide hook, has
/// to be stored now.
void WorldSetting::OnDestroy() {
    Record().Save();
}

}  // namespace game
