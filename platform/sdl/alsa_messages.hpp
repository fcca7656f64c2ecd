#pragma once
// ALSA, under SDL's audio, prints its own lines straight to the terminal when a machine has no
// sound card (eight of them for one failed open). This hands them to the game's log instead,
// where they reach the log file and, with --verbose, the terminal; the one line that matters
// ("no sound: ...") is still the audio's own error.
namespace platform {

// Installs the handler in the ALSA library SDL will load, if the system has one. Call before
// SDL's audio starts; later calls do nothing.
void routeAlsaMessagesToLog();

}  // namespace platform
