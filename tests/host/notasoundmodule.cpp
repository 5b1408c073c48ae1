// A library that loads but is no sound module: it lacks the entry point.
extern "C" int murko_sound_unrelated() { return 0; }
