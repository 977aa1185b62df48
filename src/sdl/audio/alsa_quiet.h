// Keeps the sound library's own complaints off the terminal: without a sound card, ALSA writes a
// dozen lines to stderr while SDL probes it, and the game already says "no sound" in one line.
#pragma once

namespace bus::sdl {

// Installs a silent error handler in ALSA, if ALSA is on the machine; harmless otherwise.
void QuietAlsa();

}  // namespace bus::sdl
