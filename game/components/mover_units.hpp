#pragma once
// The movers' speeds and boxes are thought out in a world unit of 80 canvas units (the
// 720-wide canvas is nine of them across) and turned into canvas units here, so that a ship
// at full tilt crosses the screen in a few seconds instead of creeping a pixel at a time.
namespace game {

inline constexpr float kCanvasPerMoverUnit = 80;

}  // namespace game
