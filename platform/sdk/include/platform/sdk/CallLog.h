#pragma once

// Every call a stand-in received, in order, for tests to read.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform::sdk {

// A record is the call's name and its arguments as readable text, e.g.
//   Ads.ShowRewardedVideo(placement="Rewarded")
struct CallRecord {
    std::string Name;       // "Ads.ShowRewardedVideo"
    std::string Arguments;  // "placement=\"Rewarded\"", empty for none
    // Process-wide order of the call among the calls of every log, so that the logs of several
    // stand-ins can be merged (see CallLog::Merge).
    std::uint64_t Sequence = 0;

    std::string Text() const { return Name + "(" + Arguments + ")"; }
};

// Loop thread only.
class CallLog {
public:
    void Record(std::string name, std::string arguments = {});
    const std::vector<CallRecord>& Records() const { return _records; }
    // The names only, in order.
    std::vector<std::string> Names() const;
    std::size_t Count(const std::string& name) const;
    // All records, one a line.
    std::string Text() const;
    void Clear() { _records.clear(); }
    // The records of several logs in the order the calls were made.
    static std::vector<CallRecord> Merge(std::initializer_list<const CallLog*> logs);

private:
    std::vector<CallRecord> _records;
};

// Quotes a text argument for a call record: "abc" with \" and \\ escaped.
std::string Quote(const std::string& text);

}  // namespace platform::sdk
