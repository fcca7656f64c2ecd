#pragma once
// The harness's `expect` checks. Each fails the step (StepFailure) with what was expected
// and what is so instead.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"
#include "engine/simulated_ads.hpp"

namespace platform::harness {

void expectShown(engine::Engine& engine, const std::string& object, bool shown);
void expectKey(const engine::SaveStore& save, const std::string& key, bool present);
// Exactly these clips, in this order.
void expectSounds(const std::vector<std::string>& heard, const std::vector<std::string>& wanted);
// A line equal to text among those logged.
void expectLog(const std::vector<engine::LogLine>& logged, const std::string& text, bool present);
// A line equal to text logged at error level.
void expectErrorLog(const std::vector<engine::LogLine>& logged, const std::string& text);
// The keywords of the newest request, exactly and in order.
void expectKeywords(const std::vector<engine::AdRequestRecord>& requests, const std::vector<std::string>& wanted);
// Exactly count objects of that name on screen, in the scene and the overlay above it.
void expectCount(engine::Engine& engine, const std::string& name, int count);
// "Type.field" of the scene's one component of that type; bool, int and float fields.
void expectField(engine::Engine& engine, const std::string& field, const std::string& value);
// Local position, to 0.01.
void expectPosition(engine::Engine& engine, const std::string& object, double x, double y);

}  // namespace platform::harness
