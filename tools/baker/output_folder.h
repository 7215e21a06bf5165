#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"

namespace baker {

/// The folder of baked files. Its ledger remembers what each file was made from, so only what changed is made again.
/// Files may be made from several threads at once.
class OutputFolder {
public:
    /// What was learnt while making a file and is needed on every run, such as the extent of a picture's ink.
    using Measures = std::vector<double>;
    using Maker = std::function<Measures(const Path& file)>;

    explicit OutputFolder(Path root);

    /// Calls `make` unless the file is there and was made from the same `recipe`.
    Measures Make(const std::string& name, std::string_view recipe, const Maker& make);
    void Write(const std::string& name, std::string_view content);

    /// Deletes what earlier runs made and this one did not ask for.
    void RemoveStale();
    void SaveLedger() const;

    int MadeCount() const { return mMadeCount; }
    size_t FileCount() const { return mWanted.size(); }

private:
    struct Entry {
        size_t recipeHash = 0;
        Measures measures;
    };

    Path mRoot;
    std::mutex mGuard;
    std::map<std::string, Entry> mLedger;
    std::set<std::string> mWanted;
    int mMadeCount = 0;
};

}  // namespace baker
