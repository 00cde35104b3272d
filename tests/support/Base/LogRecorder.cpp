/*
 * Sorts log entries as they are written, keeping every message and, separately, those that are
 * neither plain logs nor warnings, which become test failures at the end unless taken.
 */
#include "tests/support/Base/LogRecorder.h"

#include <gtest/gtest.h>

namespace Testing {

using Engine::LogType;

LogRecorder::LogRecorder()
    : listening(Engine::Log::Written().Subscribe([this](const Engine::LogEntry& entry) {
          messages.push_back(entry.message);
          if (entry.type != LogType::Log && entry.type != LogType::Warning)
              errors.push_back(entry.message);
      })) {}

LogRecorder::~LogRecorder() {
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

} // namespace Testing
