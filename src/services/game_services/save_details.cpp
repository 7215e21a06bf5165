/*
 * Makes the time stamp, the description and the cover picture for a saved game. GetScreenShot
 * captures the stage with the settings window made transparent, then scales part of it to 1024 by
 * 700 by picking single pixels.
 */
#include "services/game_services/save_details.h"

#include <algorithm>
#include <ctime>

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr int kCoverWidth = 1024;
constexpr int kCoverHeight = 700;
constexpr std::ptrdiff_t kPixelBytes = 4;

/// Every save is made from the settings window, so with it all covers would look the same.
Bitmap CaptureStage() {
    const Ref<Object> settings = Hub().loadingManager->optionWindow;
    if (settings) settings->opacity = 0;
    Bitmap screen = platform::CurrentDevice().CaptureScreen();
    if (settings) settings->opacity = 1;
    return screen;
}

}  // namespace

std::int64_t FileTime(const DateTime& moment) {
    std::tm local{};
    local.tm_year = moment.year - 1900;
    local.tm_mon = moment.month - 1;
    local.tm_mday = moment.day;
    local.tm_hour = moment.hour;
    local.tm_min = moment.minute;
    local.tm_sec = moment.second;
    // A negative value leaves it to mktime to find out whether summer time applies.
    local.tm_isdst = -1;
    // The start of 1970 in universal time gives 116,444,736,000,000,000.
    return (std::mktime(&local) + kSecondsFrom1601To1970) * kTicksPerSecond;
}

std::string DescribeSave(const DateTime& moment) {
    return fmt::format("\n저장 진행시간 : {}-{:02}-{:02} {:02}:{:02}:{:02}", moment.year, moment.month, moment.day,
                       moment.hour, moment.minute, moment.second);
}

Bitmap GetScreenShot() {
    const Bitmap screen = CaptureStage();
    Bitmap cover{kCoverWidth, kCoverHeight, std::vector<std::uint8_t>(kPixelBytes * kCoverWidth * kCoverHeight)};
    // Without a captured picture the cover stays all zero bytes.
    if (screen.pixels.empty()) return cover;

    // The smaller ratio keeps both sides inside the screen. At 1920 by 1080 the ratios are 1.875
    // and about 1.543, so the full height and roughly the left 1580 columns are used.
    const double scale = std::min(1.0 * screen.width / kCoverWidth, 1.0 * screen.height / kCoverHeight);
    const auto scaled = [scale](int distance) { return static_cast<std::ptrdiff_t>(distance * scale); };
    auto out = cover.pixels.begin();
    // The rise counts from the bottom and falls to 0, so rows are written top first and the last
    // one is the screen's lowest.
    for (int rise = kCoverHeight - 1; rise >= 0; --rise) {
        const auto row = screen.pixels.begin() + (screen.height - 1 - scaled(rise)) * screen.width * kPixelBytes;
        for (int x = 0; x < kCoverWidth; ++x) out = std::copy_n(row + scaled(x) * kPixelBytes, kPixelBytes, out);
    }
    return cover;
}

}  // namespace game
