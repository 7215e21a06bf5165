#pragma once

#include "platform/game_services/game_services.h"

namespace platform {

/// Saved games on disk: a folder for each slot, holding `payload`, `cover.png` and `details.json`. Only the payload is
/// needed, so a saved game can be brought in by hand. A name that is no plain file name is refused everywhere.
class SavedGameFolder {
public:
    struct Listing {
        std::string name;
        std::string description;
        /// Rises with every save, whatever the clock does.
        std::int64_t serial = 0;
    };

    explicit SavedGameFolder(std::string path) : mPath(std::move(path)) {}
    const std::string& Path() const { return mPath; }

    /// The latest save first. Nothing, and why, if the folder cannot be read; a folder that is missing holds no saved
    /// games. What a save that was killed left behind is mended on the way: a slot caught half replaced gets its old
    /// contents back if the new ones had not yet taken its place, what is left of the old ones is cleared away if they
    /// had, and drafts are cleared away.
    std::vector<Listing> List(std::error_code& error) const;
    /// The same, for one who need not know why it may be empty.
    std::vector<Listing> List() const;
    bool Has(const std::string& name) const;
    std::optional<std::string> Payload(const std::string& name) const;
    /// Empty if the slot has none that can be shown.
    engine::Sprite Cover(const std::string& name) const;

    /// Whatever happens, the slot holds either its old payload, details and cover or the new ones, all three whole; a
    /// new slot is there only once all three are. Says what went wrong, if anything did; a folder that cannot be read
    /// is not written to, as the new save could not be placed among the others.
    [[nodiscard]] std::error_code Write(const std::string& name, const std::string& payload,
                                        const SavedGameDetails& details);
    void Delete(const std::string& name);

private:
    /// The slot's folder itself without a file.
    std::string PathOf(const std::string& name, std::string_view file = {}) const;
    std::optional<std::string> Read(const std::string& name, std::string_view file) const;
    Listing Describe(const std::string& name) const;
    /// Makes whole a slot whose replace by its draft was cut short, where its old folder was kept aside.
    void MendReplace(const std::string& name) const;
    /// Removes a draft left by an earlier run, if it is a folder.
    void ClearDraft(const std::string& draft) const;

    std::string mPath;
};

}  // namespace platform
