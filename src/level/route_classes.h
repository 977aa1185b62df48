// The route feature's components by name, and what the game-play scene builder creates for them.
//
// Per game-play scene (object names as the builder makes them; the route's code finds nothing by
// name, scenarios reach these through the class names below):
//   - one object with a LevelActivator whose Levels lists the level objects by level index, the
//     same count and order as BusSetting::startPosition.
//   - per level, a level object ("Level <i>"), tagged "Level", created hidden, with a LevelManager:
//     totalDistance from the content; homeCity / nextCity, templates of the content's city parts
//     of those names (each returns the part's root); the groups levelPickupPoints,
//     levelDropPoints, levelFinalPoints and the stations OilChange, tireChange, washActive, each
//     created hidden with its stops or station inside.
//   - inside each level object:
//       the route points ("Route" / "RoutePoint <k>", "SavePoint <k>") in driving order: a trigger
//       Collider and a PathHelper, isSaveGame from the content's save flag;
//       "PathVizualizer": a LineRenderer and a PathVizualizer whose pathMain lists those route
//       points in the same order (one line per level, so the shown level's line is the active one);
//       the second-city trigger: a trigger Collider and an ActiveNextCity;
//       per road patch: a trigger Collider and an ActiveNextPatch, homePatch the content's
//       homePatch part (created shown by the builder), nextPath the template of its nextPatch.
//   - every bus tagged "Bus", with its Rigidbody and a solid Collider: triggers look at the tag of
//     the body that entered.
// Call DescribeRouteClasses() once before the scene is used by name (scenarios, bindings).
#pragma once

namespace bus {

// Registers LevelActivator, LevelManager, ActiveNextCity, ActiveNextPatch, PathHelper and
// PathVizualizer under their own names. Idempotent.
void DescribeRouteClasses();

}  // namespace bus
