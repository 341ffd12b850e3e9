// The analytics service. Its stand-in appends each event, as a line of JSON, to a file in the data folder;
// with no data folder it writes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Analytics {

inline constexpr std::string_view kFileName = "analytics.jsonl";

enum class DependencyStatus { Available, Disabled, Missing };
std::string_view NameOf(DependencyStatus status);

struct App {
  std::string name;
};

struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// The answer comes with the next Deliver. The stand-in is always available.
void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer);
void Deliver();

const App& DefaultApp();

// The line is {"event": name, "time": Unix seconds, "parameters": {...}}, the parameters in their order.
void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

}  // namespace Analytics
