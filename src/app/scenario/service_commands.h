// The scenario commands of the local services: advertisements made ready or not, the one on
// show ended, and analytics events checked.
#pragma once

namespace bus {
class Engine;
}

namespace bus::scenario {

class Runner;

//   ads-ready NETWORK PLACEMENT   NETWORK 1, 2 or 3; PLACEMENT default, Rewarded_Mediam or Rewarded_Low
//   ads-none                      no advertisement ready anywhere
//   ads-finish complete|skip      ends the advertisement on show, watched or skipped
//   expect-event NAME             an analytics event NAME was written since the scenario started
void AddServiceCommands(Runner& runner, Engine& engine);

}  // namespace bus::scenario
