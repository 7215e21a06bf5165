/*
 * Gives UI tests a canvas, ways to fill it and touches to play on it. A tap goes through the world
 * to a button, whose click handler notes a name that TakeFired then hands over. Steps move time
 * on, while Drawn renders the present state without one.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/world_test.h"

namespace engine {

/// A canvas whose buttons note their names when they fire. Points are in canvas space.
class UiTest : public WorldTest {
protected:
    static constexpr Vec2 kButtonSize{100, 100};

    Button& AddButton(Object& parent, const std::string& name, Vec2 at = {}) {
        Button& button = AddElement(parent, name, Place::Centred(kButtonSize, at)).Add<Button>();
        button.name = name;
        // The handler holds its own copy of the name, so renaming the button later does not change
        // what is noted.
        button.onClick = [this, name] { mFired.push_back(name); };
        return button;
    }

    /// 300 long, holding ten buttons "0" to "9".
    ScrollView& AddList(Axis axis) {
        ScrollView& view = AddScrollView(canvas, "List", Place::Centred({300, 300}), axis);
        auto& row = view.content->object().Add<RowLayout>();
        row.axis = axis;
        row.fitsContent = true;
        for (int i = 0; i < 10; ++i) AddButton(row.object(), std::to_string(i));
        // Lets the row place its buttons and size the content before a test reads or touches them.
        Frames(1);
        return view;
    }

    Vec2 Pixel(Vec2 point) { return world.screen().CanvasToPixel(point); }
    Touch Down(Vec2 point = {}, int id = 0) { return {id, TouchPhase::Began, Pixel(point)}; }
    Touch Hold(Vec2 point = {}, int id = 0) { return {id, TouchPhase::Held, Pixel(point)}; }
    Touch Up(Vec2 point = {}, int id = 0) { return {id, TouchPhase::Ended, Pixel(point)}; }
    void Step(std::vector<Touch> touches) { world.Step({.seconds = kFrame, .touches = std::move(touches)}); }
    // Takes two frames, the press in one and the release in the next.
    void Tap(Vec2 point = {}) {
        Step({Down(point)});
        Step({Up(point)});
    }
    // Empties the list as well, so the next call returns what has fired since this one.
    std::vector<std::string> TakeFired() { return std::exchange(mFired, {}); }

    DrawList Drawn() {
        DrawList list;
        world.Draw(list);
        return list;
    }

    // May use the world already, because the base class is constructed before this member.
    Object& canvas = AddCanvas(root(), "Canvas");

private:
    std::vector<std::string> mFired;
};

}  // namespace engine
