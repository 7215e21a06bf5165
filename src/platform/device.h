#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/files/files.h"

namespace engine {
struct Bitmap;
}

namespace platform {

class FolderLock;
class Host;
class Http;
class Keyboard;
class Mixer;
class Preferences;
class Settings;
class Speaker;

/// The base of a service that differs from one store or build to the next, such as an advert network.
class Provider {
public:
    virtual ~Provider() = default;
    /// Before each frame, with its real seconds.
    virtual void Update(float /*seconds*/) {}
};

/// Everything that a game asks of the machine it runs on. There is one at a time, and it outlives the world.
class Device {
public:
    struct Setup {
        std::string assetFolder;
        /// Made if it is missing.
        std::string dataFolder;
        /// A JSON file to lay over the settings of the assets folder; may be empty.
        std::string settingsFile;
        Durability durability = Durability::Synced;
        /// Without one the device is headless.
        std::shared_ptr<Host> host;
        /// Without one it is silent.
        std::shared_ptr<Speaker> speaker;
    };

    /// Throws std::runtime_error, with a line for the player, if a folder, a settings file or one of the player's files
    /// cannot be used; the files are left as they are.
    explicit Device(Setup setup);
    ~Device();

    Preferences& preferences() const { return *mPreferences; }
    const Settings& settings() const { return *mSettings; }
    Mixer& mixer() const { return *mMixer; }
    Http& http() const { return *mHttp; }
    Keyboard& keyboard() const { return *mKeyboard; }

    /// Where the player's files live, without a final slash.
    const std::string& DataFolder() const { return mDataFolder; }
    /// Sixteen random hexadecimal digits, made once for each installation.
    const std::string& Id();
    /// Shows a web or store address outside the game. Any other kind of address is refused with a warning. False if
    /// the address was refused or could not be opened.
    bool OpenLink(const std::string& address);
    /// The world as it would be drawn now, at the window's size.
    engine::Bitmap CaptureScreen();
    /// Keeps the screen from dimming and sleeping.
    void KeepAwake(bool awake);

    /// For a game that cannot go on: no further frame runs, no preference is written any more, and the program ends
    /// with this line and a failing status. It returns, so the caller should too.
    void Abort(std::string reason);
    const std::optional<std::string>& AbortReason() const { return mAbortReason; }

    /// Adds a provider, which lives as long as the device. A later one hides earlier ones of the same interface.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(*mProviders.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The provider with an interface. If none is installed, it fails as using an empty Ref does.
    template <class T>
    T& Get() const {
        for (auto provider = mProviders.rbegin(); provider != mProviders.rend(); ++provider) {
            if (auto* match = dynamic_cast<T*>(provider->get())) return *match;
        }
        FailOnMissing(typeid(T));
    }

    /// For the program that runs the world: moves sounds, web requests and providers on, before each frame.
    void Update(float seconds);

private:
    [[noreturn]] static void FailOnMissing(const std::type_info& provider);

    std::string mDataFolder;
    std::shared_ptr<Host> mHost;
    std::unique_ptr<Settings> mSettings;
    std::unique_ptr<FolderLock> mLock;
    /// Read before the preferences, which may write as they open; empty until one is made, if none was kept.
    std::string mId;
    std::unique_ptr<Preferences> mPreferences;
    std::unique_ptr<Mixer> mMixer;
    std::unique_ptr<Http> mHttp;
    std::unique_ptr<Keyboard> mKeyboard;
    std::vector<std::unique_ptr<Provider>> mProviders;
    std::optional<std::string> mAbortReason;
};

Device& CurrentDevice();

}  // namespace platform
