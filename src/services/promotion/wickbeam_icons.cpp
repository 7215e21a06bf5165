/*
 * Brings icons to the entries of the partner list, from the cache or by download. Both routines
 * wait for a turn to decode, and SetIcon then matches entries by icon name, since the list may
 * have been replaced meanwhile. A name stays in mAwaitedIcons from the request until its turn
 * comes, which keeps it from being loaded twice at once.
 */
#include <algorithm>

#include "core/kinds.h"
#include "platform/device.h"
#include "services/promotion/icon_cache.h"
#include "services/promotion/wickbeam.h"

namespace game {

void Wickbeam::RevEventImage(int index, const std::string& iconName) {
    // The insertion fails for a name already there, so two entries with the same icon share one
    // load.
    if (iconName.empty() || !mAwaitedIcons.insert(iconName).second) return;
    if (IconCache::Has(iconName)) {
        Start(LoadCachedIcon(iconName));
    } else if (!BaseIconUrl.empty()) {
        // The index only serves the log; the icon finds its entries by name.
        Start(iLoadWebTexture(static_cast<eWebText>(Index(eWebText::ADTexture) + index), iconName));
    }
}

Routine Wickbeam::LoadCachedIcon(std::string iconName) {
    while (!TakeTurnToDecode()) co_await NextFrame();
    mAwaitedIcons.erase(iconName);
    SetIcon(iconName, IconCache::LoadTextureFile(iconName));
}

Routine Wickbeam::iLoadWebTexture(eWebText kind, std::string iconName) {
    const std::string address = BaseIconUrl + "/" + platform::UrlEncode(iconName);
    // The wait below tests the request first, so an unfinished download does not use up the
    // frame's turn.
    const platform::HttpRequest request = platform::CurrentDevice().http().Get(address);
    while (!request->done || !TakeTurnToDecode()) co_await NextFrame();
    mAwaitedIcons.erase(iconName);
    OnLoadWebTexture(kind, iconName, request->body);
}

void Wickbeam::OnLoadWebTexture(eWebText kind, const std::string& iconName, std::string_view png) {
    // A later list may have moved the entry, or dropped it.
    const auto usesIt = [&iconName](const adItem& partner) { return partner.IconName == iconName; };
    if (std::none_of(mAdList.begin(), mAdList.end(), usesIt)) return;

    const Sprite icon = IconCache::Decode(iconName, png);
    Log::Info("{}] OnLoadWebTexture:{}", icon ? "True" : "False", NameOf(kind));
    if (!icon) {
        Log::Warn("[Error] OnLoadWebTexture:{}", NameOf(kind));
        return;
    }
    // Saving follows decoding, so bytes that do not decode never reach the cache.
    IconCache::SaveTextureFile(iconName, png);
    SetIcon(iconName, icon);
}

bool Wickbeam::TakeTurnToDecode() {
    // Stores this frame's number and compares the one before: in frame 7 the first call finds an
    // older number and gets the turn, the second finds 7 and does not.
    return std::exchange(mDecodedInFrame, Time::Frame()) != Time::Frame();
}

void Wickbeam::SetIcon(const std::string& iconName, const Sprite& icon) {
    for (adItem& partner : mAdList) {
        if (partner.IconName == iconName) partner.Texture = icon;
    }
}

}  // namespace game
