/*
 * Turns a date into text by walking a pattern letter by letter. FormatDate first replaces an empty
 * or one-letter pattern by its full custom pattern, then AppendCustom reads runs of equal letters
 * and appends the matching part of the date for each run. The name tables are constant and the
 * output is a local string, so calls share no changing state.
 */
#include "platform/format/DateFormat.h"

#include "platform/format/FormatError.h"

namespace platform::format {

namespace {

// Indexed directly by DayOfWeek(), so the order must stay with Sunday at 0; the three-letter forms
// are cut from these names.
constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
// Months count from 1, so lookups subtract 1 from Month().
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

// Pads on the left and never cuts: 5 at width 2 gives "05", 2025 at width 3 stays "2025". Meant
// for values that are not negative, as the zeros would go in front of a sign.
std::string Padded(long long value, std::size_t width) {
    std::string s = std::to_string(value);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

// For a position inside the pattern the result is at least 1, which is what lets the loop in
// AppendCustom move forward.
std::size_t RunLength(std::string_view p, std::size_t i) {
    std::size_t j = i;
    while (j < p.size() && p[j] == p[i])
        ++j;
    return j - i;
}

void AppendCustom(std::string& out, const loop::DateTime& d, std::string_view p) {
    // The loop has no step of its own: each case must move i past what it has used, or the loop
    // would not end.
    for (std::size_t i = 0; i < p.size();) {
        char c = p[i];
        std::size_t run = RunLength(p, i);
        switch (c) {
            // Runs of four or more give the full name; the same holds for the month below.
            case 'd':
                if (run == 1)
                    out += std::to_string(d.Day());
                else if (run == 2)
                    out += Padded(d.Day(), 2);
                else if (run == 3)
                    out += std::string(DayNames[d.DayOfWeek()]).substr(0, 3);
                else
                    out += DayNames[d.DayOfWeek()];
                i += run;
                break;
            case 'M':
                if (run == 1)
                    out += std::to_string(d.Month());
                else if (run == 2)
                    out += Padded(d.Month(), 2);
                else if (run == 3)
                    out += std::string(MonthNames[d.Month() - 1]).substr(0, 3);
                else
                    out += MonthNames[d.Month() - 1];
                i += run;
                break;
            // One or two letters show the year within its century (2005 gives "5" and "05"); from
            // three on, the run is the minimum width of the whole year, so "yyyyy" gives "02005".
            case 'y':
                if (run == 1)
                    out += std::to_string(d.Year() % 100);
                else if (run == 2)
                    out += Padded(d.Year() % 100, 2);
                else
                    out += Padded(d.Year(), run);
                i += run;
                break;
            // For hours, minutes and seconds a run longer than two still gives two digits.
            case 'H':
                out += run == 1 ? std::to_string(d.Hour()) : Padded(d.Hour(), 2);
                i += run;
                break;
            case 'h': {
                // Midnight and noon both leave remainder 0 and are shown as 12; 13 becomes 1.
                int h = d.Hour() % 12;
                if (h == 0) h = 12;
                out += run == 1 ? std::to_string(h) : Padded(h, 2);
                i += run;
                break;
            }
            case 'm':
                out += run == 1 ? std::to_string(d.Minute()) : Padded(d.Minute(), 2);
                i += run;
                break;
            case 's':
                out += run == 1 ? std::to_string(d.Second()) : Padded(d.Second(), 2);
                i += run;
                break;
            case 'f': {
                if (run > 7)
                    throw FormatError("\"" + std::string(p) + "\" asks for more than seven fraction digits");
                // The ticks within the second are padded to seven digits first, so that the
                // leading ones are tenths, hundredths and so on. The text is then cut, not
                // rounded: 1,299,999 ticks under "ff" give "12".
                std::string all = Padded(d.Ticks() % loop::DateTime::TicksPerSecond, 7);
                out += all.substr(0, run);
                i += run;
                break;
            }
            case 't': {
                const char* mark = d.Hour() < 12 ? "AM" : "PM";
                out += run == 1 ? std::string(1, mark[0]) : std::string(mark);
                i += run;
                break;
            }
            case '\'':
            case '"': {
                // Only the same quote character closes the literal, so "it's" can stand in double
                // quotes. A quote that is never closed takes the rest of the pattern, and i then
                // lands past the end, which stops the loop.
                std::size_t close = p.find(c, i + 1);
                std::size_t end = close == std::string_view::npos ? p.size() : close;
                out.append(p.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                // The next character is copied without being read as a pattern letter; a backslash
                // at the very end adds nothing.
                if (i + 1 < p.size()) out.push_back(p[i + 1]);
                i += 2;
                break;
            // Adds nothing by itself. It makes the pattern longer than one character: "%d" passes
            // the one-letter table in FormatDate and gives the day number, where "d" gives the
            // whole date.
            case '%':
                ++i;
                break;
            default:
                out.push_back(c);
                ++i;
                break;
        }
    }
}

}  // namespace

std::string FormatDate(const loop::DateTime& date, std::string_view pattern) {
    std::string_view custom = pattern;
    if (pattern.empty()) custom = "MM/dd/yyyy HH:mm:ss";
    // Decided by length alone, so a lone "M" or "-" is looked up here as well and throws instead
    // of being taken as a custom pattern.
    if (pattern.size() == 1) {
        switch (pattern[0]) {
            case 'd':
                custom = "MM/dd/yyyy";
                break;
            case 'D':
                custom = "dddd, dd MMMM yyyy";
                break;
            case 't':
                custom = "HH:mm";
                break;
            case 'T':
                custom = "HH:mm:ss";
                break;
            case 'g':
                custom = "MM/dd/yyyy HH:mm";
                break;
            case 'G':
                custom = "MM/dd/yyyy HH:mm:ss";
                break;
            case 's':
                // The separators are quoted so that AppendCustom copies them as they stand; 5
                // March 2025, 07:08:09 gives "2025-03-05T07:08:09".
                custom = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
                break;
            default:
                throw FormatError("\"" + std::string(pattern) + "\" is not a known date format");
        }
    }
    std::string out;
    AppendCustom(out, date, custom);
    return out;
}

}  // namespace platform::format
