#pragma once
// Real-time scheduling for the thread that feeds the audio server. Beside a build or any other
// busy program the ordinary scheduler may keep a woken thread waiting for a core for longer
// than the server's queue lasts; a real-time thread runs as soon as it wakes.

namespace murko {

// Gives the calling thread a low real-time priority: directly where the user may have one
// (RLIMIT_RTPRIO, CAP_SYS_NICE), else from RealtimeKit over the system bus, as desktop audio
// programs do. Quietly false where neither is there. Blocks for the bus's answer: never call
// it on the UI thread.
bool makeThisThreadRealtime();

}  // namespace murko
