/*
 * Keeps the baked files in step with their recipes. The constructor loads the ledger of the last
 * run, Make compares a recipe's hash with it and calls the maker only if needed, and RemoveStale
 * and SaveLedger close the run. The guard covers Make alone, so the other methods must wait until
 * all its threads are done.
 */
#include "output_folder.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

constexpr const char* kLedgerName = ".ledger.json";

}  // namespace

OutputFolder::OutputFolder(Path root) : mRoot(std::move(root)) {
    const Path file = mRoot / kLedgerName;
    if (!std::filesystem::exists(file)) return;

    // A damaged ledger only costs a full bake.
    const auto ledger = nlohmann::json::parse(ReadFile(file), nullptr, false);
    // Text that does not parse gives a discarded value, which is no object, and the ledger stays
    // empty.
    if (ledger.is_object()) {
        for (const auto& item : ledger.items()) mLedger[item.key()] = {item.value().at(0), item.value().at(1)};
    }
    // Gone until the run ends: after an interrupted run it would vouch for files that have been overwritten.
    std::filesystem::remove(file);
}

OutputFolder::Measures OutputFolder::Make(const std::string& name, std::string_view recipe, const Maker& make) {
    const Path file = mRoot / name;
    const size_t hash = std::hash<std::string_view>()(recipe);
    {
        const std::scoped_lock lock(mGuard);
        // Noted even if the file is up to date, or RemoveStale would delete it.
        mWanted.insert(name);
        Entry& entry = mLedger[name];
        if (entry.recipeHash == hash && std::filesystem::exists(file)) return entry.measures;
        // Cleared before the work starts: if the maker throws, the saved ledger must not vouch for
        // a half-written file.
        entry = {};
        std::filesystem::create_directories(file.parent_path());
    }
    // Runs without the lock, so that several files can be made at once. Two threads must not ask
    // for the same name.
    Measures measures = make(file);

    const std::scoped_lock lock(mGuard);
    mLedger[name] = {hash, measures};
    ++mMadeCount;
    return measures;
}

void OutputFolder::Write(const std::string& name, std::string_view content) {
    // The content is its own recipe, so the same content is not written twice.
    Make(name, content, [&](const Path& file) {
        WriteFile(file, content);
        return Measures();
    });
}

void OutputFolder::RemoveStale() {
    std::erase_if(mLedger, [&](const auto& item) {
        if (mWanted.contains(item.first)) return false;
        std::filesystem::remove(mRoot / item.first);
        return true;
    });
}

void OutputFolder::SaveLedger() const {
    auto ledger = nlohmann::json::object();
    // A pair of hash and measures, in the order in which the constructor reads them.
    for (const auto& [name, entry] : mLedger) ledger[name] = {entry.recipeHash, entry.measures};
    WriteFile(mRoot / kLedgerName, ledger.dump());
}

}  // namespace baker
