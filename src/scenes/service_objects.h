// The services' objects in a scene: the advertising façade, the analytics object and push
// messaging (each scene holds them, so they exist before the first request whichever scene the
// run starts in; the façade and the analytics object keep their first copies), the frame-rate
// label, the hiding of every advertisement offer while advertising is off, and the controls that
// send the analytics events.
#pragma once

namespace bus {

class Engine;

// Called at the end of each scene builder.
void AddServiceObjects(Engine& engine);
// Registers the services' component classes (with RegisterComponentClasses).
void DescribeServiceClasses();

}  // namespace bus
