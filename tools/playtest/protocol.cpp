/*
 * Translates one text command into a call on the driver and its outcome into JSON. Words takes the
 * line apart, Read makes a function of it without running it, and Answer runs that function once
 * the whole line has proved well formed. An exception from any of these steps becomes an answer
 * with an error, so the caller can go on with the next line.
 */
#include "playtest/protocol.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/time/time.h"
#include "engine/world.h"
#include "playtest/driver.h"
#include "scenes/game.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command line, taken from the front. A word that is missing, malformed or left over throws.
class Words {
public:
    // Cuts the line at a carriage return, so lines with Windows endings work. It keeps a view, so
    // the line must outlive this object.
    explicit Words(std::string_view line) : mRest(line.substr(0, line.find('\r'))) {}

    bool HasMore() const { return mRest.find_first_not_of(kBlanks) != std::string_view::npos; }

    std::string Word() {
        if (!HasMore()) throw std::runtime_error("The line ends too early");
        mRest.remove_prefix(mRest.find_first_not_of(kBlanks));
        // The blank after the word stays in place, as Rest counts on it.
        std::string word(mRest.substr(0, mRest.find_first_of(kBlanks)));
        mRest.remove_prefix(word.size());
        return word;
    }

    int Count() {
        const int count = Parse<int>("a whole number");
        if (count < 0) throw std::runtime_error(fmt::format("{} is below zero", count));
        return count;
    }
    double Number() { return Parse<double>("a number"); }
    // Braces evaluate from left to right, which is what makes the first word x and the second y.
    engine::Vec2 Pixel() { return {Parse<float>("a number"), Parse<float>("a number")}; }

    /// All that follows the blank after the last word.
    std::string Rest() {
        // Drops exactly one blank, so further ones belong to the text: two blanks before "hi" give
        // " hi". With nothing left it gives an empty text, and it leaves nothing over for End to
        // refuse.
        const std::string_view rest = std::exchange(mRest, {});
        return std::string(rest.substr(rest.empty() ? 0 : 1));
    }

    void End() {
        if (HasMore()) throw std::runtime_error(fmt::format("\"{}\" is one word too many", Word()));
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    template <class T>
    T Parse(const char* kind) {
        const std::string word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops quietly at the first character that does not fit, so "12x" is caught by
        // comparing the end. It also reads "inf" and "nan", which isfinite turns away.
        if (error == std::errc() && end == word.data() + word.size() && std::isfinite(value)) return value;
        throw std::runtime_error(fmt::format("\"{}\" is not {}", word, kind));
    }

    std::string_view mRest;
};

template <class T>
Json ToJson(const T& value) {
    return value;
}

/// By its shortest spelling, so that 0.1 does not read 0.10000000149. JSON has no infinities: they become strings.
Json ToJson(float value) {
    const std::string text = platform::ToText(value);
    return std::isfinite(value) ? Json::parse(text) : Json(text);
}

// The rectangle is left, top, width and height in whole pixels: a box from 10.4 to 50.2 across has
// left 10 and width 40.
Json ToJson(const ButtonState& button) {
    const auto round = [](float pixels) { return std::lround(pixels); };
    const engine::Box& box = button.box;
    return {{"name", button.name},
            {"enabled", button.enabled},
            {"rect", {round(box.min.x), round(box.min.y), round(box.Size().x), round(box.Size().y)}}};
}

Json State(const Driver& driver) {
    // Starts as an object, as the buttons below start as an array, because an empty Json would be
    // written as null.
    Json record = Json::object();
    for (const auto& [key, value] : game::RecordEntries()) {
        record[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    Json buttons = Json::array();
    for (const ButtonState& button : driver.Buttons()) buttons.push_back(ToJson(button));
    return {{"scene", driver.Scene()},
            {"timeScale", ToJson(engine::Time::Scale())},
            {"gamePlaying", game::IsGamePlaying()},
            {"objects", driver.world().ObjectCount()},
            {"record", record},
            {"texts", driver.Texts()},
            {"buttons", buttons},
            {"links", driver.Links()},
            {"problems", driver.Problems()}};
}

/// Reads a command whole before any of it is done. What it does may add to `answer`.
std::function<void()> Read(Words& words, Driver& driver, Json& answer) {
    // Values in a capture list are read when the function is made, so a bad word throws before
    // anything happens. The captured references stay good after the return, as the driver and the
    // answer belong to the caller.
    const std::string command = words.Word();
    if (command == "frames") return [&, count = words.Count()] { driver.Frames(count); };
    if (command == "wait") return [&, seconds = words.Number()] { driver.Wait(seconds); };
    if (command == "tap") return [&, pixel = words.Pixel()] { driver.Tap(pixel); };
    if (command == "attack") {
        // Read in separate statements because the order of the words matters; "attack 10 5" leaves
        // the fingers at 1.
        const int count = words.Count();
        const double rate = words.Number();
        const int fingers = words.HasMore() ? words.Count() : 1;
        return [=, &driver] { driver.Attack(count, rate, fingers); };
    }
    if (command == "press") {
        const std::string name = words.Word();
        return [&, name, index = words.HasMore() ? words.Count() : 0] { driver.Press(name, index); };
    }
    if (command == "drag") {
        const engine::Vec2 from = words.Pixel();
        return [&, from, to = words.Pixel()] { driver.Drag(from, to); };
    }
    if (command == "type") return [&, text = words.Rest()] { driver.Type(text); };
    if (command == "back") return [&] { driver.Back(); };
    if (command == "suspend") return [&] { driver.Suspend(); };
    if (command == "resume") return [&] { driver.Resume(); };
    if (command == "shot") {
        // Checked here because Rest accepts an empty text, which is fine for typing but names no
        // file. A file name may contain blanks.
        if (!words.HasMore()) throw std::runtime_error("A shot needs a file");
        return [&, file = words.Rest()] { driver.Shot(file); };
    }
    if (command == "state") return [&] { answer.update(State(driver)); };
    if (command == "quit") return [&] { driver.Quit(); };
    throw std::runtime_error(fmt::format("There is no command \"{}\"", command));
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        Words words(line);
        const std::function<void()> act = Read(words, driver, answer);
        // Stands between reading and acting, so that "tap 3 4 5" is refused before a frame has
        // run.
        words.End();
        act();
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so nothing that a command added before it failed is left in
        // it.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Set after success and failure alike, since a command that throws may also have ended the
    // game.
    if (driver.HasQuit()) answer["quit"] = true;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and here that
    // would escape the try block. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
