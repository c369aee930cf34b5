// A library in the speech library's place that lacks its export.

extern "C" __attribute__((visibility("default"))) int Speak(const wchar_t*) { return 1; }
