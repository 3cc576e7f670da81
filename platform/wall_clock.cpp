/*
 * Reads the system clock and converts between milliseconds since 1970 and date texts. Days are
 * counted as 86,400,000 ms with no zone or daylight saving, so a caller who wants local dates
 * passes milliseconds already shifted to local time.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

using Days = std::chrono::sys_days;

// Rounds down also for negative a, given a positive b: -1 ms belongs to day -1, where plain
// division would say day 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

std::chrono::year_month_day ymd_of(std::int64_t ms) {
  return std::chrono::year_month_day(Days(std::chrono::days(floor_div(ms, 86'400'000))));
}

std::string two(unsigned v) {
  char b[3];
  std::snprintf(b, sizeof b, "%02u", v % 100);
  return b;
}

}  // namespace

WallTime system_wall_time() {
  auto now = std::chrono::system_clock::now();
  WallTime w;
  w.utc_ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  // If the local time cannot be had, the offset stays 0, which is UTC.
  if (::localtime_r(&t, &local)) w.offset_s = static_cast<std::int32_t>(local.tm_gmtoff);
  return w;
}

std::string day_text(std::int64_t ms) {
  auto d = ymd_of(ms);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  return b;
}

std::string utc_text(std::int64_t utc_ms) {
  // For -1 this is 0 - 1 + 86,400,000 = 86,399,999, shown as 1969-12-31T23:59:59.999Z.
  std::int64_t in_day = utc_ms - floor_div(utc_ms, 86'400'000) * 86'400'000;
  auto s = static_cast<unsigned>(in_day / 1000);
  char ms[4];
  std::snprintf(ms, sizeof ms, "%03u", static_cast<unsigned>(in_day % 1000));
  return day_text(utc_ms) + "T" + two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60) + "." +
         ms + "Z";
}

std::optional<std::int64_t> parse_date_time(const std::string& text) {
  int y, mo, d, h, mi, s, used = 0;
  // %n stores how many characters were read and is not counted among the six results.
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) !=
          6 ||
      used != 19)
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(mo),
                                  std::chrono::day(d)};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  std::int64_t days = Days(ymd).time_since_epoch().count();
  // 1970-01-02T01:00:00 is day 1, so (24 + 1) * 60 * 60,000 = 90,000,000.
  return ((days * 24 + h) * 60 + mi) * 60'000LL + s * 1000LL;
}

std::string add_days(const std::string& day, int days) {
  auto ms = parse_date_time(day + "T00:00:00");
  // One day after 2024-02-28 is 2024-02-29. A day that cannot be read comes back unchanged.
  return ms ? day_text(*ms + std::int64_t{days} * 86'400'000) : day;
}

}  // namespace eng
