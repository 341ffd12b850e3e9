// Typed values in the preferences store, all kept as text: a string as it is, an int in decimal, and a Record
// as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/data/record.h"

namespace LocalDataHelper {

// False when the key is missing or empty, or holds a JSON null where a Record was asked for. What cannot be
// read is a failure that names the key and the reason.
bool ReadData(std::string_view key, std::string& value);
bool ReadData(std::string_view key, int& value);
bool ReadData(std::string_view key, Record& value);

template <class T>
std::optional<T> GetData(std::string_view key) {
  T value{};
  return ReadData(key, value) ? std::optional(std::move(value)) : std::nullopt;
}

void PutData(std::string_view key, std::string data);
void PutData(std::string_view key, int data);
void PutData(std::string_view key, const Record& data);

// A model's key is its class's name.
template <class Model>
std::optional<Model> GetModel() {
  return GetData<Model>(Model::kName);
}

template <class Model>
void PutModel(const Model& model) {
  PutData(Model::kName, model);
}

// Data of one player among several. There is only player 0, and nothing is read back.
template <class T>
std::optional<T> GetPlayerData(std::string_view /*key*/) {
  return std::nullopt;
}

template <class T>
void PutPlayerData(std::string_view key, const T& data) {
  PutData(std::string(key) + ":0", data);
}

}  // namespace LocalDataHelper
