/*
 * Runs the baker program in a scratch folder on behalf of the tests. Bake writes the given
 * sources, starts the program through the shell, collects what it printed and tells by the file
 * times which files it made. Sources and baked files stay from call to call, so a second Bake on
 * the same object is an incremental one.
 */
#include "tools/baker/bakery.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace baker {
namespace {

namespace fs = std::filesystem;

// Nothing is special to the shell within single quotes except the quote itself, which has to be
// closed, escaped and opened again: it's becomes 'it'\''s'.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    for (const char letter : path.string()) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
}

}  // namespace

Bakery::Bakery() {
    // Both folders have to be there before the first run: the baker demands an existing --from,
    // and walking a missing baked folder would throw.
    fs::create_directory(mFolder / "sources");
    fs::create_directory(mFolder / "baked");
}

Bakery::Run Bakery::Bake(const Sources& sources, const std::string& arguments) {
    for (const auto& [name, content] : sources) {
        const fs::path file = mFolder / "sources" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }
    // Old files are dated back, so that new ones are known whatever the clock's resolution.
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(Baked(""))) fs::last_write_time(entry, yesterday);

    // The cd makes the relative folder names hold. The arguments go in unquoted, so they may be
    // several words. Output and errors share one file, which each run overwrites.
    const std::string command = "cd " + Quoted(mFolder) + " && " + Quoted(STRAWBANE_BAKER) +
                                " --from sources --to baked " + arguments + " > messages 2>&1";
    Run run{.succeeded = std::system(command.c_str()) == 0};
    std::ostringstream messages;
    messages << std::ifstream(mFolder / "messages").rdbuf();
    run.messages = messages.str();

    for (const auto& entry : fs::recursive_directory_iterator(Baked(""))) {
        const std::string name = fs::relative(entry, Baked(""));
        // Names with a leading dot are left out, as the ledger is rewritten by every run and would
        // always count as made.
        if (entry.is_regular_file() && entry.last_write_time() > yesterday && name[0] != '.') run.made.insert(name);
    }
    return run;
}

nlohmann::json Bakery::BakedJson(const std::string& name) const {
    return nlohmann::json::parse(std::ifstream(Baked(name)));
}

std::string Svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>";
}

}  // namespace baker
