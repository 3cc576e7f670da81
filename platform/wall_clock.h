// The wall clock: what the date is, for records that a person reads by the day. The game's own
// time (Time) stops and scales; this does not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct WallTime {
  std::int64_t utc_ms = 0;    // milliseconds since 1970-01-01T00:00:00 UTC
  std::int32_t offset_s = 0;  // local time minus UTC, in seconds
  std::int64_t local_ms() const { return utc_ms + std::int64_t{offset_s} * 1000; }
};

// The system's clock and its time zone now.
WallTime system_wall_time();

// "YYYY-MM-DD" of a count of milliseconds since 1970 (of whatever zone they count in).
std::string day_text(std::int64_t ms);
// "YYYY-MM-DDTHH:MM:SS.mmmZ" of milliseconds since 1970 in UTC.
std::string utc_text(std::int64_t utc_ms);
// Milliseconds since 1970 of "YYYY-MM-DDTHH:MM:SS" (the zone left to the caller); none when the
// text is not such a date and time.
std::optional<std::int64_t> parse_date_time(const std::string& text);
// The day that many days after a "YYYY-MM-DD" day (negative: before).
std::string add_days(const std::string& day, int days);

}  // namespace eng
