#pragma once
// The UI thread's latency probe of the test build `murko-test`: with MURKO_TEST_LATENCY_LOG
// naming a file, an event posted to the UI thread every 10 ms tells how late it was delivered,
// and whether a handler was waiting in an event loop of its own when it was.
// The installed `murko` is built without this file and has no such switch.
//
// The file is rewritten each second and when the game ends, as lines of key=value:
//   worst_ms=       the longest delay seen, in milliseconds
//   worst_at=       when that probe was due (the wait began), in milliseconds since the epoch
//   probes=         how many probes were delivered
//   nested_probes=  how many of them inside a nested event loop
//   late=           one line per stall of 50 ms or more: "<due at, ms since the epoch> <ms late>"
//   nested=         one line per nested event loop seen: "<first probe in it, ms since the epoch> <ms long>"
namespace murko::seam {

// Starts the probe when MURKO_TEST_LATENCY_LOG is set; called once, just before the event loop
// runs, so the start-up before it is not counted.
void startLatencyProbe();

}  // namespace murko::seam
