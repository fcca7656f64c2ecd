#pragma once
// ALSA, under SDL's audio, prints its own lines straight to the terminal when a machine has no
// sound card: eight for one failed open, and some thirty more each time SDL looks for new
// devices (every five seconds). None of them helps a player, so the handler installed here
// keeps them out of the terminal and the log: it holds the first one and counts the rest, and
// the audio says what matters once, in its own warning ("no sound: ...").
#include <string>

namespace platform {

// Installs the handler in the ALSA library SDL will load, if the system has one. Call before
// SDL's audio starts; later calls do nothing.
void routeAlsaMessagesToLog();

// What ALSA said since the last call, in one short phrase ("ALSA: cannot find card '0', and
// 7 more lines"), or nothing; the count starts again.
std::string takeAlsaMessages();

}  // namespace platform
