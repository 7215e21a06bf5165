#include "platform/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/world.h"
#include "platform/files/folder_lock.h"
#include "platform/files/player_files.h"
#include "platform/headless/headless.h"
#include "platform/http/http.h"
#include "platform/keyboard/keyboard.h"
#include "platform/preferences/preferences.h"
#include "platform/settings.h"
#include "platform/sound/mixer.h"

namespace platform {
namespace {

constexpr std::size_t kIdLength = 16;
constexpr std::array<std::string_view, 4> kLinkSchemes{"http://", "https://", "market://", "itms-apps://"};

Device* current = nullptr;

std::unique_ptr<Settings> LoadSettings(const Device::Setup& setup) {
    auto settings = std::make_unique<Settings>();
    if (const std::string file = setup.assetFolder + "/settings.json"; FileExists(file)) settings->Overlay(file);
    if (!setup.settingsFile.empty()) settings->Overlay(setup.settingsFile);
    return settings;
}

std::string WithoutFinalSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool IsId(const std::string& text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The id kept in a data folder; empty if there is none or it is damaged, so that one is made afresh. One that is there
/// but cannot be read is most likely another user's, and is not replaced: the start stops, before the record's store
/// is opened, since that may write. If the store could not be opened either, its refusal is the one told.
std::string ReadStoredId(const std::string& folder) {
    const std::string file = folder + '/' + PlayerFiles::kDeviceId;
    std::error_code error;
    // Anything much longer than an id is damaged anyway.
    std::string id = ReadFile(file, error, 1 << 10).value_or("");
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::file_too_large &&
        error != std::errc::is_a_directory) {
        Preferences::Check(folder);
        throw std::runtime_error(
            fmt::format("{} cannot be read ({}): {}", file, error.message(), PlayerFiles::Remedy(error)));
    }
    return IsId(id) ? id : std::string();
}

/// An address may come from a server, and the desktop would as readily open a local file or start a program with it.
bool IsWebOrStoreLink(std::string address) {
    for (char& letter : address) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::none_of(address.begin(), address.end(), [](unsigned char letter) { return letter < ' '; }) &&
           std::any_of(kLinkSchemes.begin(), kLinkSchemes.end(),
                       [&address](std::string_view scheme) { return address.starts_with(scheme); });
}

}  // namespace

Device::Device(Setup setup)
    : mDataFolder(WithoutFinalSlash(setup.dataFolder)),
      mHost(setup.host ? std::move(setup.host) : std::make_shared<Headless>()),
      mSettings(LoadSettings(setup)),
      mLock(std::make_unique<FolderLock>(mDataFolder)),
      mId(ReadStoredId(mDataFolder)),
      mPreferences(std::make_unique<Preferences>(mDataFolder, setup.durability)),
      mMixer(std::make_unique<Mixer>(setup.assetFolder + "/sounds", std::move(setup.speaker))),
      mHttp(std::make_unique<Http>()),
      mKeyboard(std::make_unique<Keyboard>()) {
    if (current) throw std::logic_error("There can be only one device at a time");
    current = this;
}

Device::~Device() {
    mProviders.clear();
    current = nullptr;
}

const std::string& Device::Id() {
    if (!mId.empty()) return mId;
    const std::string file = mDataFolder + '/' + PlayerFiles::kDeviceId;
    std::random_device chance;
    mId = fmt::format("{:08x}{:08x}", chance(), chance());
    if (const std::error_code error = WriteFileSafely(file, mId)) {
        engine::Log::Error("The device id cannot be written to {}: {}", file, error.message());
    }
    return mId;
}

bool Device::OpenLink(const std::string& address) {
    if (IsWebOrStoreLink(address)) return mHost->OpenLink(address);
    engine::Log::Warn("\"{}\" is not opened: it is no web or store address", address);
    return false;
}

engine::Bitmap Device::CaptureScreen() {
    engine::DrawList list;
    engine::World::Current().Draw(list);
    return mHost->Capture(list);
}

void Device::KeepAwake(bool awake) {
    mHost->KeepAwake(awake);
}

void Device::Abort(std::string reason) {
    if (!mAbortReason) mAbortReason = std::move(reason);
    mPreferences->Seal();
}

void Device::Update(float seconds) {
    mMixer->Advance(seconds);
    mHttp->Poll();
    // By index: a provider's callback may install another.
    for (std::size_t i = 0; i < mProviders.size(); ++i) mProviders[i]->Update(seconds);
}

void Device::FailOnMissing(const std::type_info& provider) {
    throw std::logic_error(fmt::format("No {} is installed on the device", engine::TypeName(provider)));
}

Device& CurrentDevice() {
    if (!current) throw std::logic_error("There is no device: make a platform::Device before the world");
    return *current;
}

}  // namespace platform
