/*
 * Appends analytics events to a file as lines of JSON, and answers dependency checks later.
 * CheckAndFixDependencies only queues its callback, and Deliver calls it. The queue and the app
 * last for one run, while the file is opened anew for each event.
 */
#include "engine/device/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/run_local.h"
#include "engine/device/clock.h"
#include "engine/device/data_folder.h"

namespace Analytics {
namespace {

using Json = nlohmann::ordered_json;

struct Service {
  App app{"local"};
  std::vector<std::function<void(DependencyStatus)>> waiting;
};

std::string LineOf(std::string_view name, const std::vector<Parameter>& parameters) {
  Json line{{"event", name},
            {"time", std::chrono::system_clock::to_time_t(Clock::Now())},
            {"parameters", Json::object()}};
  for (const Parameter& parameter : parameters) {
    // Stores the value under its own JSON type, string or number. A repeated name overwrites the
    // earlier value.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  // The indent of -1 keeps the event on one line, and `replace` puts a substitute character for
  // invalid UTF-8 where dump would otherwise throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::Missing: return "Missing";
  }
  return "Unknown";
}

void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
  RunLocal<Service>().waiting.push_back(std::move(answer));
}

void Deliver() {
  auto& service = RunLocal<Service>();
  // The queue is emptied first, so a check asked for inside an answer waits for the next Deliver.
  for (const auto& answer : std::exchange(service.waiting, {}))
    Guarded([&] { answer(DependencyStatus::Available); });
}

const App& DefaultApp() { return RunLocal<Service>().app; }

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  if (DataFolder::Get().empty()) return;
  const std::string path = fmt::format("{}/{}", DataFolder::Get(), kFileName);
  std::ofstream file(path, std::ios::app);
  // Flushed so that a failed write shows in the stream's state, which is tested next.
  file << LineOf(name, parameters) << '\n' << std::flush;
  if (!file) Log::Error(fmt::format("cannot write to {}", path));
}

}  // namespace Analytics
