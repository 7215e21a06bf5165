#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "platform/files/temporary_folder.h"

namespace baker {

/// File contents by their path below the folder of sources.
using Sources = std::map<std::string, std::string>;

/// A scratch folder of sources on which the real baker is run.
class Bakery {
public:
    struct Run {
        bool succeeded = false;
        std::string messages;
        /// The baked files that this run wrote.
        std::set<std::string> made;
    };

    Bakery();

    /// Adds or replaces these sources, then bakes all that there are.
    Run Bake(const Sources& sources = {}, const std::string& arguments = "");

    std::filesystem::path Baked(const std::string& name) const { return mFolder / "baked" / name; }
    nlohmann::json BakedJson(const std::string& name) const;

private:
    platform::TemporaryFolder mScratch;
    std::filesystem::path mFolder = mScratch.Path();
};

/// Wraps the content in a root element, on the first line.
std::string Svg(const std::string& content);

}  // namespace baker
