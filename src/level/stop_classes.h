// The passenger stops feature's components by name, and what the game-play scene builder makes
// for them.
//
// Per level (names as the builder likes; the code finds the stops by component and tag):
//   - in levelPickupPoints: the pick-up stop object with a box trigger Collider and a PickUpPoint
//     (imagePark, doorButton = the driving screen's door button, msgText, msgPanel,
//     pessengersObject); beside it, not inside it, MakeStopPassengers(..., StopWalk::Board, ...).
//   - in levelDropPoints: the same with a DropPoint, the stop tagged "Drop Point", and
//     MakeStopPassengers(..., StopWalk::Alight, ...).
//   - on every bus: BusSettingHelper's chaseCamera and frontCamera, and an Animator with clips
//     answering the triggers "DoorOpen" and "DoorClose".
//   - on BusSetting: DoorButton (its Button bound to DoorOpenClose), doorImage with openSprite
//     and closeSprite, doorAudioSource with doorOpenClip, msgTextSpeedLimit and msgPannelSpeedLimit.
//   - a character model holding on with both hands: an Animator with ikPass on and an IkChildPick.
// Call DescribeStopClasses() once before the scene is used by name (scenarios, bindings).
#pragma once

namespace bus {

// Registers PickUpPoint, DropPoint, SittingHandler, WalkReport, IkChildPick and PathFollower under
// their own names. Idempotent.
void DescribeStopClasses();

}  // namespace bus
