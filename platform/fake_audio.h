#pragma once
// An Audio for tests of the program: plays nothing and records every call in order.
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

class FakeAudio : public Audio {
 public:
  // Each call as (operation, path); StopMusic has an empty path.
  std::vector<std::pair<std::string, QString>> calls;

  void PlayMusic(const QString& path) override { calls.emplace_back("PlayMusic", path); }
  void StopMusic() override { calls.emplace_back("StopMusic", QString()); }
  void PlayEffect(const QString& path) override { calls.emplace_back("PlayEffect", path); }
};
