#pragma once

#include <map>

#include "engine/world_test.h"

namespace engine {

/// Writes each of its hooks into a journal as "<object> <hook>", and then does what a test has planned for that hook.
class Probe : public Component {
public:
    std::map<std::string, Action> on;

    explicit Probe(std::vector<std::string>& journal) : mJournal(journal) {}

private:
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
    void OnContact(Object& other) override { Note("meets " + other.name()); }
    void OnApplicationQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        mJournal.push_back(object().name() + " " + hook);
        if (auto plan = on.extract(hook)) plan.mapped()();
    }

    std::vector<std::string>& mJournal;
};

class ProbeTest : public WorldTest {
protected:
    ~ProbeTest() override { world.Quit(); }

    Probe& AddProbe(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(mJournal); }
    /// A parent for a tree that is built first and shown afterwards.
    Object& AddHidden() {
        Object& object = root().AddChild("Hidden");
        object.Hide();
        return object;
    }
    /// What has happened since the last call.
    std::vector<std::string> Journal() { return std::exchange(mJournal, {}); }

private:
    std::vector<std::string> mJournal;
};

}  // namespace engine
