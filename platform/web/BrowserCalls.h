#pragma once

// The page's functions the C++ side calls (their bodies are in BrowserCalls.js).

extern "C" {
// Opens an http or https address in a new tab without a link back to the game; false otherwise.
bool orbitra_browser_open_url(const char* url);
// Offers the PNG file to the browser's share sheet, or downloads it where there is none.
void orbitra_browser_share_png(const char* path);
// Starts writing the data folder to IndexedDB (a write during one in flight queues one more).
void orbitra_browser_flush_storage();
// Tells the page that the frames a script command waits for have run, with the output they made.
void orbitra_browser_frames_done(const char* output);
// Vibrates in the pattern (milliseconds on, off, on, ...) where the browser can; else nothing.
void orbitra_browser_vibrate(const int* pattern, int count);
// Tells the page that the game runs: its first picture is drawn.
void orbitra_browser_started();
// Tells the page that the game has ended (its exit), or stopped on an error (message not empty).
void orbitra_browser_ended(const char* message);
}
