// Time: the system's waits and local-time dates.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vendrel::platform {

// Sleeps seconds * VENDREL_TIME_SCALE (default 1). Every fixed wait of the system goes here.
void sleepSeconds(double seconds);
double timeScale();

// Waits until `happened` answers true, asking it at once and then every few milliseconds, for
// at most boundSeconds * VENDREL_TIME_SCALE; returns its last answer. Every wait for something
// to happen goes here, so that a scale of 0 asks once and never waits. `happened` runs on the
// calling thread.
bool waitUntil(double boundSeconds, const std::function<bool()>& happened);

// "yyyy-MM-dd HH:mm:ss" in the local time zone, 24-hour clock, zero-padded.
std::string formatLocalDateTime(std::chrono::system_clock::time_point t);
// "12 Dec 2026": the day in the local time zone, the month's English abbreviation.
std::string formatLocalDay(std::chrono::system_clock::time_point t);

}  // namespace vendrel::platform
