#pragma once

#include "scenes/kit/kit.h"

// The ways in which the shop sets out its cards. Each fills its place on every screen, and every child added to its
// object becomes a cell.
namespace game {

/// Tall cards side by side, scrolling sideways. They are added to `content->object()`.
ScrollView& AddShelf(Object& parent, const Place& place = Place::Fill());

/// A few things that are all in sight, and share the room evenly: side by side, in `lines` rows.
Object& AddEvenGrid(Object& parent, const Place& place = Place::Fill(), int lines = 1);

/// Flat cards in columns, scrolling up and down. They are added to `content->object()`.
ScrollView& AddColumns(Object& parent, int columns, float cardHeight);

}  // namespace game
